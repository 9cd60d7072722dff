/*
 * Runs small screen effects: delayed particle systems, looping sprites, emoji bursts, a popping
 * sun and typed-out text. They share one pattern: OnEnable starts the effect if its flag asks for
 * it, a play method notes a start time or resets a clock, and the frame callback derives what to
 * show from the time passed. The sprite loop adds up unscaled time, while the others that keep
 * time compare against a stored start.
 */
#include "widgets/screen_effects.h"

#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/describe/fields.h"
#include "engine/host/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "widgets/timing.h"

namespace Vornic::UI::Widgets {
namespace {

namespace Time = engine::Time;

constexpr float kClosedSunScale = 0.01f;

}  // namespace

void UIParticleEffect::Describe(engine::Fields<UIParticleEffect>& fields) {
    ENGINE_FIELDS(fields, playOnEnable, playDelay, playDuration);
}

void UIParticleEffect::OnCreate() {
    _allParticleSystems = Owner().AllBelow<engine::ParticleSystem>();
    Stop();
}

// Play leaves the emitting flag alone, so a stale true from before the object was hidden would
// keep OnAfterFrame from starting the systems again.
void UIParticleEffect::OnEnable() {
    // Hiding the object has stopped its systems.
    _isParticleEmitting = false;
    playOnEnable ? Play() : Stop();
}

void UIParticleEffect::Play() {
    _isPlayActive = true;
    _playStartTime = Time::Now();
}

void UIParticleEffect::Stop() {
    _isPlayActive = false;
    _isParticleEmitting = false;
    for (const auto& system : _allParticleSystems) system->Stop();
}

void UIParticleEffect::OnAfterFrame() {
    if (!_isPlayActive) return;
    // Both limits count from the end of the delay: with a delay of 0.5 and a duration of 2, the
    // systems start at 0.5 seconds and stop at 2.5.
    const float sinceDelay = Time::Now() - _playStartTime - playDelay;
    if (sinceDelay >= 0 && !std::exchange(_isParticleEmitting, true)) {
        for (const auto& system : _allParticleSystems) system->Play();
    }
    if (playDuration > 0 && sinceDelay >= playDuration) Stop();
}

void ImageSequenceWidget::Describe(engine::Fields<ImageSequenceWidget>& fields) {
    ENGINE_FIELDS(fields, spriteSet, playOnEnable, framesPerSecond, sequenceTimeScale);
}

void ImageSequenceWidget::OnCreate() {
    _image = Owner().Get<engine::Image>();
}

void ImageSequenceWidget::OnEnable() {
    if (playOnEnable) Play();
}

void ImageSequenceWidget::Play() {
    _totalPlayedTime = 0;
    _isPlaying = true;
}

void ImageSequenceWidget::OnAfterFrame() {
    if (!_isPlaying || spriteSet.empty()) return;
    const int count = static_cast<int>(spriteSet.size());
    // Four sprites at 10 frames a second loop every 0.4 seconds, and 0.25 seconds picks index 2.
    // The clamp keeps rounding at the end of the loop from reaching index 4.
    _image->sprite = spriteSet[engine::Clamp(engine::FloorToInt(_totalPlayedTime * framesPerSecond), 0, count - 1)];
    _totalPlayedTime =
        engine::Repeat(_totalPlayedTime + Time::UnscaledDelta() * sequenceTimeScale, count / framesPerSecond);
}

void EmojiFeedbackWidget::Describe(engine::Fields<EmojiFeedbackWidget>& fields) {
    ENGINE_FIELDS(fields, positiveEmojis, negativeEmojis, playOnEnable, awakeFeedback);
    fields.ExecutionOrder(1);  // Its particle system must be running before it can be played.
}

void EmojiFeedbackWidget::OnEnable() {
    if (playOnEnable) PlayOneOf(awakeFeedback == Feedback::Positive ? positiveEmojis : negativeEmojis);
}

void EmojiFeedbackWidget::OnFrame() {
    if (engine::Input::WasKeyPressed(engine::Key::K)) PlayPositiveFeedback();
    if (engine::Input::WasKeyPressed(engine::Key::L)) PlayNegativeFeedback();
}

// Old particles are cleared before the texture changes, because they draw with the same material
// and would switch to the new face.
void EmojiFeedbackWidget::PlayOneOf(const std::vector<engine::Asset<engine::Sprite>>& emojis) {
    auto& system = Owner().Get<engine::ParticleSystem>();
    system.Stop();
    system.Clear();
    system.SharedMaterial()->SetTexture("_MainTex", engine::Random().Pick(emojis));
    system.Play();
}

void JapaneseSunPop::Describe(engine::Fields<JapaneseSunPop>& fields) {
    ENGINE_FIELDS(fields, parentCanvasGroup, sunImages, playPopOnEnable, popDuration, turnSpeed);
}

void JapaneseSunPop::OnCreate() {
    // Without a pop time the object keeps its loaded scale and alpha; otherwise it stays hidden
    // until PlayPop.
    if (popDuration <= 0) return;
    Owner().SetLocalScale(kClosedSunScale);
    parentCanvasGroup->alpha = 0;
}

void JapaneseSunPop::OnEnable() {
    if (playPopOnEnable) PlayPop();
}

void JapaneseSunPop::PlayPop() {
    Owner().SetLocalScale(kClosedSunScale);
    parentCanvasGroup->alpha = 1;
    isPopAnimationActive = true;
    popAnimationStartTime = Time::Now();
}

void JapaneseSunPop::OnFrame() {
    if (isPopAnimationActive) {
        const float progress = ProgressSince(popAnimationStartTime, popDuration);
        Owner().SetLocalScale(engine::Lerp(kClosedSunScale, 1.0f, progress));
        // Cleared only after the scale is written, so the frame that reaches progress 1 still sets
        // the full size.
        isPopAnimationActive = progress < 1;
    }
    float turn = turnSpeed * Time::Delta();
    // Each layer takes the present turn and flips its sign for the next: at 10 degrees a second
    // and a frame of 0.02 seconds, the layers turn by 0.2, -0.2, 0.2 and so on.
    for (const auto& rays : sunImages) rays->Owner().Rotate(engine::kForward, std::exchange(turn, -turn));
}

void AnimatedTextWidget::Describe(engine::Fields<AnimatedTextWidget>& fields) {
    ENGINE_FIELDS(fields, timePerCharacter, startDelay, endDelay, loop, startOnEnable);
}

void AnimatedTextWidget::OnCreate() {
    textMesh = Owner().Get<engine::Text>();
    // The full text must be saved before ShowCharacters(0) blanks the only other copy.
    fullText = textMesh->text;
    ShowCharacters(0);
}

void AnimatedTextWidget::OnEnable() {
    if (startOnEnable) StartAnimation();
}

void AnimatedTextWidget::StartAnimation() {
    animationStartTime = Time::Now();
    if (textMesh) ShowCharacters(0);
}

void AnimatedTextWidget::OnFrame() {
    if (!animationStartTime) return;
    const float typingTime = Time::Now() - *animationStartTime - startDelay;
    // Three characters at 0.1 seconds each take 0.4 seconds plus endDelay, so the last one also
    // gets its time on screen. The count is negative during startDelay and can exceed the length
    // during endDelay, so Prefix has to accept both.
    if (typingTime <= timePerCharacter * (engine::Utf8::Length(fullText) + 1) + endDelay) {
        return ShowCharacters(engine::FloorToInt(typingTime / timePerCharacter));
    }
    if (loop) {
        StartAnimation();
    } else {
        textMesh->text = fullText;
        animationStartTime.reset();
    }
    // Raised after the restart or reset, so a listener that calls StartAnimation doesn't have its
    // new start time wiped. With `loop` it comes once a round.
    OnAnimationFinished.Raise();
}

void AnimatedTextWidget::ShowCharacters(int count) {
    textMesh->text = engine::Utf8::Prefix(fullText, count);
}

}  // namespace Vornic::UI::Widgets
