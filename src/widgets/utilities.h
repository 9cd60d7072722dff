#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// Small operations that the widgets share.
namespace Utilities {

inline constexpr int kGizmoSegments = 32;
inline constexpr engine::Color kGizmoColor{0, 1, 1, 1};

/// Tweens the alpha of the image's colour, and leaves the rest of it alone.
engine::Tween DOColorAlpha(engine::Image& image, float alpha, float duration);

/// A circle of debug lines, for this frame.
void DrawCircleGizmo(int segmentCount, engine::Vec3 center, float radius, engine::Vec3 forward, engine::Vec3 right);

}  // namespace Utilities
