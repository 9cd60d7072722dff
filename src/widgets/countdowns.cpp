/*
 * Counts down and shows what is left as text, a fill or a row of pictures, then raises
 * OnCountdownFinished. SecondsCountdown keeps the clock, and the clock and text widgets extend its
 * hooks for showing the time and the warning. The real-time clock and the picture countdown stand
 * apart, with their own timing. All of them store a moment and work out the rest from it on each
 * frame, so uneven frames do not add up to an error.
 */
#include "widgets/countdowns.h"

#include <fmt/core.h>

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"

namespace Vornic::UI::Widgets {
namespace {

namespace Time = engine::Time;
using TimerFormat = SecondsCountdown::TimerFormat;

// For 75 seconds the formats give 75, 75, 075, 1:15 and 01:15 in turn. Minutes do not roll over
// into hours: 3700 seconds is 61:40. A number outside the enumeration gives an empty text.
std::string Formatted(int seconds, int formatNumber) {
    switch (static_cast<TimerFormat>(formatNumber)) {
        case TimerFormat::SecondMinDigit: return fmt::format("{}", seconds);
        case TimerFormat::SecondTwoDigit: return fmt::format("{:02}", seconds);
        case TimerFormat::SecondThreeDigit: return fmt::format("{:03}", seconds);
        case TimerFormat::MinuteMinDigitSecondTwoDigit: return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
        case TimerFormat::MinuteTwoDigitSecondTwoDigit: return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    }
    return {};
}

}  // namespace

void SecondsCountdown::Describe(engine::Fields<SecondsCountdown>& fields) {
    ENGINE_FIELDS(fields, useWarning, warningDuration, warningColor);
}

void SecondsCountdown::OnCreate() {
    // Taken before a warning can tint the text. The text must be there by now, so a derived class
    // that looks it up does so before calling this.
    _originalTextColor = timerText->color;
    ShowTimeLeft();
}

void SecondsCountdown::StartCountdown(float seconds) {
    _timeLeft = _durationInSeconds = seconds;
    _isCountdownActive = true;
    _countdownFinishTime = Time::PreciseNow() + seconds;
    // Forgets the number on show, so that the next update writes the text even if the number is
    // the same.
    _preFormatedTotalSeconds.reset();
}

void SecondsCountdown::OnAfterFrame() {
    if (!_isCountdownActive) return;
    // Narrowed to float after the subtraction, when the value is small.
    _timeLeft = static_cast<float>(_countdownFinishTime - Time::PreciseNow());
    ShowTimeLeft();
    if (useWarning) {
        // Beats once a second: 0 at whole seconds, where the number changes, and 1 halfway, as at
        // 3.5. Before the warning time a pulse of 0 restores the usual look, also after an earlier
        // countdown ended in the warning colour.
        const float pulse = _timeLeft > warningDuration ? 0 : std::sin(glm::fract(TimeLeftClamped()) * engine::kPi);
        timerText->color = Warned(_originalTextColor, pulse);
        ShowWarning(pulse);
    }
    if (_timeLeft > 0) return;
    // Cleared before the event, so that a listener can start the next countdown from inside it.
    _isCountdownActive = false;
    OnCountdownFinished.Raise();
}

void SecondsCountdown::ShowTimeLeft() {
    // Rounded up: 2.1 seconds show as 3, and 0 appears when the time is really over.
    const int seconds = engine::CeilToInt(TimeLeftClamped());
    if (std::exchange(_preFormatedTotalSeconds, seconds) != seconds)
        timerText->text = Formatted(seconds, TimerFormatNumber());
}

engine::Color SecondsCountdown::Warned(engine::Color usual, float pulse) const {
    // The pulse alone would fall back to the usual colour at zero, so the end is held in the
    // warning colour.
    return _timeLeft > 0 ? engine::Lerp(usual, warningColor, pulse) : warningColor;
}

void CountdownClockWidget::Describe(engine::Fields<CountdownClockWidget>& fields) {
    fields.Base<SecondsCountdown>();
    ENGINE_FIELDS(fields, fillImage, timerText, timerFormat);
}

void CountdownClockWidget::OnCreate() {
    _originalFillColor = fillImage->color;
    SecondsCountdown::OnCreate();
}

void CountdownClockWidget::ShowTimeLeft() {
    SecondsCountdown::ShowTimeLeft();
    // Follows the time on each update, while the text moves in whole seconds: 4 of 10 seconds left
    // fill 0.4. The check also keeps a duration of 0 from being a divisor.
    fillImage->SetFillAmount(TimeLeft() > 0 ? TimeLeft() / DurationInSeconds() : 0);
}

void CountdownClockWidget::ShowWarning(float pulse) {
    fillImage->color = Warned(_originalFillColor, pulse);
}

void CountdownTextWidget::Describe(engine::Fields<CountdownTextWidget>& fields) {
    fields.Base<SecondsCountdown>();
    ENGINE_FIELDS(fields, timerFormat, warningScale);
}

void CountdownTextWidget::OnCreate() {
    // Must come before the base call, which reads the text's colour.
    timerText = Owner().Get<engine::Text>();
    _originalScale = Owner().LocalScale();
    SecondsCountdown::OnCreate();
}

void CountdownTextWidget::ShowWarning(float pulse) {
    Owner().SetLocalScale(_originalScale * engine::Lerp(1.0f, warningScale, pulse));
}

void CountdownRealClockWidget::Describe(engine::Fields<CountdownRealClockWidget>& fields) {
    ENGINE_FIELDS(fields, fillImage, timerText);
}

void CountdownRealClockWidget::OnCreate() {
    // A countdown may have been started before creation, and must not be wiped.
    if (!_isCountdownActive) ResetCountdown();
}

void CountdownRealClockWidget::StartCountdown(engine::DateTime endTime, engine::TimeSpan period) {
    _endTime = endTime;
    _timePeriod = period;
    _isCountdownActive = true;
    _lastCountdownTimeSpan.reset();
}

void CountdownRealClockWidget::ResetCountdown() {
    timerText->text = "00:00";
    fillImage->SetFillAmount(0);
    _isCountdownActive = false;
}

void CountdownRealClockWidget::OnAfterFrame() {
    if (!_isCountdownActive) return;
    const engine::TimeSpan left = _endTime - engine::DateTime::Now();
    if (left.count() < 0) {
        // Reset before the event: the other way round, a countdown started by a listener would be
        // cleared at once.
        ResetCountdown();
        return OnCountdownFinished.Raise();
    }
    const auto minutes = std::chrono::floor<std::chrono::minutes>(left);
    // Text and fill are renewed when the whole minute changes, so the fill moves in steps.
    // StartCountdown clears the stored minute to force the first drawing.
    if (std::exchange(_lastCountdownTimeSpan, minutes) == minutes) return;
    // Stays full while more than a period is left: with a period of 60 minutes, 90 left gives 1
    // and 30 left gives 0.5. What is left is not negative here, so a period that exceeds it cannot
    // be 0.
    const double share = left < _timePeriod ? engine::TotalSeconds(left) / engine::TotalSeconds(_timePeriod) : 1;
    fillImage->SetFillAmount(static_cast<float>(share));
    // Hours and minutes, without whole days: 90 minutes show as 01:30, and 25 hours as 01:00.
    timerText->text = fmt::format("{:02}:{:02}", minutes.count() / 60 % 24, minutes.count() % 60);
}

void CountdownImageWidget::Describe(engine::Fields<CountdownImageWidget>& fields) {
    ENGINE_FIELDS(fields, numberSprites, finalSprite, scaleAnimationCurve, endScale, alphaAnimationCurve, endAlpha,
                  numberDuration, finalSpriteDuration);
}

void CountdownImageWidget::OnCreate() {
    image = Owner().Get<engine::Image>();
    if (!countdownStartTime) Hide();
}

void CountdownImageWidget::StartCountdown(bool waitForFinalSprite) {
    waitFinalSprite = waitForFinalSprite;
    hasRaisedFinished = false;
    countdownStartTime = Time::Now();
    Show();
}

void CountdownImageWidget::OnFrame() {
    if (!countdownStartTime) return;
    const float elapsed = Time::Now() - *countdownStartTime;
    const float afterNumbers = elapsed - numberDuration * numberSprites.size();
    if (afterNumbers < 0) {
        // A negative rest means there is at least one sprite, so the size less one does not wrap.
        // The minimum guards against a division that rounds up to the full count.
        const auto passed = std::min(static_cast<std::size_t>(elapsed / numberDuration), numberSprites.size() - 1);
        // The list is shown from its end to its start. With three sprites of one second, 1.25
        // seconds in shows index 1 at a progress of 0.25.
        ShowPicture(numberSprites[numberSprites.size() - 1 - passed], elapsed / numberDuration - passed);
    } else if (finalSprite && afterNumbers < finalSpriteDuration) {
        ShowPicture(finalSprite, afterNumbers / finalSpriteDuration);
        // Reached on each frame of the final sprite, hence the guard against a second event.
        if (!waitFinalSprite) RaiseFinishedOnce();
    } else {
        // Ended and hidden before the event, so that a listener can start anew.
        countdownStartTime.reset();
        Hide();
        RaiseFinishedOnce();
    }
}

void CountdownImageWidget::ShowPicture(const engine::Asset<engine::Sprite>& sprite, float progress) {
    image->sprite = sprite;
    // Follows the sprite, as pictures may differ in size.
    image->SetNativeSize();
    Owner().SetLocalScale(engine::Lerp(1.0f, endScale, scaleAnimationCurve.Evaluate(progress)));
    image->SetAlpha(engine::Lerp(1.0f, endAlpha, alphaAnimationCurve.Evaluate(progress)));
}

void CountdownImageWidget::RaiseFinishedOnce() {
    // The flag is set before the event, so a restart by a listener, which clears it, is not
    // overwritten.
    if (!std::exchange(hasRaisedFinished, true)) OnCountdownFinished.Raise();
}

}  // namespace Vornic::UI::Widgets
