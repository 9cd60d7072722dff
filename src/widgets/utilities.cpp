#include "widgets/utilities.h"

#include "engine/render/debug_lines.h"

namespace Utilities {

engine::Tween DOColorAlpha(engine::Image& image, float alpha, float duration) {
    return engine::Tweens::To(image, image.color.a, alpha, duration);
}

void DrawCircleGizmo(int segmentCount, engine::Vec3 center, float radius, engine::Vec3 forward, engine::Vec3 right) {
    const auto corner = [&](int index) {
        const float angle = 2 * engine::kPi * index / segmentCount;
        return center + (forward * std::sin(angle) + right * std::cos(angle)) * radius;
    };
    for (int i = 0; i < segmentCount; ++i) engine::DebugLines::Draw(corner(i), corner(i + 1), kGizmoColor);
}

}  // namespace Utilities
