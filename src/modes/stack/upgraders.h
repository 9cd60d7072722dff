#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "modes/stack/stack_kinds.h"

namespace engine {
class TweenPlayer;
}

/// A machine on the road. It only says what it does: the piece that touches its trigger changes itself.
template <class Kind>
class Upgrader : public engine::Component {
public:
    using UpgraderType = typename Kind::UpgraderType;

    static void Describe(engine::Fields<Upgrader>& fields);

    void StartAnim();

    UpgraderType upgraderType{};  ///< Which of the following counts.
    typename Kind::UpgradeType upgradeType{};
    typename Kind::ShapeType shapeType{};
    typename Kind::ColorType colorType{};

private:
    engine::Ref<engine::TweenPlayer> tweenAnim;  ///< May be missing.
};

class CakeUpgrader : public Upgrader<CakeKind> {
public:
    static void Describe(engine::Fields<CakeUpgrader>& fields);

    CakeKind::UpgradeType colorTarget{};  ///< The state whose part it paints.
};

class RingUpgrader : public Upgrader<RingKind> {
public:
    static void Describe(engine::Fields<RingUpgrader>& fields);

    bool Paints(RingKind::UpgradeType state) const;

private:
    std::vector<RingKind::UpgradeType> colorTargets;  ///< The states whose parts it paints or polishes.
};
