#pragma once

#include "engine/math/math.h"
#include "engine/time/time.h"

namespace Vornic::UI::Widgets {

/// From 0 at a moment of game time to 1 a duration later. Without a duration it jumps.
inline float ProgressSince(float startTime, float duration) {
    const float elapsed = engine::Time::Now() - startTime;
    if (elapsed < 0) return 0;
    return elapsed >= duration ? 1 : elapsed / duration;
}

}  // namespace Vornic::UI::Widgets
