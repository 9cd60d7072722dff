/*
 * Turns requests about a character into animator triggers, parameters, layer weights and speed,
 * and leans the spine during a slide. SlideOnIce sets the slide flag and fades the lean in; from
 * then on OnFrame moves the spine's target to the side the character is heading for, and
 * OnAfterFrame stores the position for the next comparison. FinishSliding clears the flag and
 * fades the lean out.
 */
#include "game/runner/feedback/player_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/spine_lean.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"

namespace {

// These indices must match the order of the layers in the animator that content assigns.
constexpr int kManArmLayer = 1;
constexpr int kGirlArmLayer = 2;

constexpr float kBoostFactor = 1.5f;
constexpr float kSlowFactor = 0.5f;

constexpr float kLeanWeight = 0.02f;
constexpr float kLeanFadeTime = 0.2f;
constexpr float kLeanRate = 2;

}  // namespace

void PlayerAnimationController::Describe(engine::Fields<PlayerAnimationController>& fields) {
    ENGINE_FIELDS(fields, anim, ik, weightEdge, manDressAnimCount, getHitDelay);
}

void PlayerAnimationController::Trigger(std::string_view name) {
    anim->SetTrigger(name);
}

void PlayerAnimationController::SetIsMan(ControllerType activeType) {
    anim->SetFloat("IsMan", activeType == ControllerType::man ? 1 : 0);
}

void PlayerAnimationController::SetPoolIsCheer(bool isCheer) {
    anim->SetBool("isCheer", isCheer);
}

void PlayerAnimationController::StartManDress() {
    // The pose number is set before the trigger so that the transition can pick the pose by it.
    anim->SetInteger("ManDressType", engine::Random().Range(0, manDressAnimCount));
    Trigger("ManDressChange");
}

void PlayerAnimationController::StartFinalAction(FinalAction action) {
    if (action == FinalAction::GetHit) {
        // The hit waits for getHitDelay. Any other action fires at once a trigger with the enum
        // value's own name, so renaming a value also means renaming the trigger in the animator.
        StartRoutine(GetHitSoon());
    } else {
        Trigger(engine::NameOf(action));
    }
}

engine::Routine PlayerAnimationController::GetHitSoon() {
    co_await engine::Seconds(getHitDelay);
    Hit();
}

void PlayerAnimationController::SpeedChanged(bool isBoost) {
    // Multiplies the current speed, so from 1 a boost gives 1.5 and a slow-down after it gives
    // 0.75, not 1. SpeedNormalize is the way back to 1.
    anim->SetSpeed(anim->Speed() * (isBoost ? kBoostFactor : kSlowFactor));
}

void PlayerAnimationController::SpeedNormalize() {
    anim->SetSpeed(1);
}

void PlayerAnimationController::StartManArmLayer() {
    anim->SetLayerWeight(kManArmLayer, 1);
}

void PlayerAnimationController::StartGirlArmLayer() {
    anim->SetLayerWeight(kGirlArmLayer, 1);
}

void PlayerAnimationController::LayerUpdate(float weight) {
    anim->SetLayerWeight(kManArmLayer, weight);
    anim->SetLayerWeight(kGirlArmLayer, weight);
}

void PlayerAnimationController::StopUpLayer(float time) {
    // Both arm layers fade together from full weight to 0 over the given time.
    engine::Tweens::Value(this, 1, 0, time, [this](float weight) { LayerUpdate(weight); });
}

void PlayerAnimationController::SlideOnIce() {
    slide = true;
    // Without this the first frame of a slide would compare with a position left from an earlier
    // slide.
    previousSlideX = anim->Owner().Position().x;
    FadeLean(kLeanWeight);
    Trigger("Slide");
}

void PlayerAnimationController::FinishSliding() {
    slide = false;
    FadeLean(0);
}

void PlayerAnimationController::FadeLean(float weight) {
    if (!ik) return;
    // An unfinished fade is ended first, or two tweens would write the weight at once. The new one
    // starts from the present weight, so there is no jump.
    leanFade.Kill();
    leanFade = engine::Tweens::Value(ik, ik->Weight(), weight, kLeanFadeTime,
                                     [lean = ik](float value) { lean->SetWeight(value); });
}

void PlayerAnimationController::OnFrame() {
    if (!slide || !ik) return;
    // An unchanged x counts as moving to the positive side.
    const float side = anim->Owner().Position().x >= previousSlideX ? weightEdge : -weightEdge;
    engine::Object& target = ik->Target();
    // Covers a share of the remaining gap each frame: at 0.02 seconds per frame that is 2 * 0.02,
    // or 4 percent.
    target.SetLocalX(engine::Lerp(target.LocalPosition().x, side, kLeanRate * engine::Time::Delta()));
}

void PlayerAnimationController::OnAfterFrame() {
    // Stored after the frame's updates, so that the next OnFrame sees how far the character has
    // moved since.
    if (slide) previousSlideX = anim->Owner().Position().x;
}
