#pragma once

#include <atomic>
#include <vector>

#include "engine/host/host.h"

namespace engine {

/// A host without a window, whose time passes only when it is told to. It keeps what the game asked of it.
class SteppedHost final : private Clock, private Screen, private Haptics, private Shell {
public:
    SteppedHost();

    Host AsHost(Display* display = nullptr) { return {*this, input, *this, *this, *this, device, display}; }

    void Advance(double seconds) { elapsed = elapsed + seconds; }
    /// Sets the time of day without any time passing.
    void SetUtcNow(DateTime now);
    void SetUtcOffset(TimeSpan offset) { utcOffset = offset; }

    InputQueue input;
    ConfiguredDevice device;
    Vec2 screenSize{540, 960};
    float density = 200;
    bool reviewAvailable = true;

    std::vector<HapticType> haptics;
    int hapticPatterns = 0;
    int hapticStops = 0;
    std::vector<std::string> openedPages;
    int reviewRequests = 0;

private:
    double Seconds() const override { return elapsed; }
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override { return utcOffset; }
    Vec2 Size() const override { return screenSize; }
    float Density() const override { return density; }
    void Play(HapticType type) override { haptics.push_back(type); }
    void PlayPattern(std::span<const int>, std::span<const int>) override { ++hapticPatterns; }
    void Stop() override { ++hapticStops; }
    void OpenWebPage(std::string_view url) override { openedPages.emplace_back(url); }
    bool RequestReview() override;

    std::atomic<double> elapsed = 0;
    std::atomic<std::int64_t> utcTicksAtZero;
    std::atomic<TimeSpan> utcOffset{};
};

}  // namespace engine
