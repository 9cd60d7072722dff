/*
 * Ties push notifications to Firebase as one platform of the marketing SDK. The base class drives
 * it through the overrides, and one shared Firebase object stands behind them.
 */
#pragma once

#include "marketing/core/notification/notification_platforms.h"
#include "services/sdk/firebase_sdk.h"

namespace Vornic::MarketingSDK::Production::Notification {

/// Push messages through Firebase, where a channel is a topic.
class FirebaseRemoteNotificationPlatform final : public Core::Notification::RemoteNotificationPlatformBase {
public:
    FirebaseRemoteNotificationPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings, bool isEnabled);

    void Initialize(bool dataSharable) override;
    // Goes straight to Firebase, unlike the controller's method of the same name, which only
    // stores the flag.
    void DataSharableChanged(bool dataSharable) override { firebase.SetAnalyticsCollection(dataSharable); }
    void SubscribeNotificationChannels(
        const std::vector<Core::Notification::GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

private:
    void OnAuthorized() override;
    void OnUnauthorized() override;

    void FirebaseStarted();
    void StopListening();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const services::FirebaseSdk::Message& message);

    // Held by reference, not owned, so it must outlive this object.
    services::FirebaseSdk& firebase;
};

}  // namespace Vornic::MarketingSDK::Production::Notification
