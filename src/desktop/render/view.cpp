/*
 * Turns a camera's matrices into the tests that decide what is worth drawing. View takes its axes
 * and eye from the inverse of the view matrix and builds a Frustum from the combined one. Sees
 * then asks the fog's distance first and the six planes second.
 */
#include "desktop/render/view.h"

#include <algorithm>

#include "engine/render/render_settings.h"

namespace desktop {

using namespace engine;

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 inwards(plane);
        // Tests the box's corner that lies farthest inwards. Just the sign counts, so the planes
        // need no unit length. A box beside an edge of the frustum may still pass.
        return glm::dot(inwards, bounds.center) + glm::dot(glm::abs(inwards), bounds.extents) + plane.w >= 0;
    });
}

// fogEnd is kept beyond fogStart because fogRamp divides by their difference.
View::View(const Mat4& worldToView, const Mat4& viewToClip, int pixelsHigh)
    : worldToClip(viewToClip * worldToView),
      frustum(worldToClip),
      fogStart(RenderSettings::Current().fogStart),
      fogEnd(std::max(RenderSettings::Current().fogEnd, fogStart + 0.01f)),
      pixelSizeAtDepthOne(2 / (viewToClip[1][1] * static_cast<float>(pixelsHigh))),
      clearing(glm::inverse(worldToView)[2]) {
    const Mat4 place = glm::inverse(worldToView);
    right = place[0];
    up = place[1];
    forward = place[2];
    eye = place[3];
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 gap = glm::max(glm::abs(eye - bounds.center) - bounds.extents, 0.0f);
    return glm::dot(gap, gap) < fogEnd * fogEnd && frustum.Touches(bounds);
}

float View::PixelSize(const Bounds& bounds) const {
    return std::max(Depth(bounds.center) - glm::dot(glm::abs(forward), bounds.extents), 0.0f) * pixelSizeAtDepthOne;
}

float View::Clearness(Vec3 point) const {
    return 1 - InverseLerp(fogStart, fogEnd, glm::distance(point, eye));
}

}  // namespace desktop
