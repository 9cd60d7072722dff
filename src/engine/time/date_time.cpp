/*
 * Converts between ticks, calendar parts, Unix time and seconds, taking the present and the local
 * offset from the host's clock. Calendar work goes through std::chrono, which counts from 1970, so
 * kUnixEpoch is added on the way in and taken off on the way out. ToUtc and ToLocal shift the
 * ticks and change the kind together.
 */
#include "engine/time/date_time.h"

#include <algorithm>

#include "engine/host/host.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr TimeSpan kUnixEpoch{621'355'968'000'000'000};

}  // namespace

TimeSpan SpanFromSeconds(double seconds) {
    // Far beyond any date, and small enough to be added to one.
    constexpr double kLongest = 4e11;
    // std::clamp lets NaN through, and rounding that to an integer is undefined. The limit is 4e18
    // ticks, which added to kMaxTicks gives about 7.2e18, still within an int64.
    if (std::isnan(seconds)) return {};
    return chrono::round<TimeSpan>(chrono::duration<double>(std::clamp(seconds, -kLongest, kLongest)));
}

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

DateTime DateTime::UtcNow() {
    return {RunHost().clock.UtcNow().ticks, Kind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::FromParts(const Parts& parts, Kind kind) {
    // A day past the month's end runs on: 31 April becomes 1 May. The month must be 1 to 12.
    const chrono::sys_days day = chrono::year(parts.year) / parts.month / parts.day;
    const TimeSpan time = chrono::hours(parts.hour) + chrono::minutes(parts.minute) + chrono::seconds(parts.second) +
                          chrono::milliseconds(parts.millisecond);
    return {(kUnixEpoch + day.time_since_epoch() + time).count(), kind};
}

DateTime DateTime::FromUnix(TimeSpan since1970) {
    return {(kUnixEpoch + since1970).count(), Kind::Utc};
}

DateTime DateTime::ToUtc() const {
    // An Unspecified time counts as local here, but as UTC in ToLocal.
    return kind == Kind::Utc ? *this : DateTime{ticks, Kind::Utc} - RunHost().clock.UtcOffset();
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + RunHost().clock.UtcOffset();
}

DateTime::Parts DateTime::ToParts() const {
    // Floor, not truncation, keeps times before 1970 on their own day: 18:00 on 31 December 1969
    // is -0.25 days and must give -1, not 0.
    const chrono::year_month_day date(chrono::sys_days(chrono::floor<chrono::days>(SinceUnixEpoch())));
    const chrono::hh_mm_ss time(chrono::floor<chrono::milliseconds>(TimeOfDay()));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks) - chrono::floor<chrono::days>(TimeSpan(ticks));
}

TimeSpan DateTime::SinceUnixEpoch() const {
    return TimeSpan(ticks) - kUnixEpoch;
}

}  // namespace engine
