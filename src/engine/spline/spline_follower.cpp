/*
 * Moves an object by keeping a percent along the spline, which each followed frame advances by
 * speed times elapsed time and SetPercent turns into a position and rotation.
 */
#include "engine/spline/spline_follower.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"

namespace engine {

void SplineFollower::Describe(Fields<SplineFollower>& fields) {
    ENGINE_FIELDS(fields, spline, speed, follow);
}

void SplineFollower::SetPercent(double newPercent) {
    // Kept even without a spline, so a later Travel starts from here.
    percent = Clamp(newPercent, 0, 1);
    if (!spline) return;
    const SplineSample sample = spline->Evaluate(percent);
    Owner().SetPosition(sample.position);
    Owner().SetRotation(sample.Rotation());
}

void SplineFollower::OnFrame() {
    if (follow && spline) SetPercent(spline->Travel(percent, speed * Time::Delta()));
}

}  // namespace engine
