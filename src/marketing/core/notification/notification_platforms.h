#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/time/date_time.h"
#include "marketing/core/platform_base.h"

namespace Vornic::MarketingSDK::Core::Notification {

ENGINE_ENUM(PermissionStatus, NotDetermined, Denied, Authorized, Provisional, Ephemeral);

/// The id of a notification that was not sent.
inline constexpr int kNoNotification = -1;

/// A notification to send.
struct NotificationRequest {
    std::string title;
    std::string body;
    std::string data;
    int priority = 0;  ///< Below 0 it is dropped rather than delayed past the quiet hours.
    std::optional<int> badgeNumber;
    bool reschedule = false;  ///< Whether it outlives the player's return to the game.
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
};

/// A notification that was delivered or has expired.
struct NotificationInfo {
    bool Reschedule = false;
    std::optional<int> Id;
    std::string Title, Body, Subtitle, Data, Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    std::optional<engine::DateTime> DeliveryTime;
    bool Scheduled = false;
    std::string SmallIcon, LargeIcon;
};

struct AuthorizationRequest {
    bool IsFinished = false;
    bool Granted = false;
    std::string Error;
    std::string DeviceToken;
};

struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id, Name, Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

/// What the local and the push platform share.
class NotificationPlatformBase : public PlatformBase {
public:
    NotificationPlatformBase(engine::Component& monoHandler, Settings& sdkSettings, bool isEnabled, std::string id)
        : PlatformBase(monoHandler, sdkSettings, std::move(id)), IsEnabled(isEnabled) {}

    virtual void Initialize(bool dataSharable) = 0;
    virtual void OnIsEnabledChanged(bool isEnabled) { IsEnabled = isEnabled; }
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void Teardown() {}
    virtual void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>&) {}
    virtual void UnsubscribeNotificationChannels(const std::vector<std::string>& /*channelIds*/) {}

protected:
    bool IsEnabled;
};

/// Notifications that the device shows at a set time.
class LocalNotificationPlatformBase : public NotificationPlatformBase {
public:
    using PermissionCallback = std::function<void(const AuthorizationRequest&)>;

    using NotificationPlatformBase::NotificationPlatformBase;

    engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;
    engine::Event<const NotificationInfo&> OnLocalNotificationExpired;

    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void PauseChanged(bool /*pause*/) {}
    /// Answers at once or later.
    virtual void RequestPermission(PermissionCallback answered) = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;

    /// Gives its id, or kNoNotification.
    virtual int SendNotification(const NotificationRequest& request, engine::DateTime deliveryTime) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;
    virtual void OpenNotificationSettings() = 0;
    virtual std::optional<std::string> GetOpenedNotificationData() const = 0;
};

/// Push messages.
class RemoteNotificationPlatformBase : public NotificationPlatformBase {
public:
    using NotificationPlatformBase::NotificationPlatformBase;

    const std::string& RegistrationToken() const { return registrationToken; }
    void SetRegistrationToken(std::string token) { registrationToken = std::move(token); }
    /// The class of the phone's activity that opens the game from a push message; empty for the default.
    const std::string& AndroidCustomActivity() const { return androidCustomActivity; }
    void SetAndroidCustomActivity(std::string activity) { androidCustomActivity = std::move(activity); }
    bool IsAuthorized() const { return isAuthorized; }
    void Authorized();
    void Unauthorized();

protected:
    virtual void OnAuthorized() {}
    virtual void OnUnauthorized() {}

private:
    std::string registrationToken;
    std::string androidCustomActivity;
    bool isAuthorized = false;
};

}  // namespace Vornic::MarketingSDK::Core::Notification
