/*
 * Swaps one material slot of a renderer for the option that matches a colour. Whichever of Prepare
 * and ChangeColor runs first fills an unset meshRenderer, and later calls reuse it.
 */
#include "modes/stack/color_changers.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"

namespace RazivaRevorevu::Scripts::Collectible {

template <class Kind>
void ColorOption<Kind>::Describe(engine::Fields<ColorOption>& fields) {
    ENGINE_FIELDS(fields, color, material);
}

template <class Kind>
void ColorChanger<Kind>::Describe(engine::Fields<ColorChanger>& fields) {
    ENGINE_FIELDS(fields, targetMaterialIndex, colorOptions, meshRenderer);
}

template <class Kind>
void ColorChanger<Kind>::ChangeColor(typename Kind::ColorType color) {
    const auto option = std::ranges::find(colorOptions, color, &ColorOption<Kind>::color);
    // Leaves the present material in place and looks up no renderer.
    if (option == colorOptions.end()) return;

    if (!meshRenderer) meshRenderer = Owner().template Get<engine::MeshRenderer>();
    meshRenderer->SetMaterial(option->material, targetMaterialIndex);
}

template <class Kind>
void ColorChanger<Kind>::Prepare() {
    if (!meshRenderer) meshRenderer = Owner().template Find<engine::MeshRenderer>();
    // Slots count from zero, so index 2 needs 3 of them.
    if (meshRenderer) meshRenderer->PrepareSlots(targetMaterialIndex + 1);
}

// The member bodies live in this source file, so a further Kind links only once it is instantiated
// here too.
template struct ColorOption<CakeKind>;
template struct ColorOption<RingKind>;
template class ColorChanger<CakeKind>;
template class ColorChanger<RingKind>;

}  // namespace RazivaRevorevu::Scripts::Collectible
