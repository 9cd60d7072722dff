/*
 * Holds scheduled notifications in a map and checks them against the clock in a callback that
 * renews itself while any remain. A due one moves from `scheduled` to `displayed` and is announced
 * through onReceived.
 */
#include "services/local/local_notification_center.h"

namespace services {

void LocalNotificationCenter::RegisterChannel(const Channel& channel) {
    Record("RegisterChannel {} importance={} visibility={}", channel.id, channel.importance,
           channel.lockScreenVisibility);
}

int LocalNotificationCenter::Schedule(Notification notification) {
    // A given id is kept and replaces whatever was scheduled under it; only a missing one draws on
    // the counter.
    if (!notification.id) notification.id = nextId++;
    const int id = *notification.id;
    Record("Schedule {} '{}'", id, notification.title);
    scheduled[id] = std::move(notification);
    WatchClock();
    return id;
}

void LocalNotificationCenter::WatchClock() {
    if (isWatchingClock || scheduled.empty()) return;
    isWatchingClock = true;
    Later([this] {
        // Lowered before delivery, so a handler that schedules again may restart the watch; the
        // call below then returns at once, leaving a single callback pending.
        isWatchingClock = false;
        DeliverDue();
        WatchClock();
    });
}

void LocalNotificationCenter::DeliverDue() {
    // Copied out first, because handlers may schedule or cancel and so change the map during the
    // loop.
    std::vector<Notification> due;
    for (const auto& [id, notification] : scheduled) {
        if (notification.fireTime <= engine::DateTime::Now()) due.push_back(notification);
    }
    for (const Notification& notification : due) {
        // If 1 and 2 are due and the handler of 1 cancels 2, the erase finds nothing and 2 is
        // skipped.
        if (scheduled.erase(*notification.id) == 0) continue;
        displayed[*notification.id] = notification;
        onReceived.Raise(notification);
    }
}

void LocalNotificationCenter::CancelScheduled(int id) {
    Record("CancelScheduled {}", id);
    scheduled.erase(id);
}

void LocalNotificationCenter::CancelAllScheduled() {
    Record("CancelAllScheduled");
    scheduled.clear();
}

void LocalNotificationCenter::DismissDisplayed(int id) {
    Record("DismissDisplayed {}", id);
    displayed.erase(id);
}

void LocalNotificationCenter::DismissAllDisplayed() {
    Record("DismissAllDisplayed");
    displayed.clear();
}

std::optional<NotificationCenter::Notification> LocalNotificationCenter::OpeningNotification() const {
    const std::optional<std::string>& data = LocalServices::Current().openingNotificationData;
    return data ? std::optional(Notification{.data = *data}) : std::nullopt;
}

}  // namespace services
