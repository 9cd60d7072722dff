#pragma once

#include "engine/scene/component.h"

namespace Vornic::Utility::GenericUtilities {

/// Measures whether the device reaches a required frame rate, and remembers the verdict for that rate.
class DynamicSettings : public engine::Component {
public:
    enum class TestResult { None, Failed, Passed };
    using TestFinishedHandler = engine::Event<bool /*testPassed*/>;

    TestFinishedHandler OnTestFinished;

    /// Reports a stored verdict for this minimum at once. A test with no duration runs until StopTest.
    void Initialize(int minRequiredFPS, float testDuration);
    void StartTest();
    void StopTest();

    bool IsTestActive() const { return _isTestActive; }
    int MinRequiredFPS() const { return _minRequiredFPS; }
    float TestDuration() const { return _testDuration; }
    bool IsTestNotRequired() const;
    bool IsSelfFinishedTest() const;

    static TestResult SavedTestResult();
    static void SetSavedTestResult(TestResult result);
    static int SavedTestMinRequiredFPS();
    static void SetSavedTestMinRequiredFPS(int framesPerSecond);

private:
    void OnFrame() override;

    bool _isTestActive = false;
    int _minRequiredFPS = 0;
    float _testDuration = 0;
    float _testStartTime = 0;
    int _frameCountAvg = 0;
};

}  // namespace Vornic::Utility::GenericUtilities
