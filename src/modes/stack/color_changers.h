#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "modes/stack/stack_kinds.h"

namespace RazivaRevorevu::Scripts::Collectible {

template <class Kind>
struct ColorOption {
    static void Describe(engine::Fields<ColorOption>& fields);

    typename Kind::ColorType color{};
    engine::Asset<engine::Material> material;
};

/// Sits on a part of a cake or ring, and swaps one of its materials for that of a colour.
template <class Kind>
class ColorChanger : public engine::Component {
public:
    static void Describe(engine::Fields<ColorChanger>& fields);

    /// A colour without an option changes nothing.
    void ChangeColor(typename Kind::ColorType color);
    /// Makes its renderer's slot while the level is built, so that the first change mid-run asks nothing of the heap.
    void Prepare();

private:
    int targetMaterialIndex = 0;
    std::vector<ColorOption<Kind>> colorOptions;
    engine::Ref<engine::MeshRenderer> meshRenderer;  ///< By default the one on its own object.
};

using ColorData = ColorOption<CakeKind>;
using RingColorData = ColorOption<RingKind>;

class CakeColorChanger : public ColorChanger<CakeKind> {};
class RingColorChanger : public ColorChanger<RingKind> {};
/// Its options are the polished material of each colour.
class RingShinyMaker : public ColorChanger<RingKind> {};

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::CakeColorChanger;
using RazivaRevorevu::Scripts::Collectible::RingColorChanger;
using RazivaRevorevu::Scripts::Collectible::RingShinyMaker;
