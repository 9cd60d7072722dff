/*
 * Declares a notification centre that keeps what is waiting and what was delivered in two maps
 * keyed by id.
 */
#pragma once

#include "services/local/stand_in.h"
#include "services/sdk/notification_center.h"

namespace services {

/// Delivers notifications by the host's clock for as long as the run lasts, and shows none.
class LocalNotificationCenter final : public NotificationCenter, public StandIn {
public:
    LocalNotificationCenter() : StandIn("The notification centre") {}

    // A notification leaves `scheduled` before it enters `displayed`, where it stays until
    // dismissed.
    std::map<int, Notification> scheduled, displayed;

    void RegisterChannel(const Channel& channel) override;
    void DeleteChannel(const std::string& channelId) override { Record("DeleteChannel {}", channelId); }
    int Schedule(Notification notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void DismissDisplayed(int id) override;
    void DismissAllDisplayed() override;
    void OpenSettings() override { Record("OpenSettings"); }
    std::optional<Notification> OpeningNotification() const override;

private:
    void WatchClock();
    void DeliverDue();

    int nextId = 1;
    // True while a clock callback is pending, which keeps repeated Schedule calls from starting a
    // second one.
    bool isWatchingClock = false;
};

}  // namespace services
