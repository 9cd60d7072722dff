#pragma once

#include "engine/scene/component.h"

namespace engine {

class Spline;

/// Carries its object along a spline, facing forward, and stops at the end.
class SplineFollower : public Component {
public:
    static void Describe(Fields<SplineFollower>& fields);

    double Percent() const { return percent; }
    /// Puts the object there at once.
    void SetPercent(double newPercent);

    Ref<Spline> spline;
    float speed = 1;  ///< Units a second.
    bool follow = true;

private:
    void OnFrame() override;

    double percent = 0;
};

}  // namespace engine
