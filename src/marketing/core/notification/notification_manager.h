/*
 * Gives the game a single object for notifications, behind which a local and a push platform do
 * the work. Sending, cancelling, dismissing and permission go straight to the local platform,
 * whose delivery events are raised again here. The push platform is driven only from within,
 * through start, switch, data sharing, authorization and teardown.
 */
#pragma once

#include <memory>

#include "marketing/core/manager_base.h"
#include "marketing/core/notification/notification_platforms.h"

namespace Vornic::MarketingSDK::Core::Notification {

/// The entry to local and push notifications, with the player's switch and the system's permission.
class NotificationManager : public ManagerBase {
public:
    NotificationManager(engine::Component& monoHandler, Settings& sdkSettings);

    engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;
    engine::Event<const NotificationInfo&> OnLocalNotificationExpired;
    // Raised after each answer to a permission request. The type needs its namespace because the
    // method PermissionStatus() hides the plain name inside the class.
    engine::Event<Notification::PermissionStatus> OnPermissionChanged;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);
    Notification::PermissionStatus PermissionStatus() const { return Local().GetPermissionStatus(); }

    /// Both give the notification's id, or kNoNotification.
    int SendNotification(const NotificationRequest& request, double seconds);
    // Neither the switch nor the quiet hours are checked at this level; the request goes to the
    // local platform as it is.
    int SendNotification(const NotificationRequest& request, engine::DateTime deliveryTime);
    void CancelNotification(int id) { Local().CancelNotification(id); }
    void CancelAllNotification() { Local().CancelAllNotifications(); }
    void DismissNotification(int id) { Local().DismissNotification(id); }
    void DismissAllNotifications() { Local().DismissAllNotifications(); }
    void OpenNotificationSettings() { Local().OpenNotificationSettings(); }
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels);
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds);

    /// The data of the notification that opened the application, if one did.
    std::optional<std::string> GetOpenedNotificationData() const { return Local().GetOpenedNotificationData(); }
    // Tests for presence, not content: a notification that carried an empty string still counts.
    bool IsAppOpenedUsingNotification() const { return GetOpenedNotificationData().has_value(); }

    /// Takes the quiet hours from the remote values.
    void SetRemoteValues();

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;
    // Focus and pause go to the local platform alone, as the push base class has no such hooks.
    void FocusChanged(bool hasFocus) override { Local().FocusChanged(hasFocus); }
    void PauseChanged(bool pause) override { Local().PauseChanged(pause); }
    void Teardown() override;

private:
    void OnDataSharableChanged(bool dataSharable) override;

    // Const methods can use this because a const unique_ptr still gives a mutable object. The
    // pointer is not checked, so it must be set from construction on.
    LocalNotificationPlatformBase& Local() const { return *_localNotificationPlatform; }
    void RequestPermission();
    void AuthorizePushIfPermitted();

    // Must stay declared above the platforms: members are initialized in this order, and both
    // platforms are constructed from its value.
    bool _isEnabled;
    std::unique_ptr<LocalNotificationPlatformBase> _localNotificationPlatform;
    std::unique_ptr<RemoteNotificationPlatformBase> _remoteNotificationPlatform;
};

}  // namespace Vornic::MarketingSDK::Core::Notification
