#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/math.h"

/// Lines drawn over the world, for a developer's eyes.
namespace engine::DebugLines {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double until = 0;  ///< In game time.
};

/// With no duration it lasts for this frame.
void Draw(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
/// Those that have not run out.
std::span<const Line> All();

}  // namespace engine::DebugLines
