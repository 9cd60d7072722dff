/*
 * Converts between world points and the pixels of the host's screen, and finds the camera that the
 * scene is seen through. The projection and the pixel conversions share one field of view and one
 * screen size, so a pixel picked on the screen matches what is drawn there. Main keeps its find
 * for the run and searches again once that camera is gone or its object inactive.
 */
#include "engine/camera/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/describe/fields.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;
constexpr float kSmallestDepth = 1e-5f;

RunStatic<Ref<Camera>> mainCamera;

Vec2 ScreenSize() {
    // At least one pixel each way, so that an empty screen doesn't make Aspect divide by zero.
    return glm::max(RunHost().screen.Size(), Vec2(1));
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    ENGINE_FIELDS(fields, fieldOfView, nearPlane, farPlane);
}

Camera* Camera::Main() {
    if (!*mainCamera || !(*mainCamera)->Owner().IsActive()) mainCamera = Scene::Find<Camera>();
    return mainCamera->Get();
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

float Camera::VerticalFieldOfView() const {
    // The tangent is widened, not the angle: on a 9:18 screen the factor is 0.5625 / 0.5 = 1.125,
    // and 60 degrees become about 66.
    const float widening = std::max(1.0f, kReferenceAspect / Aspect());
    return 2 * std::atan(std::tan(fieldOfView / 2 * kDegToRad) * widening) * kRadToDeg;
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(VerticalFieldOfView() * kDegToRad, Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (worldPoint - Owner().Position());
    // A point level with the camera would divide by zero. The z returned is still the true one.
    const float depth = std::abs(seen.z) < kSmallestDepth ? kSmallestDepth : seen.z;
    return {ScreenSize() * 0.5f + Vec2(seen) * (PixelsPerUnitAtDistanceOne() / depth), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Vec2 across = (Vec2(screenPoint) - ScreenSize() * 0.5f) / PixelsPerUnitAtDistanceOne();
    return Owner().Position() + Owner().Rotation() * (Vec3(across, 1) * screenPoint.z);
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    return {ScreenToWorld({screenPoint, nearPlane}), Normalized(ScreenToWorld({screenPoint, 1}) - Owner().Position())};
}

float Camera::PixelsPerUnitAtDistanceOne() const {
    return ScreenSize().y / (2 * std::tan(VerticalFieldOfView() / 2 * kDegToRad));
}

}  // namespace engine
