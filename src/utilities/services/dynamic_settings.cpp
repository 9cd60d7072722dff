/*
 * Counts frames over a span of time and stores whether their average beat the required rate.
 * Initialize sets the minimum and the duration, StartTest resets the count and the clock, OnFrame
 * counts, and StopTest gives the verdict. A stored verdict for the same minimum makes StartTest do
 * nothing.
 */
#include "utilities/services/dynamic_settings.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

constexpr std::string_view kResultKey = "DynamicSettingsSavedTestResult";
constexpr std::string_view kMinimumKey = "DynamicSettingsSavedTestMinRequiredFPS";

}  // namespace

void DynamicSettings::Initialize(int minRequiredFPS, float testDuration) {
    _minRequiredFPS = minRequiredFPS;
    _testDuration = testDuration;
    // Raised inside this call, so a listener must be attached before Initialize to hear a stored
    // verdict.
    if (IsTestNotRequired()) OnTestFinished.Raise(SavedTestResult() == TestResult::Passed);
}

void DynamicSettings::StartTest() {
    if (IsTestNotRequired()) return;
    _frameCountAvg = 0;
    _testStartTime = engine::Time::Now();
    _isTestActive = true;
}

void DynamicSettings::StopTest() {
    // Clears the flag and tests its old value in one step, so a second stop neither stores nor
    // reports anything.
    if (!std::exchange(_isTestActive, false)) return;
    const float elapsed = engine::Time::Now() - _testStartTime;
    if (elapsed <= 0) return;  // nothing was measured, and a verdict would be kept for good

    const float average = static_cast<float>(_frameCountAvg) / elapsed;
    engine::Log::Info("AverageFPS:{}", engine::FloorToInt(average));
    // The average must exceed the minimum: 300 frames in 10 seconds make 30, which fails a minimum
    // of 30.
    const bool passed = average > static_cast<float>(_minRequiredFPS);
    SetSavedTestResult(passed ? TestResult::Passed : TestResult::Failed);
    // Stored along with the result and before the event, so listeners already find the new verdict
    // saved.
    SetSavedTestMinRequiredFPS(_minRequiredFPS);
    OnTestFinished.Raise(passed);
}

bool DynamicSettings::IsTestNotRequired() const {
    return _minRequiredFPS == SavedTestMinRequiredFPS() && SavedTestResult() != TestResult::None;
}

bool DynamicSettings::IsSelfFinishedTest() const {
    return _testDuration > 0 && !engine::Approximately(_testDuration, 0);
}

DynamicSettings::TestResult DynamicSettings::SavedTestResult() {
    // The verdict is kept as the enumerator's number, so reordering TestResult would change the
    // meaning of stored results.
    return static_cast<TestResult>(engine::Preferences::GetInt(kResultKey));
}

void DynamicSettings::SetSavedTestResult(TestResult result) {
    engine::Preferences::SetInt(kResultKey, static_cast<int>(result));
}

int DynamicSettings::SavedTestMinRequiredFPS() {
    return engine::Preferences::GetInt(kMinimumKey);
}

void DynamicSettings::SetSavedTestMinRequiredFPS(int framesPerSecond) {
    engine::Preferences::SetInt(kMinimumKey, framesPerSecond);
}

void DynamicSettings::OnFrame() {
    if (!_isTestActive) return;
    ++_frameCountAvg;
    // The frame that reaches the duration has already been counted.
    if (IsSelfFinishedTest() && engine::Time::Now() - _testStartTime >= _testDuration) StopTest();
}

}  // namespace Vornic::Utility::GenericUtilities
