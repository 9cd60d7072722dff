#include "desktop/render/clearing.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/renderer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kFadeLength = 0.6f;
constexpr float kFadeHeight = 0.3f;
/// Nothing this low above the target's feet hides it.
constexpr float kKerbHeight = 0.5f;
constexpr float kShortestFloor = 3.5f;
/// A flat thing whose normal is at least this upright is taken for a mark on the floor.
constexpr float kLeastLying = 0.9f;
/// A flat thing this close to the object that holds it is a part of that object, like a halo behind an item.
constexpr float kPartOfHolder = 2;

float HighestValue(Vec4 plane, const Bounds& bounds) {
    return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents);
}

const VirtualCamera* LiveCamera() {
    const Camera* camera = Camera::Main();
    const CameraRig* rig = camera ? camera->Owner().Find<CameraRig>() : nullptr;
    return rig ? rig->LiveCamera() : nullptr;
}

}  // namespace

Clearing::Clearing(Vec3 cameraForward) {
    const VirtualCamera* camera = LiveCamera();
    if (!camera || !camera->clearBehind || !camera->Follow()) return;

    const Vec3 feet = camera->Follow()->Position();
    back = -Normalized(Flat(cameraForward));
    const Vec4 behind(back, -glm::dot(back, feet));
    kerbTop = feet.y + kKerbHeight;
    front = (behind - Vec4(0, 0, 0, *camera->clearBehind)) / kFadeLength;
    // A clearing that reaches ahead of the target starts its floor where it starts, so that the floor ahead of the
    // target is never cut.
    const float ahead = std::max(0.0f, -*camera->clearBehind);
    floor = (Vec4(kUp, -kerbTop) - (behind + Vec4(0, 0, 0, ahead)) * camera->floorSlope) / kFadeHeight;
}

Clearing::Cut Clearing::CutOf(const Renderer& renderer, const Bounds& bounds) const {
    if (HighestValue(front, bounds) <= 0 || bounds.Max().y <= kerbTop) return Cut::Nothing;
    const bool isLong = 2 * glm::dot(glm::abs(back), bounds.extents) > kShortestFloor;
    if (isLong && HighestValue(floor, bounds) <= 0) return Cut::Nothing;
    if (renderer.Owner().FindAbove<NeverCleared>()) return Cut::Nothing;
    return isLong ? Cut::AboveFloor : Cut::Gone;
}

float Clearing::Opacity(const FlatRenderer& renderer) const {
    const Object& object = renderer.Owner();
    const auto reached = [&](Vec3 place) { return glm::dot(front, Vec4(place, 1)) > 0; };
    // It goes with what it belongs to, so that a halo a little beyond its item does not stay on, empty, once the item
    // has gone.
    const Object* holder = object.Parent();
    const bool holderReached =
        holder && glm::distance(holder->Position(), object.Position()) < kPartOfHolder && reached(holder->Position());
    if (!reached(object.Position()) && !holderReached) return 1;
    const bool isPaint = renderer.paint && !renderer.faceCamera && std::abs(object.Forward().y) > kLeastLying;
    return isPaint || object.FindAbove<NeverCleared>() ? 1 : 0;
}

}  // namespace desktop
