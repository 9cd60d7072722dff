#pragma once

#include <optional>
#include <string>

#include "engine/describe/forward.h"
#include "engine/time/date_time.h"

namespace Vornic::MarketingSDK::Core::Notification {

/// The quiet hours: notifications end at `endHour` and start again at `startHour`, both "HHmm" in local time.
struct NotificationPeriodTime {
    static void Describe(engine::Fields<NotificationPeriodTime>& fields);

    /// The time left of the quiet window; nothing outside it, or when an hour is malformed.
    std::optional<engine::TimeSpan> IsInsideRestrictTime(engine::DateTime deliveryTime) const;
    /// Whether it is now the time of day in which delayed notifications are delivered.
    bool IsInsideAddMaxHours() const;
    /// Whole seconds, less than `addMaxHours`.
    engine::TimeSpan GetAddRandomMinutes() const;

    std::string endHour = "0100";
    std::string startHour = "0800";
    float addMaxHours = 2;  ///< Delayed notifications are spread over this long after the window.
    int maxQueueCount = 3;  ///< How many may be delayed.
};

}  // namespace Vornic::MarketingSDK::Core::Notification
