#pragma once

#include "engine/math/math.h"

namespace engine {
class FlatRenderer;
class Renderer;
}  // namespace engine

namespace desktop {

/// The space between the camera and the object it follows, where things fade away so that they do not hide it.
class Clearing {
public:
    /// What of a renderer may fade. Something long may be a floor, so its low parts stay.
    enum class Cut { Nothing, AboveFloor, Whole };

    /// Empty unless the camera that is live asks for one.
    explicit Clearing(engine::Vec3 cameraForward);

    Cut CutOf(const engine::Renderer& renderer, const engine::Bounds& bounds) const;
    /// What is left of a flat thing, which fades as one: from 1 down to 0.
    float Opacity(const engine::FlatRenderer& renderer) const;

    /// Planes whose value at a point goes from 0 where the fading starts to 1 where nothing is left. The lesser holds.
    engine::Vec4 Front() const { return front; }
    engine::Vec4 Floor(Cut cut) const { return cut == Cut::AboveFloor ? floor : engine::Vec4(0, 0, 0, 1); }

private:
    engine::Vec4 front, floor;
    engine::Vec3 back;  ///< Level, towards the camera.
    float kerbTop = 0;
};

}  // namespace desktop
