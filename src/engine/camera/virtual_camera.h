#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

/// A point of view that the CameraRig can show. While it is shown, it moves its own object after its targets.
class VirtualCamera : public Component {
public:
    /// Which way the offsets point: with the followed object's heading as it turns, with the heading it had when the
    /// camera last snapped to it, or along the world's axes.
    ENGINE_MEMBER_ENUM(Binding, Heading, FirstHeading, World);

    static void Describe(Fields<VirtualCamera>& fields);

    int Priority() const { return priority; }
    /// Among equals, the one raised last is shown.
    void SetPriority(int newPriority);

    Object* Follow() const { return follow.Get(); }
    Object* LookAt() const { return lookAt.Get(); }
    /// The camera snaps to a new target. Without one it keeps its place, or its direction.
    void SetFollow(Ref<Object> target);
    void SetLookAt(Ref<Object> target) { lookAt = target; }
    /// The frame of `areaMin` and `areaMax`; without one the camera goes wherever its target goes.
    void SetArea(Ref<Object> newArea) { area = newArea; }

    Vec3 followOffset{0, 5, -8};
    Vec3 lookOffset;
    Binding binding = Binding::Heading;
    /// Seconds in which nearly all of the lag behind the followed object is made up: sideways, up and forward.
    Vec3 damping;
    float turnDamping = 0;  ///< The same for its heading.
    /// How far the followed object may stray from where the camera found it, sideways, up and forward, before the
    /// camera goes after it: a framing that stays put while the target moves about within it, and comes back with it.
    Vec3 deadZone;
    /// How far the point the camera follows may go, in its area's own frame: a target that walks on beyond them is let
    /// go of, so that the picture keeps what lies within and never turns to what lies past the area's edge.
    Vec3 areaMin{-kHuge};
    Vec3 areaMax{kHuge};
    float fieldOfView = 60;
    /// What stands more than this far behind the followed object fades away, so that it cannot hide it.
    std::optional<float> clearBehind;
    /// How steeply a floor may rise towards the camera from the followed object's feet and stay whole where things
    /// fade. A camera that looks across a level road may take 0, so that the posts along its edge fade as well.
    float floorSlope = 0.35f;

private:
    friend class CameraRig;

    void OnEnable() override;

    bool Outranks(const VirtualCamera& other) const;
    /// One that is being blended away from keeps its heading: its target may have begun to turn freely.
    void Track(float seconds, bool isLive);
    void Chase(const Object& target, float seconds, bool isLive);
    Vec3 InArea(Vec3 point) const;

    static constexpr float kHuge = 1e6f;

    int priority = 0;
    Ref<Object> follow;
    Ref<Object> lookAt;
    Ref<Object> area;

    std::uint64_t raisedAt = 0;
    bool snaps = true;
    Vec3 anchor;  ///< The followed object's position, damped.
    Vec3 home;    ///< Where the followed object was when the camera snapped to it.
    Quat heading;
    RunningSet<VirtualCamera>::Membership membership;
};

/// Keeps what is below its object from fading when it stands between a camera and its target.
class NeverCleared : public Component {};

}  // namespace engine
