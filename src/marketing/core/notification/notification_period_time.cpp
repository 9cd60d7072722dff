/*
 * Works out whether a time falls in the quiet hours and how far past them a delayed notification
 * may land. Hours are parsed from their text on each call, so changed settings take effect at
 * once.
 */
#include "marketing/core/notification/notification_period_time.h"

#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::Notification {
namespace {

using engine::TimeSpan;

constexpr float kSecondsPerHour = 3600;

/// From exactly the four digits "HHmm".
std::optional<TimeSpan> TimeOfDay(std::string_view text) {
    // Four digits ensure that both parses below succeed, so their results are used unchecked.
    if (text.size() != 4 || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    const std::chrono::hours hours(*Utilities::ParseNumber<int>(text.substr(0, 2)));
    const std::chrono::minutes minutes(*Utilities::ParseNumber<int>(text.substr(2)));
    // "2359" is the latest time accepted; "2400" and "0860" give nothing.
    if (hours >= std::chrono::days(1) || minutes >= std::chrono::hours(1)) return std::nullopt;
    return hours + minutes;
}

}  // namespace

void NotificationPeriodTime::Describe(engine::Fields<NotificationPeriodTime>& fields) {
    ENGINE_FIELDS(fields, endHour, startHour, addMaxHours, maxQueueCount);
}

std::optional<TimeSpan> NotificationPeriodTime::IsInsideRestrictTime(engine::DateTime deliveryTime) const {
    const std::optional<TimeSpan> end = TimeOfDay(endHour);
    const std::optional<TimeSpan> start = TimeOfDay(startHour);
    if (!end || !start) return std::nullopt;

    // Measured round the clock, so that a window may span midnight.
    const auto untilStart = [&](TimeSpan from) {
        // The added day keeps the difference from going negative: from 22:00 to "0800" is -14
        // hours, which becomes 10.
        return (*start - from + std::chrono::days(1)) % std::chrono::days(1);
    };
    const TimeSpan remaining = untilStart(deliveryTime.TimeOfDay());
    // For "0100" to "0800" the window is 7 hours long. At 02:00, 6 remain, so 6 hours are
    // returned; at 23:00, 9 remain, which is outside. At exactly 08:00 the result is zero, not
    // nothing.
    return remaining <= untilStart(*end) ? std::optional(remaining) : std::nullopt;
}

bool NotificationPeriodTime::IsInsideAddMaxHours() const {
    const std::optional<TimeSpan> start = TimeOfDay(startHour);
    const TimeSpan now = engine::DateTime::Now().TimeOfDay();
    return start && now >= *start && now <= *start + std::chrono::seconds(std::lround(addMaxHours * kSecondsPerHour));
}

TimeSpan NotificationPeriodTime::GetAddRandomMinutes() const {
    // Drawn in seconds so that a fraction of an hour counts: 1.5 gives a bound of 5400.
    return std::chrono::seconds(
        engine::Random().Range(0, static_cast<int>(std::lround(addMaxHours * kSecondsPerHour))));
}

}  // namespace Vornic::MarketingSDK::Core::Notification
