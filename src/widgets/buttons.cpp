/*
 * Gives buttons and toggles their pressed, disabled and selected looks, and fades a group in. A
 * state change sets a target scale, which the frame update then eases towards. The derived
 * controls call PressScaled first and choose their sprite afterwards, so their choice is the last
 * one written. The upgrade button and the fade are plain components that act on the objects they
 * refer to.
 */
#include "widgets/buttons.h"

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "widgets/timing.h"

namespace Vornic::UI::Widgets {
namespace {

constexpr float kPressEasing = 20;     ///< Per second.
constexpr float kScaleAtRest = 1e-4f;  ///< Closer than this, the factor has arrived.

void ShowBaseOrDisabledSprite(engine::Selectable& control, engine::Selectable::State state) {
    // Written for other states too, so that the disabled sprite goes away once the control is
    // enabled again.
    if (control.image)
        control.image->stateSprite = state == engine::Selectable::State::Disabled ? control.disabledSprite : nullptr;
}

}  // namespace

template <class Control>
void PressScaled<Control>::OnCreate() {
    Control::OnCreate();
    // Factors multiply this scale and not the current one, so repeated presses do not add up.
    _originalScale = this->Owner().LocalScale();
}

template <class Control>
void PressScaled<Control>::OnFrame() {
    // Covers a share of the remaining way: at 60 frames a second a third of it, so a press goes
    // from 1 to about 0.973 on its first frame.
    const float eased = engine::Lerp(_currentScaleFactor, _targetScaleFactor, engine::Time::Delta() * kPressEasing);
    // Easing alone would creep up on the target. Handing over the exact target makes the next
    // factor equal to the last, which is what lets ShowScaleFactor leave the scale alone.
    ShowScaleFactor(std::abs(eased - _targetScaleFactor) < kScaleAtRest ? _targetScaleFactor : eased);
}

template <class Control>
void PressScaled<Control>::OnStateChanged(engine::Selectable::State newState, bool instant) {
    Control::OnStateChanged(newState, instant);
    _targetScaleFactor = newState == engine::Selectable::State::Pressed ? PressScaleFactor : 1;
    if (instant) ShowScaleFactor(_targetScaleFactor);
}

template <class Control>
void PressScaled<Control>::ShowScaleFactor(float factor) {
    // At rest the scale is left alone, so that a tween can have it.
    if (std::exchange(_currentScaleFactor, factor) != factor) this->Owner().SetLocalScale(_originalScale * factor);
}

// The member bodies are in this source file, and the header declares these instances extern.
// Another kind of control needs a line in both places, or it will not link.
template class PressScaled<engine::Button>;
template class PressScaled<engine::Toggle>;

void RewardedButton::OnCreate() {
    GenericButton::OnCreate();
    _shinyEffect = Owner().Get<engine::ShineSweep>();
}

void RewardedButton::OnFrame() {
    GenericButton::OnFrame();
    // A reference, so that the assignment below moves the effect's own band.
    float& sweep = _shinyEffect->band.position;
    // At 0.5 a second, one sweep takes two seconds and then wraps to 0. Disabling parks the band
    // at 0, so the shine later starts afresh.
    sweep = CurrentState() == State::Disabled ? 0 : engine::Repeat(sweep + engine::Time::Delta() * ShinyEffectSpeed, 1);
}

void GenericButton::OnStateChanged(State newState, bool instant) {
    PressScaled::OnStateChanged(newState, instant);
    if (transition == Transition::SpriteSwap) ShowBaseOrDisabledSprite(*this, newState);
}

void GenericToggle::OnStateChanged(State newState, bool instant) {
    PressScaled::OnStateChanged(newState, instant);
    ShowBaseOrDisabledSprite(*this, newState);
}

void ImageToggle::OnStateChanged(State newState, bool instant) {
    PressScaled::OnStateChanged(newState, instant);
    // The picture depends on both the state and the value, so a change of either ends in
    // ShowValue.
    ShowValue();
}

void ImageToggle::ShowValue() {
    PressScaled::ShowValue();
    if (!image) return;
    // Disabled outranks on, but without a disabled sprite the toggle goes on showing its value.
    const bool looksDisabled = CurrentState() == State::Disabled && disabledSprite;
    image->stateSprite = looksDisabled ? disabledSprite : IsOn() ? selectedSprite : nullptr;
}

void UpgradeButton::Describe(engine::Fields<UpgradeButton>& fields) {
    ENGINE_FIELDS(fields, button, titleText, currencyText, upgradeIconImage, currencyIconImage,
                  upgradeIconDisabledSprite, currencyIconDisabledSprite);
}

// Keeps the flag, the button and both icons in step. The title and the price are not touched.
void UpgradeButton::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    button->SetInteractable(enabled);
    upgradeIconImage->stateSprite = enabled ? nullptr : upgradeIconDisabledSprite;
    currencyIconImage->stateSprite = enabled ? nullptr : currencyIconDisabledSprite;
}

void NoThanksButton::Describe(engine::Fields<NoThanksButton>& fields) {
    ENGINE_FIELDS(fields, parentCanvasGroup, playFadeInOnEnable, fadeInDelay, fadeInDuration);
}

void NoThanksButton::OnCreate() {
    // A group with a fade duration is hidden from creation until PlayFadeIn runs, even when
    // enabling does not start it. With a duration of 0 it stays as it was set up.
    if (fadeInDuration > 0) Conceal();
}

void NoThanksButton::OnEnable() {
    if (playFadeInOnEnable) PlayFadeIn();
}

void NoThanksButton::PlayFadeIn() {
    // Needed for a replay, when the group is already visible and open to touch.
    Conceal();
    isFadeInAnimationActive = true;
    fadeInAnimationStartTime = engine::Time::Now();
}

void NoThanksButton::OnFrame() {
    if (!isFadeInAnimationActive) return;
    // The delay is added to the start: with the default of 1, progress counts from one second
    // after PlayFadeIn.
    parentCanvasGroup->alpha = ProgressSince(fadeInAnimationStartTime + fadeInDelay, fadeInDuration);
    if (parentCanvasGroup->alpha < 1) return;
    parentCanvasGroup->interactable = true;
    // From here on the alpha is no longer written on each frame, and others may change it.
    isFadeInAnimationActive = false;
}

void NoThanksButton::Conceal() {
    parentCanvasGroup->alpha = 0;
    parentCanvasGroup->interactable = false;
}

}  // namespace Vornic::UI::Widgets
