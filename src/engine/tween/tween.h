#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenState;

ENGINE_ENUM(LoopType, Restart, Yoyo);
inline constexpr int kEndlessLoops = -1;

/// Names a tween. It is harmless to copy, to keep, and to use when it is empty or the tween has ended.
/// A tween plays from the next tween step on, goes on while its target is hidden, and dies silently with its target.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    /// Quadratic out unless set. A sequence leaves easing to its steps.
    Tween SetEase(Ease ease) const;
    /// Each way of a yoyo counts as one loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// A wait before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// Stays alive once complete, so that it can be restarted or rewound.
    Tween KeepWhenComplete() const;
    /// Dies with this one as well as with its target: for callbacks that capture something else.
    Tween DieWith(Ref<const Tracked> other) const;
    /// Runs after each step.
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    /// These three fill a sequence, which takes its steps over: from then on they play only with it, and die with it.
    Tween Append(Tween step) const;
    /// Starts together with what was appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;

    void Play() const;
    void Pause() const;
    /// Back to the start value, and paused.
    void Rewind() const;
    /// Back to the start value, and playing.
    void Restart() const;
    /// Stops it where it is, without completing it.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }

private:
    /// Null once the tween has ended.
    TweenState* State() const;

    Handle handle;
};

/// Starts tweens. A target or owner may be given as a reference, a pointer or a Ref. Start values are read when the
/// tween starts to play.
namespace Tweens {

Tween Move(Ref<Object> target, Vec3 to, float seconds);
Tween MoveX(Ref<Object> target, float to, float seconds);
Tween MoveY(Ref<Object> target, float to, float seconds);
Tween MoveZ(Ref<Object> target, float to, float seconds);
Tween LocalMove(Ref<Object> target, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Object> target, float to, float seconds);
Tween LocalMoveY(Ref<Object> target, float to, float seconds);
Tween LocalMoveZ(Ref<Object> target, float to, float seconds);
Tween Scale(Ref<Object> target, Vec3 to, float seconds);
Tween Scale(Ref<Object> target, float to, float seconds);
/// To Euler angles, the short way round.
Tween Rotate(Ref<Object> target, Vec3 toAngles, float seconds);
Tween LocalRotate(Ref<Object> target, Vec3 toAngles, float seconds);
/// To a place in the world, in `jumps` arcs that each rise `power` above the straight line.
Tween Jump(Ref<Object> target, Vec3 to, float power, int jumps, float seconds);

/// Hands the setter each value on the way.
Tween Value(Ref<const Tracked> owner, float from, float to, float seconds, std::function<void(float)> set);

/// From what the getter gives at the start.
Tween To(Ref<const Tracked> owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Ref<const Tracked> owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween To(Ref<const Tracked> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween To(Ref<const Tracked> owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
/// Tweens a number that is a member of the owner.
Tween To(Ref<const Tracked> owner, float& member, float to, float seconds);

/// A delayed call. It counts unscaled time unless given SetUnscaled(false).
Tween Delay(Ref<const Tracked> owner, float seconds, std::function<void()> call);
/// An empty sequence, to be filled at once. It dies with its owner, and with the target of any of its steps.
Tween Sequence(Ref<const Tracked> owner);

/// Kills every tween that has this target or owner.
void Kill(Ref<const Tracked> target);

/// The engine's step.
void Step();

}  // namespace Tweens

}  // namespace engine
