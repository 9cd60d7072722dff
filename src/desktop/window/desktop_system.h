#pragma once

#include "engine/host/host.h"

// What a desktop has to offer in place of a phone's clock, motor and shell.
namespace desktop {

class SystemClock final : public engine::Clock {
public:
    double Seconds() const override;
    engine::DateTime UtcNow() const override;
    engine::TimeSpan UtcOffset() const override;
};

/// A desktop has nothing that shakes.
class NoHaptics final : public engine::Haptics {
public:
    void Play(engine::HapticType) override {}
    void PlayPattern(std::span<const int>, std::span<const int>) override {}
    void Stop() override {}
};

class SystemShell final : public engine::Shell {
public:
    /// Opens only http and https addresses: the system would run or show anything else it is given.
    void OpenWebPage(std::string_view url) override;
    /// There is no store to ask.
    bool RequestReview() override { return false; }
};

}  // namespace desktop
