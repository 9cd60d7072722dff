/*
 * Forwards local and push notification work to two platform objects and keeps the player's switch
 * in the preferences. The constructor creates the platforms and seeds the remote defaults from the
 * settings; Initialize then starts both and settles permission, which is read from the local
 * platform and passed on to the push one. SetRemoteValues later copies the remote values back into
 * the settings.
 */
#include "marketing/core/notification/notification_manager.h"

#include "engine/storage/preferences.h"
#include "marketing/core/platform_factory.h"
#include "marketing/core/remote_config/remote_configs.h"

namespace Vornic::MarketingSDK::Core::Notification {
namespace {

using Dummy::Notification::DummyLocalNotificationPlatform;
using Dummy::Notification::DummyRemoteNotificationPlatform;
using Remote = NotificationRemoteConfigs;

// A different key would lose the saved choice, and the constructor would fall back to its default
// of 1, which is on.
constexpr std::string_view kIsEnabledKey = "NotificationIsEnabledPrefsKey";

void SetRemoteDefaults(const NotificationPeriodTime& period) {
    Remote::NotificationEndTime = period.endHour;
    Remote::NotificationStartTime = period.startHour;
    // The cast drops the fraction, so 2.5 hours give a default of 2. SetRemoteValues compares with
    // the same cast: an unchanged 2 leaves the 2.5 in place, while a remote 4 replaces it.
    Remote::NotificationAddTime = static_cast<int>(period.addMaxHours);
    Remote::MaxDelayedNotificationCount = period.maxQueueCount;
}

}  // namespace

// The saved switch is read before the platforms are created, since both are built with it. Any
// saved value other than 1 counts as off.
NotificationManager::NotificationManager(engine::Component& monoHandler, Settings& sdkSettings)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::ConsentResult),
      _isEnabled(engine::Preferences::GetInt(kIsEnabledKey, 1) == 1),
      _localNotificationPlatform(CreatePlatform<LocalNotificationPlatformBase, DummyLocalNotificationPlatform>(
          settings.LocalNotificationPlatformTypeName, MonoHandler, settings, _isEnabled)),
      _remoteNotificationPlatform(CreatePlatform<RemoteNotificationPlatformBase, DummyRemoteNotificationPlatform>(
          settings.RemoteNotificationPlatformTypeName, MonoHandler, settings, _isEnabled)) {
    SetRemoteDefaults(settings.notificationPeriodTime);
    Local().OnLocalNotificationDelivered.Subscribe(
        this, [this](const NotificationInfo& info) { OnLocalNotificationDelivered.Raise(info); });
    Local().OnLocalNotificationExpired.Subscribe(
        this, [this](const NotificationInfo& info) { OnLocalNotificationExpired.Raise(info); });
    SDKLog::Info("Notification Manager created.");
}

// Both platforms start before permission is settled, because the answer may come at once and then
// calls Authorized() on the push platform.
void NotificationManager::Initialize(bool dataSharable, bool, engine::DateTime) {
    SDKLog::Info("Initializing Notification Manager.");
    Local().Initialize(dataSharable);
    _remoteNotificationPlatform->Initialize(dataSharable);
    if (settings.isAutoRequestNotificationPermission) {
        RequestPermission();
    } else {
        // Nobody is asked here, but permission granted earlier must still reach the push platform,
        // whose isAuthorized starts as false.
        AuthorizePushIfPermitted();
    }
}

// The answer's own fields are ignored and the status is read afresh. Listeners hear of every
// answer, even one that leaves the status as it was, and only after push has been authorized.
void NotificationManager::RequestPermission() {
    Local().RequestPermission([this](const AuthorizationRequest&) {
        AuthorizePushIfPermitted();
        OnPermissionChanged.Raise(PermissionStatus());
    });
}

void NotificationManager::AuthorizePushIfPermitted() {
    // Provisional and Ephemeral do not count as permission for push.
    if (PermissionStatus() == Notification::PermissionStatus::Authorized) _remoteNotificationPlatform->Authorized();
}

// Each platform holds its own copy of the switch, so both must be told as well as the preference
// saved.
void NotificationManager::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    engine::Preferences::SetInt(kIsEnabledKey, isEnabled ? 1 : 0);
    Local().OnIsEnabledChanged(isEnabled);
    _remoteNotificationPlatform->OnIsEnabledChanged(isEnabled);
}

int NotificationManager::SendNotification(const NotificationRequest& request, double seconds) {
    return SendNotification(request, engine::DateTime::Now() + engine::SpanFromSeconds(seconds));
}

int NotificationManager::SendNotification(const NotificationRequest& request, engine::DateTime deliveryTime) {
    return Local().SendNotification(request, deliveryTime);
}

void NotificationManager::SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) {
    Local().SubscribeNotificationChannels(channels);
}

void NotificationManager::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    Local().UnsubscribeNotificationChannels(channelIds);
}

void NotificationManager::SetRemoteValues() {
    NotificationPeriodTime& period = settings.notificationPeriodTime;
    period.endHour = *Remote::NotificationEndTime;
    period.startHour = *Remote::NotificationStartTime;
    period.maxQueueCount = *Remote::MaxDelayedNotificationCount;
    // The remote value counts whole hours: while it is still the default, the settings keep their fraction.
    if (*Remote::NotificationAddTime != static_cast<int>(period.addMaxHours)) {
        period.addMaxHours = static_cast<float>(*Remote::NotificationAddTime);
    }
}

void NotificationManager::OnDataSharableChanged(bool dataSharable) {
    // A platform that has not started yet is skipped, as its Initialize is given the value anyway.
    if (Local().IsInitialized()) Local().DataSharableChanged(dataSharable);
    if (_remoteNotificationPlatform->IsInitialized()) _remoteNotificationPlatform->DataSharableChanged(dataSharable);
}

void NotificationManager::Teardown() {
    Local().Teardown();
    _remoteNotificationPlatform->Teardown();
}

}  // namespace Vornic::MarketingSDK::Core::Notification
