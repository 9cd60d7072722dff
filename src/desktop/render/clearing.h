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
    /// What of a renderer may fade. Something long may be a floor, so its low parts stay. Something short goes whole,
    /// shadow and all, once its near side reaches the clearing: half faded, it would hang before the camera as a ghost.
    enum class Cut { Nothing, AboveFloor, Whole, Gone };

    /// Empty unless the camera that is live asks for one.
    explicit Clearing(engine::Vec3 cameraForward);

    Cut CutOf(const engine::Renderer& renderer, const engine::Bounds& bounds) const;
    /// What is left of a flat thing, which goes as one: 1, or 0 once the clearing reaches its place.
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
