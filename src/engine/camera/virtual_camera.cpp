/*
 * Moves a virtual camera after its targets and ranks it among the others. Track is the rig's step:
 * Chase brings a damped anchor and heading up to the followed object, and the camera's position
 * and aim are then set from those two. Setting `snaps`, as a new target does, makes the next Chase
 * jump there instead of easing.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/describe/fields.h"

namespace engine {
namespace {

/// The share of a lag that is left once its damping time has passed.
constexpr float kLagLeft = 0.01f;

// Counts up through the run, so that a later raise has the higher number and wins among equal
// priorities.
RunStatic<std::uint64_t> raises;

float ShareMadeUp(float dampingTime, float seconds) {
    // The share depends on time, not on the number of frames: with a damping time of 2, one second
    // makes up 1 - 0.01^0.5 = 0.9 of the lag, in one step or in many.
    return dampingTime > 0 ? 1 - std::pow(kLagLeft, seconds / dampingTime) : 1;
}

/// What lies beyond the zone of this half width about 0.
float Beyond(float distance, float zone) {
    return distance > zone ? distance - zone : distance < -zone ? distance + zone : 0;
}

Quat HeadingOf(const Object& object) {
    return LookRotation(Flat(object.Forward()));
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    ENGINE_FIELDS(fields, priority, follow, lookAt, followOffset, lookOffset, binding, damping, turnDamping, deadZone,
                  areaMin, areaMax, fieldOfView, clearBehind, floorSlope);
}

void VirtualCamera::OnEnable() {
    membership.Join(*this);
    raisedAt = ++*raises;
}

void VirtualCamera::SetPriority(int newPriority) {
    // Lowering the priority, or setting the same one again, doesn't count as a raise.
    if (newPriority > priority) raisedAt = ++*raises;
    priority = newPriority;
}

void VirtualCamera::SetFollow(Ref<Object> target) {
    if (target != follow) snaps = true;
    follow = target;
}

bool VirtualCamera::Outranks(const VirtualCamera& other) const {
    return std::pair(priority, raisedAt) > std::pair(other.priority, other.raisedAt);
}

void VirtualCamera::Track(float seconds, bool isLive) {
    if (follow) {
        Chase(*follow, seconds, isLive);
        Owner().SetPosition(anchor + heading * followOffset);
    }
    if (lookAt) {
        // Aiming with the same lag keeps the camera's direction steady while the target dodges about.
        const Vec3 lag = lookAt == follow ? anchor - follow->Position() : Vec3();
        Owner().LookAt(lookAt->Position() + lag + heading * lookOffset);
    }
}

void VirtualCamera::Chase(const Object& target, float seconds, bool isLive) {
    if (std::exchange(snaps, false)) {
        // `home` takes the target's true position and the anchor the one held within the area, so
        // the dead zone is measured from where the target really was.
        anchor = InArea(home = target.Position());
        heading = binding == Binding::World ? Quat() : HeadingOf(target);
        return;
    }
    if (isLive && binding == Binding::Heading) {
        heading = Slerp(heading, HeadingOf(target), ShareMadeUp(turnDamping, seconds));
    }

    Vec3 strayed = glm::conjugate(heading) * (target.Position() - home);
    for (int axis = 0; axis < Vec3::length(); ++axis) strayed[axis] = Beyond(strayed[axis], deadZone[axis]);
    // The goal is `home` plus what exceeds the dead zone, and the way to it is damped per axis of
    // the heading. With the target 5 ahead of `home`, a zone of 2 and a share of 0.9, an anchor at
    // `home` moves 2.7.
    Vec3 step = glm::conjugate(heading) * (home + heading * strayed - anchor);
    for (int axis = 0; axis < Vec3::length(); ++axis) step[axis] *= ShareMadeUp(damping[axis], seconds);
    anchor = InArea(anchor + heading * step);
}

Vec3 VirtualCamera::InArea(Vec3 point) const {
    if (!area) return point;
    return area->ToWorld(glm::clamp(area->ToLocal(point), areaMin, areaMax));
}

}  // namespace engine
