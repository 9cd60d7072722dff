/*
 * Describes what each machine on the road is set to do, restarts its animation, and tells which
 * states a ring machine paints.
 */
#include "modes/stack/upgraders.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/tween/tween_player.h"

template <class Kind>
void Upgrader<Kind>::Describe(engine::Fields<Upgrader>& fields) {
    ENGINE_FIELDS(fields, upgraderType, upgradeType, shapeType, colorType, tweenAnim);
}

template <class Kind>
void Upgrader<Kind>::StartAnim() {
    // Called while the animation still plays, this sets it off from the beginning again.
    if (tweenAnim) tweenAnim->Restart();
}

template class Upgrader<CakeKind>;
template class Upgrader<RingKind>;

void CakeUpgrader::Describe(engine::Fields<CakeUpgrader>& fields) {
    fields.Base<Upgrader>();
    ENGINE_FIELDS(fields, colorTarget);
}

void RingUpgrader::Describe(engine::Fields<RingUpgrader>& fields) {
    fields.Base<Upgrader>();
    ENGINE_FIELDS(fields, colorTargets);
}

bool RingUpgrader::Paints(RingKind::UpgradeType state) const {
    // With no targets listed, the machine paints no state.
    return std::ranges::find(colorTargets, state) != colorTargets.end();
}
