#include "engine/animation/spine_lean.h"

#include "engine/describe/fields.h"

namespace engine {

void SpineLean::Describe(Fields<SpineLean>& fields) {
    fields.Add("spine", &SpineLean::spine).Required();
    fields.Add("target", &SpineLean::target).Required();
    ENGINE_FIELDS(fields, weight, reach);
}

// The lean is taken off before the animators run, so that they never see it and it never adds up.
void SpineLean::OnFrame() {
    if (upright) spine->SetLocalRotation(*upright);
    upright.reset();
}

void SpineLean::OnAfterFrame() {
    if (weight == 0 || upright) return;
    upright = spine->LocalRotation();
    const float towardsRight = std::atan2(weight * target->LocalPosition().x, reach) * kRadToDeg;
    spine->RotateInWorld(Owner().Forward(), -towardsRight);
}

}  // namespace engine
