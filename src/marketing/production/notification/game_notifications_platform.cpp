/*
 * Passes notifications between the SDK and Android's notification centre, wrapping each record
 * that comes back in the SDK's own type. Listening begins in the constructor and ends with
 * Dispose.
 */
#include "marketing/production/notification/game_notifications_platform.h"

namespace Vornic::MarketingSDK::Production::Notification {

AndroidNotificationsPlatform::AndroidNotificationsPlatform(services::NotificationCenter& notificationCenter,
                                                           std::string defaultChannelId)
    : center(notificationCenter), DefaultChannelId(std::move(defaultChannelId)) {
    center.onReceived.Subscribe(this, [this](const services::NotificationCenter::Notification& received) {
        // Only the centre's record comes back, without the fields added for the quiet hours, so a
        // listener must find its own entry by id.
        NotificationReceived.Raise(AndroidGameNotification{received});
    });
}

void AndroidNotificationsPlatform::ScheduleNotification(AndroidGameNotification& gameNotification) {
    // The centre takes its own record, which is what the quiet hours' fields are added to.
    gameNotification.id = center.Schedule(gameNotification);  // NOLINT(cppcoreguidelines-slicing)
    // The queue tests this flag, so that a notification is not handed over twice.
    gameNotification.Scheduled = true;
}

void AndroidNotificationsPlatform::Dispose() {
    center.onReceived.Unsubscribe(this);
}

std::optional<AndroidGameNotification> AndroidNotificationsPlatform::GetLastNotification() const {
    const auto opening = center.OpeningNotification();
    return opening ? std::optional(AndroidGameNotification{*opening}) : std::nullopt;
}

}  // namespace Vornic::MarketingSDK::Production::Notification
