/*
 * Builds tweens and steers them through handles. The functions in Tweens wrap a getter and a
 * setter in a ValueState, which reads its start value once, turns elapsed time into eased progress
 * and passes both on to be blended and written. TweenState::Start takes the state over and the
 * caller gets a Tween, which looks the state up on each use and does nothing once it has ended.
 * Copies of a Tween therefore steer the same state.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// Reads a start value once, and is then told how far along it is.
template <class Getter, class Shower>
class ValueState final : public TweenState {
public:
    ValueState(Getter getter, Shower shower) : get(std::move(getter)), show(std::move(shower)) {}

private:
    void ReadStart() override { from = get(); }
    // A tween without length goes straight to its end instead of dividing by zero.
    void Show(double time) override { show(from, Eased(ease, duration > 0 ? static_cast<float>(time / duration) : 1)); }
    // Bypasses the ease and the duration, so even a tween of zero length can show its start.
    void ShowStart() override { show(from, 0.0f); }

    Getter get;
    Shower show;
    // Holds a default value until ReadStart has run, so nothing may be shown before that.
    std::invoke_result_t<Getter> from{};
};

// The getter and the shower keep their own types inside the state, and progress reaches the shower
// already eased. It may lie outside 0 to 1 with the Back and Elastic eases.
template <class Getter, class Shower>
Tween StartShowing(Handle target, float seconds, Getter get, Shower show) {
    return TweenState::Start(std::make_unique<ValueState<Getter, Shower>>(std::move(get), std::move(show)), target,
                             seconds);
}

/// Arrives at `to` exactly.
template <class T>
T Between(const T& from, const T& to, float progress) {
    // Float arithmetic can miss the end: from + (to - from) with 1e8f and 0.1f gives 0, not 0.1.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

/// Unlike Slerp, goes past its ends for the eases that overshoot.
Quat Between(Quat from, Quat to, float progress) {
    // glm::slerp takes the shorter way and blends linearly when the two are nearly equal, which
    // can leave the length slightly off 1; hence the normalizing. As a plain function, this
    // overload wins over the template above for Quat.
    return glm::normalize(glm::slerp(from, to, progress));
}

// Start value and target are kept apart from the setter, which sees only finished values. T must
// suit the getter's result as well as `to`, because the shower receives what the getter returned.
template <class T, class Getter, class Setter>
Tween StartValue(Handle target, Getter get, Setter set, T to, float seconds) {
    return StartShowing(target, seconds, std::move(get), [set = std::move(set), to](const T& from, float progress) {
        set(Between(from, to, progress));
    });
}

// The lambdas dereference the Ref without a check. They rely on the tween having the same object
// as its target and dying with it.
template <class T>
Tween StartProperty(Ref<Object> target, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return StartValue(
        target.GetHandle(), [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, to, seconds);
}

/// One of an object's two positions.
struct Space {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr Space kWorld{&Object::Position, &Object::SetPosition};
constexpr Space kLocal{&Object::LocalPosition, &Object::SetLocalPosition};

/// Leaves the other two axes to whatever else moves the object.
Tween StartAxis(Ref<Object> target, Space space, float Vec3::*axis, float to, float seconds) {
    const auto get = [=] { return (*target.*space.get)().*axis; };
    const auto set = [=](float value) {
        // Read afresh for each write. If MoveX and MoveY ran together on positions kept from their
        // start, each would undo the other's axis.
        Vec3 position = (*target.*space.get)();
        position.*axis = value;
        (*target.*space.set)(position);
    };
    return StartValue(target.GetHandle(), get, set, to, seconds);
}

// Callers look up the state first, so an ended tween is ignored quietly, while a live one that is
// no sequence throws.
SequenceState& AsSequence(TweenState& state) {
    if (auto* sequence = dynamic_cast<SequenceState*>(&state)) return *sequence;
    throw std::logic_error("Only a sequence takes steps");
}

}  // namespace

Tween::Tween(TweenState& state) : handle(state.GetHandle()) {}

// The cast is unchecked because a handle here is only ever made from a TweenState. A state can
// still exist after it has stopped being alive, and then counts as ended too.
TweenState* Tween::State() const {
    auto* state = static_cast<TweenState*>(handle.Target());
    return state && state->IsAlive() ? state : nullptr;
}

// Const, like the other setters, because only the shared state changes, not the handle. Returning
// the handle allows chaining.
Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* state = State()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = seconds;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* state = State()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::KeepWhenComplete() const {
    if (TweenState* state = State()) state->keptWhenComplete = true;
    return *this;
}

Tween Tween::DieWith(Ref<const Tracked> other) const {
    // Adds to the list, so several calls each tie the tween to one more object.
    if (TweenState* state = State()) state->diesWith.push_back(other.GetHandle());
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    // Replaces an earlier callback; OnComplete does the same.
    if (TweenState* state = State()) state->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (TweenState* state = State()) state->onComplete = std::move(call);
    return *this;
}

Tween Tween::Append(Tween step) const {
    // A step that has already ended is handed over as null. If the sequence itself has ended, the
    // step is not taken over and goes on playing by itself.
    if (TweenState* state = State()) AsSequence(*state).Append(step.State());
    return *this;
}

Tween Tween::Join(Tween step) const {
    if (TweenState* state = State()) AsSequence(*state).Join(step.State());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    const TweenState* state = State();
    // A bare TweenState shows nothing and merely lasts its time. It shares the sequence's target,
    // so it brings in no further object to die with.
    return state ? Append(TweenState::Start(std::make_unique<TweenState>(), state->target, seconds)) : *this;
}

void Tween::Play() const {
    if (TweenState* state = State()) state->paused = false;
}

void Tween::Pause() const {
    if (TweenState* state = State()) state->paused = true;
}

void Tween::Rewind() const {
    Pause();
    if (TweenState* state = State()) state->Rewind();
}

// Rewind leaves the tween paused, so Play must come second.
void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill() const {
    // Only marks the state and frees nothing here, so a tween's own callback can call this without
    // destroying the function it is running in.
    if (TweenState* state = State()) state->killed = true;
}

bool Tween::IsAlive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenState* state = State();
    // A tween kept after completion is alive but not playing.
    return state && !state->paused && !state->complete;
}

namespace Tweens {

Tween Move(Ref<Object> target, Vec3 to, float seconds) {
    return StartProperty(target, kWorld.get, kWorld.set, to, seconds);
}

Tween MoveX(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kWorld, &Vec3::x, to, seconds);
}

Tween MoveY(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kWorld, &Vec3::y, to, seconds);
}

Tween MoveZ(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kWorld, &Vec3::z, to, seconds);
}

Tween LocalMove(Ref<Object> target, Vec3 to, float seconds) {
    return StartProperty(target, kLocal.get, kLocal.set, to, seconds);
}

Tween LocalMoveX(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kLocal, &Vec3::x, to, seconds);
}

Tween LocalMoveY(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kLocal, &Vec3::y, to, seconds);
}

Tween LocalMoveZ(Ref<Object> target, float to, float seconds) {
    return StartAxis(target, kLocal, &Vec3::z, to, seconds);
}

Tween Scale(Ref<Object> target, Vec3 to, float seconds) {
    return StartProperty(target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Scale(Ref<Object> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(Ref<Object> target, Vec3 toAngles, float seconds) {
    // Becoming a quaternion loses whole turns and direction: from no rotation, three quarters of a
    // turn about one axis goes a quarter turn backwards, and a full turn does not move.
    return StartProperty(target, &Object::Rotation, &Object::SetRotation, Euler(toAngles), seconds);
}

Tween LocalRotate(Ref<Object> target, Vec3 toAngles, float seconds) {
    return StartProperty(target, &Object::LocalRotation, &Object::SetLocalRotation, Euler(toAngles), seconds);
}

Tween Jump(Ref<Object> target, Vec3 to, float power, int jumps, float seconds) {
    const auto show = [=](Vec3 from, float progress) {
        // With 2 jumps, progress 0.25 gives 0.5, the top of the first arc, where 4 * 0.5 * 0.5 = 1
        // times `power` is added. At progress 1 the fraction is 0, so it lands on `to` itself,
        // provided `jumps` is whole.
        const float inArc = glm::fract(progress * static_cast<float>(jumps));
        // Writes all three axes, so a MoveX on the same object would be overridden or would
        // override this.
        target->SetPosition(Between(from, to, progress) + kUp * (power * 4 * inArc * (1 - inArc)));
    };
    const auto get = [=] { return target->Position(); };
    return StartShowing(target.GetHandle(), seconds, get, show);
}

Tween Value(Ref<const Tracked> owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is fixed by the caller, unlike in the other tweens, where it is read when play
    // begins.
    const auto get = [from] { return from; };
    return To(owner, get, std::move(set), to, seconds);
}

Tween To(Ref<const Tracked> owner, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds) {
    return StartValue(owner.GetHandle(), std::move(get), std::move(set), to, seconds);
}

Tween To(Ref<const Tracked> owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return StartValue(owner.GetHandle(), std::move(get), std::move(set), to, seconds);
}

Tween To(Ref<const Tracked> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return StartValue(owner.GetHandle(), std::move(get), std::move(set), to, seconds);
}

Tween To(Ref<const Tracked> owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float seconds) {
    return StartValue(owner.GetHandle(), std::move(get), std::move(set), to, seconds);
}

Tween To(Ref<const Tracked> owner, float& member, float to, float seconds) {
    // Refers to the member itself, not a copy, so it must live at least as long as `owner`, whose
    // end is what stops the tween.
    const auto get = [&member] { return member; };
    const auto set = [&member](float value) { member = value; };
    return To(owner, get, set, to, seconds);
}

Tween Delay(Ref<const Tracked> owner, float seconds, std::function<void()> call) {
    const Tween wait = TweenState::Start(std::make_unique<TweenState>(), owner.GetHandle(), seconds);
    // The delayed call sits in the completion callback, so calling OnComplete on the result would
    // replace it.
    return wait.SetUnscaled().OnComplete(std::move(call));
}

Tween Sequence(Ref<const Tracked> owner) {
    // Given no length of its own; Append, Join and AppendInterval supply the content.
    return TweenState::Start(std::make_unique<SequenceState>(), owner.GetHandle(), 0);
}

}  // namespace Tweens

}  // namespace engine
