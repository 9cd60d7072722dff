#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The eye that the world is drawn from. It looks along its object's forward axis.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera of the scene; null when none is active.
    static Camera* Main();

    /// Width over height of the host's screen.
    float Aspect() const;
    /// `fieldOfView`, widened on a screen taller than 9:16 so that the picture keeps its width.
    float VerticalFieldOfView() const;
    Mat4 ViewMatrix() const;
    /// Left-handed, with depth from -1 to 1.
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left in x and y; in z the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    /// From the near plane through a pixel.
    Ray ScreenRay(Vec2 screenPoint) const;

    float fieldOfView = 60;  ///< Vertical, on a 9:16 screen.
    float nearPlane = 0.3f;
    float farPlane = 400;

private:
    float PixelsPerUnitAtDistanceOne() const;
};

}  // namespace engine
