#pragma once

#include <array>

#include "desktop/render/clearing.h"
#include "engine/math/math.h"

namespace desktop {

/// The least radius that a thin part is drawn with, in pixels: enough for the narrowest way across a rope of four sides
/// or a square post to cover a pixel's centre in every row and column that it crosses.
inline constexpr float kThinnestPixels = 0.75f;

/// The part of space that a matrix brings into the picture.
class Frustum {
public:
    explicit Frustum(const engine::Mat4& worldToClip);

    bool Touches(const engine::Bounds& bounds) const;

private:
    std::array<engine::Vec4, 6> planes;
};

/// Where one picture is taken from.
struct View {
    View(const engine::Mat4& worldToView, const engine::Mat4& viewToClip, int pixelsHigh);

    /// In the picture, and not lost in the fog.
    bool Sees(const engine::Bounds& bounds) const;
    float Depth(engine::Vec3 point) const { return glm::dot(point - eye, forward); }
    /// How much of the world a pixel spans at the nearest part of something.
    float PixelSize(const engine::Bounds& bounds) const;
    /// The least radius that a thin part is drawn with at a depth.
    float LeastRadius(float depth) const { return kThinnestPixels * pixelSizeAtDepthOne * depth; }
    /// 1 before the fog starts, 0 where it ends.
    float Clearness(engine::Vec3 point) const;

    engine::Mat4 worldToClip;
    Frustum frustum;
    engine::Vec3 eye, right, up, forward;
    float fogStart, fogEnd;
    float pixelSizeAtDepthOne;
    Clearing clearing;
};

}  // namespace desktop
