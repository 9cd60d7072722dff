/*
 * Runs the two panels that end a level. The success panel sets a timer when it is shown, and the
 * timer's end finishes the gameplay. The fail panel waits for a retry, a refusal or the end of its
 * countdown, and hands the outcome to the game manager.
 */
#include "game/screens/finish_panels.h"

#include "engine/describe/fields.h"
#include "engine/ui/controls.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "game/screens/congrats_ribbon.h"
#include "widgets/countdowns.h"
#include "widgets/screen_effects.h"

void FinishSuccessPanel::Describe(engine::Fields<FinishSuccessPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, ribbon, confettiEffect, finishSuccessPanelLifetime, finishSuccessPanelAfterIdleLifetime);
}

void FinishSuccessPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    const bool afterIdle = gameManager->IsIdleLevel();
    const float seconds = afterIdle ? finishSuccessPanelAfterIdleLifetime : finishSuccessPanelLifetime;
    // A timer still running from an earlier showing would otherwise finish this one too soon.
    lifetime.Kill();
    lifetime = engine::Tweens::Delay(this, seconds, [this] { LimeTimeOver(); });
    // After an idle level just the timer above runs, without ribbon or confetti.
    if (afterIdle) return;

    ribbon->StartCongrats();
    confettiEffect->Play();
}

void FinishSuccessPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    confettiEffect->Stop();
}

void FinishSuccessPanel::LimeTimeOver() {
    gameManager->FullyFinishGameplay("finish_success");
}

void FinishFailPanel::Describe(engine::Fields<FinishFailPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, retryButton, noThanksButton, countDownClock);
}

void FinishFailPanel::OnCreate() {
    retryButton->onClick.Subscribe(this, &FinishFailPanel::RetryButtonClicked);
    noThanksButton->onClick.Subscribe(this, &FinishFailPanel::NoThanksButtonClicked);
    // Running out of time takes the same path as the refusal button.
    countDownClock->OnCountdownFinished.Subscribe(this, &FinishFailPanel::NoThanksButtonClicked);
}

void FinishFailPanel::OnShowPanel() {
    constexpr float kSecondsToAnswer = 5;
    UIPanel::OnShowPanel();
    awaitsAnswer = true;
    countDownClock->StartCountdown(kSecondsToAnswer);
}

void FinishFailPanel::RetryButtonClicked() {
    // The flag falls before the advertisement is requested, so a countdown that ends meanwhile
    // reaches NoThanksButtonClicked and changes nothing.
    if (!std::exchange(awaitsAnswer, false)) return;
    const auto onResult = [this](bool earned) { OnRewardedVideoResult(earned); };
    GameAds::ShowRewarded(this, onResult, "FinishFailPanel_Retry", "finish_fail");
}

void FinishFailPanel::NoThanksButtonClicked() {
    if (std::exchange(awaitsAnswer, false)) gameManager->ContinueFailGameplay();
}

// An advertisement that earned nothing ends the level as lost, just as a refusal does.
void FinishFailPanel::OnRewardedVideoResult(bool earned) {
    earned ? gameManager->RetryGameplay() : gameManager->ContinueFailGameplay();
}
