#pragma once

#include <memory>

#include "marketing/core/notification/notification_platforms.h"
#include "marketing/core/settings.h"
#include "marketing/production/notification/game_notifications_platform.h"

namespace Vornic::MarketingSDK::Production::Notification {

/// Notifications through the phone's notification centre, kept out of the quiet hours. In a queueing mode they wait
/// here until the player leaves the game.
class MobileLocalNotificationPlatform final : public Core::Notification::LocalNotificationPlatformBase {
public:
    static constexpr std::string_view DefaultFilename = "notifications.bin";
    /// What falls due sooner than this after the player leaves is dropped.
    static constexpr std::chrono::seconds MinimumNotificationTime{2};

    MobileLocalNotificationPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings, bool isEnabled);

    engine::Event<const PendingNotification&> LocalNotificationDelivered, LocalNotificationExpired;

    void Initialize(bool dataSharable) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void FocusChanged(bool hasFocus) override;
    void Teardown() override;

    void RequestPermission(PermissionCallback answered) override;
    Core::Notification::PermissionStatus GetPermissionStatus() const override {
        return Core::Notification::PermissionStatus::Authorized;
    }
    void SubscribeNotificationChannels(
        const std::vector<Core::Notification::GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

    int SendNotification(const Core::Notification::NotificationRequest& request,
                         engine::DateTime deliveryTime) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllNotifications() override;
    void OpenNotificationSettings() override;
    std::optional<std::string> GetOpenedNotificationData() const override;

private:
    /// Shared, so that an entry outlives its being cancelled in the middle of a walk.
    using Entry = std::shared_ptr<PendingNotification>;

    bool HasMode(Core::OperatingMode flag) const;
    bool RequireStart(std::string_view tag = __builtin_FUNCTION()) const;

    engine::Routine Update();
    void OnNotificationReceived(const AndroidGameNotification& received);

    void OnForegrounding();
    void Restore(AndroidGameNotification stored);
    void SaveNotifications();
    void ScheduleQueue();
    std::vector<Entry> NumberBadges();

    Entry CheckAndSchedule(AndroidGameNotification notification);
    void Schedule(AndroidGameNotification& notification);
    bool CheckRestriction(AndroidGameNotification& notification);
    bool MakeRoomInQueue(const AndroidGameNotification& notification);
    void Cancel(const AndroidGameNotification& notification);
    int NewId() const;

    services::NotificationCenter& center;  ///< For the channels; all else goes through `Platform`.
    std::unique_ptr<IGameNotificationsPlatform> Platform;
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;
    std::vector<Entry> PendingNotifications;
    bool inForeground = true;
};

}  // namespace Vornic::MarketingSDK::Production::Notification
