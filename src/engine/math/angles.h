#pragma once

#include "engine/math/math.h"

namespace engine {

/// The same Euler angles, each from -180 to 180.
inline Vec3 SignedAngles(Vec3 angles) {
    constexpr float kFullTurn = 360;
    return angles - glm::roundEven(angles / kFullTurn) * kFullTurn;
}

}  // namespace engine
