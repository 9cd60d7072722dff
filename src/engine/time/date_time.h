#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan SpanFromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// A date and a time of day, as ticks since 0001-01-01. Comparing and subtracting ignore the kind.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    /// The ticks of the last moment of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// By the host's clock. These two and the conversions may be used from any thread while a run lasts.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime FromParts(const Parts& parts, Kind kind = Kind::Unspecified);
    static DateTime FromUnix(TimeSpan since1970);

    DateTime ToUtc() const;
    DateTime ToLocal() const;
    Parts ToParts() const;
    /// Midnight of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    TimeSpan SinceUnixEpoch() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.count(), kind}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.count(), kind}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace engine
