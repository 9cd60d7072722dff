#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/time/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vornic::UI::Widgets {

/// Counts whole seconds of game time down, and pulses a warning towards the end.
class SecondsCountdown : public engine::Component {
public:
    /// Every look of the seconds; each widget offers its own share of them, under the same numbers.
    ENGINE_MEMBER_ENUM(TimerFormat, SecondMinDigit, SecondTwoDigit, SecondThreeDigit, MinuteMinDigitSecondTwoDigit,
                       MinuteTwoDigitSecondTwoDigit);

    static void Describe(engine::Fields<SecondsCountdown>& fields);

    engine::Event<> OnCountdownFinished;

    void StartCountdown(float seconds);
    bool IsCountdownActive() const { return _isCountdownActive; }
    float DurationInSeconds() const { return _durationInSeconds; }
    float TimeLeft() const { return _timeLeft; }
    float TimeLeftClamped() const { return std::max(_timeLeft, 0.0f); }

protected:
    void OnCreate() override;

    /// The text, or its fill too, takes the time that is left.
    virtual void ShowTimeLeft();
    /// `pulse` runs from 0, the usual look, to 1.
    virtual void ShowWarning(float pulse) = 0;
    engine::Color Warned(engine::Color usual, float pulse) const;
    /// The number of the widget's own `TimerFormat`.
    virtual int TimerFormatNumber() const = 0;

    engine::Ref<engine::Text> timerText;

private:
    void OnAfterFrame() override;

    bool useWarning = false;
    float warningDuration = 3;
    engine::Color warningColor = engine::kRed;

    bool _isCountdownActive = false;
    float _durationInSeconds = 0;
    float _timeLeft = 0;
    double _countdownFinishTime = 0;
    std::optional<int> _preFormatedTotalSeconds;
    engine::Color _originalTextColor;
};

/// A ring that empties around the seconds.
class CountdownClockWidget : public SecondsCountdown {
public:
    ENGINE_MEMBER_ENUM(TimerFormat, SecondMinDigit, SecondTwoDigit, SecondThreeDigit);

    static void Describe(engine::Fields<CountdownClockWidget>& fields);

private:
    void OnCreate() override;
    void ShowTimeLeft() override;
    void ShowWarning(float pulse) override;
    int TimerFormatNumber() const override { return static_cast<int>(timerFormat); }

    engine::Ref<engine::Image> fillImage;
    TimerFormat timerFormat = TimerFormat::SecondMinDigit;

    engine::Color _originalFillColor;
};

/// The time left as the text on its object, which swells with the warning.
class CountdownTextWidget : public SecondsCountdown {
public:
    static void Describe(engine::Fields<CountdownTextWidget>& fields);

private:
    void OnCreate() override;
    void ShowWarning(float pulse) override;
    int TimerFormatNumber() const override { return static_cast<int>(timerFormat); }

    TimerFormat timerFormat = TimerFormat::SecondMinDigit;
    float warningScale = 1.4f;

    engine::Vec3 _originalScale{1};
};

/// Hours and minutes until a local date and time.
class CountdownRealClockWidget : public engine::Component {
public:
    static void Describe(engine::Fields<CountdownRealClockWidget>& fields);

    engine::Event<> OnCountdownFinished;

    /// The ring is full when `period` is left.
    void StartCountdown(engine::DateTime endTime, engine::TimeSpan period);
    void ResetCountdown();
    bool IsCountdownActive() const { return _isCountdownActive; }
    engine::DateTime EndTime() const { return _endTime; }
    engine::TimeSpan TimePeriod() const { return _timePeriod; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> timerText;

    bool _isCountdownActive = false;
    engine::DateTime _endTime;
    engine::TimeSpan _timePeriod{};
    std::optional<std::chrono::minutes> _lastCountdownTimeSpan;
};

/// Shows number pictures from the last to the first and then a final one, each swelling and fading.
class CountdownImageWidget : public engine::Component {
public:
    static void Describe(engine::Fields<CountdownImageWidget>& fields);

    /// When the final picture comes, or when it has gone if that is waited for or there is none.
    engine::Event<> OnCountdownFinished;

    void StartCountdown(bool waitForFinalSprite);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowPicture(const engine::Asset<engine::Sprite>& sprite, float progress);
    void RaiseFinishedOnce();

    std::vector<engine::Asset<engine::Sprite>> numberSprites;
    engine::Asset<engine::Sprite> finalSprite;
    engine::Curve scaleAnimationCurve;
    float endScale = 1.5f;
    engine::Curve alphaAnimationCurve;
    float endAlpha = 0;
    float numberDuration = 0.75f;
    float finalSpriteDuration = 0.75f;

    engine::Ref<engine::Image> image;
    bool waitFinalSprite = false;
    bool hasRaisedFinished = false;
    std::optional<float> countdownStartTime;
};

}  // namespace Vornic::UI::Widgets
