/*
 * Turns standing on a pad into a timed event. The player's entry starts a tween that fills the
 * image, leaving kills it, and reaching the end raises OnCountDownFinished. While isInTheArea is
 * set, a further entry doesn't restart the count.
 */
#include "idle/count_down_idle_area.h"

#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/layers.h"
#include "game/runner/player/player_manager.h"

void CountDownIdleArea::Describe(engine::Fields<CountDownIdleArea>& fields) {
    ENGINE_FIELDS(fields, countDownTime, countdownFiller, text);
}

void CountDownIdleArea::OnCreate() {
    coll = Owner().Find<engine::BoxCollider>();
    // interactable starts true, but with a collider no entry is noticed until EnableInteraction
    // switches it on.
    if (coll) coll->SetEnabled(false);
}

void CountDownIdleArea::SetInteraction(bool on) {
    interactable = on;
    if (coll) coll->SetEnabled(on);
}

void CountDownIdleArea::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || isInTheArea || other.Owner().Layer() != Layers::Player) return;
    idlePlayer = other.Owner().FindAbove<PlayerManager>();
    isInTheArea = true;
    StartCountDown();
}

void CountDownIdleArea::OnTriggerExit(engine::Collider& other) {
    if (!(countDown || interactable) || !isInTheArea || other.Owner().Layer() != Layers::Player) return;
    isInTheArea = false;
    StopCountDown();
}

void CountDownIdleArea::StartCountDown() {
    countDown.Kill();
    // At the default 1.5 seconds the fill is half after 0.75 seconds; unscaled time keeps it
    // running when the game's time is slowed.
    countDown = engine::Tweens::Value(this, 0, 1, countDownTime, [this](float ratio) { UpdateCounterRatio(ratio); });
    countDown.SetEase(engine::Ease::Linear).SetUnscaled().OnComplete([this] {
        OnCountDownFinished.Raise();
        // Comes after the listeners, so a fill that they set is cleared again.
        UpdateCounterRatio(0);
    });
}

void CountDownIdleArea::StopCountDown() {
    countDown.Kill();
    UpdateCounterRatio(0);
}

void CountDownIdleArea::UpdateCounterRatio(float ratio) {
    countdownFiller->SetFillAmount(ratio);
}

void CountDownIdleArea::LabelActiveStatus(bool shown) {
    if (text) text->SetActive(shown);
}
