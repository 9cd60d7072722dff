#pragma once

#include "engine/describe/forward.h"
#include "engine/math/math.h"

namespace RazivaRevorevu::Scripts::Player {

/// How a runner moves and steers. Rates are per second.
struct ControllerData {
    static void Describe(engine::Fields<ControllerData>& fields);

    float startDistance = 3;  ///< Along the first stage.
    float clampLimitMin = -3;
    float clampLimitMax = 3;
    float trackerCoef = 0.5f;             ///< The share of the sideways offset that `tracker` follows.
    float slideSensitivityMultplier = 1;  ///< On the sideways speed, on ice.
    float moveSpeed = 4;
    float horizontalSpeed = 3;  ///< Units of offset for an inch of drag.
    float horizontalMoveLerpSpeed = 8;
    float rotationLerpSpeed = 5;
    engine::Vec2 lookRotationClamp{-30, 30};  ///< The limits of the look yaw.
    float lookDirectionMultiplier = 16;       ///< Degrees of look yaw for a unit of offset change.
    float localLookLerp = 4;
    float checkRadiusOffset = 0;  ///< Added to the capsule's radius for the separator test.
    float separatorHitBackForce = 0;
};

}  // namespace RazivaRevorevu::Scripts::Player
