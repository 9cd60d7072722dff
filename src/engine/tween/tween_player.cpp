/*
 * Moves, turns or scales its own object between two values set in content. One tween, made on
 * demand, runs a progress from 0 to 1, and ShowProgress turns that into a position, angles or a
 * scale. Play, Pause, Restart and Rewind reach the tween through Prepared, so they need no earlier
 * call to set it up.
 */
#include "engine/tween/tween_player.h"

#include "engine/content/content_value.h"
#include "engine/math/angles.h"

namespace engine {

void TweenPlayer::Describe(Fields<TweenPlayer>& fields) {
    ENGINE_FIELDS(fields, kind, from, to, relative, duration, delay, ease, loops, loopType, autoPlay, replay, unscaled);
    fields.AfterLoad([](const TweenPlayer& player) {
        if (!player.from && !player.to) throw ContentFault("a TweenPlayer needs \"from\" or \"to\"");
    });
}

void TweenPlayer::Play() {
    Prepared().Play();
}

void TweenPlayer::Pause() {
    Prepared().Pause();
}

void TweenPlayer::Restart() {
    Prepared().Restart();
}

void TweenPlayer::Rewind() {
    Prepared().Rewind();
}

void TweenPlayer::Kill() {
    tween.Kill();
}

void TweenPlayer::OnCreate() {
    Prepared();
    if (autoPlay) Play();
}

void TweenPlayer::OnEnable() {
    if (replay) Restart();
}

void TweenPlayer::OnDisable() {
    if (replay) tween.Pause();
}

Tween TweenPlayer::Prepared() {
    if (tween) return tween;

    // A new tween measures from where the object is now, not from where an earlier one began. With
    // "from" given, the object jumps there at once, before the delay and even without autoPlay.
    ownValue.reset();
    if (from) ShowProgress(0);
    tween = Tweens::Value(this, 0, 1, duration, [this](float progress) { ShowProgress(progress); });
    tween.SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetUnscaled(unscaled).KeepWhenComplete().Pause();
    return tween;
}

void TweenPlayer::ShowProgress(float progress) {
    if (!ownValue) ownValue = OwnValue();
    // With an own value of 10 and only "to" given as 5, the ends are 10 and 15 when relative,
    // otherwise 10 and 5.
    const auto resolve = [this](std::optional<Vec3> end) {
        return !end ? *ownValue : relative ? *ownValue + *end : *end;
    };
    const Vec3 value = glm::mix(resolve(from), resolve(to), progress);
    switch (kind) {
        case Kind::Move: return Owner().SetLocalPosition(value);
        case Kind::Rotate: return Owner().SetLocalAngles(value);
        case Kind::Scale: return Owner().SetLocalScale(value);
    }
}

Vec3 TweenPlayer::OwnValue() const {
    if (kind == Kind::Move) return Owner().LocalPosition();
    if (kind == Kind::Scale) return Owner().LocalScale();
    // Signed, so that an object turned by -20 degrees does not come all the way round from 340.
    return SignedAngles(Owner().LocalAngles());
}

}  // namespace engine
