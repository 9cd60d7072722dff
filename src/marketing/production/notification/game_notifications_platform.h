#pragma once

#include "marketing/production/notification/pending_notification.h"

namespace Vornic::MarketingSDK::Production::Notification {

/// What the local notification platform needs of one kind of phone.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    engine::Event<const AndroidGameNotification&> NotificationReceived;

    /// An empty one in the default channel.
    virtual AndroidGameNotification CreateNotification() const = 0;
    /// Marks it as scheduled, and gives it an id unless it has one.
    virtual void ScheduleNotification(AndroidGameNotification& gameNotification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The one whose tap opened the application.
    virtual std::optional<AndroidGameNotification> GetLastNotification() const = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
    virtual void OpenNotificationSettings() = 0;
    /// Stops listening to the phone; nothing is heard from it afterwards.
    virtual void Dispose() {}
};

/// Android's notification centre. It is listened to for as long as this lives.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform, public engine::Tracked {
public:
    AndroidNotificationsPlatform(services::NotificationCenter& notificationCenter, std::string defaultChannelId);

    AndroidGameNotification CreateNotification() const override { return {{.channelId = DefaultChannelId}}; }
    void ScheduleNotification(AndroidGameNotification& gameNotification) override;
    void CancelNotification(int id) override { center.CancelScheduled(id); }
    void DismissNotification(int id) override { center.DismissDisplayed(id); }
    void CancelAllScheduledNotifications() override { center.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { center.DismissAllDisplayed(); }
    std::optional<AndroidGameNotification> GetLastNotification() const override;
    void OpenNotificationSettings() override { center.OpenSettings(); }
    void Dispose() override;

private:
    services::NotificationCenter& center;
    std::string DefaultChannelId;
};

}  // namespace Vornic::MarketingSDK::Production::Notification
