/*
 * Declares the Firebase platform. NamedEventPlatform shapes levels, ads and plain events, and this
 * class supplies the sending, the user's id and properties, and the reporting of ad revenue.
 */
#pragma once

#include "marketing/production/analytics/named_event_platform.h"
#include "services/sdk/firebase_sdk.h"

namespace Vornic::MarketingSDK::Production::Analytics {

class FirebaseAnalyticsPlatform final : public NamedEventPlatform {
public:
    FirebaseAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    /// The installation's id: empty until Firebase has given it, which may be after the start.
    std::string UserId() const override;
    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(Text userId) override { firebase.SetUserId(userId); }
    void SetUserProperty(Text propertyName, Text value) override { firebase.SetUserProperty(propertyName, value); }
    void LogGenericEventWithValue(Text key, float value, const std::optional<Parameters>& parameters) override;

private:
    // Unlike the Facebook platform, passes the list on without dropping repeated names.
    void Send(Text key, const Parameters& parameters) override {
        firebase.LogEvent(key, ToEventParameters(parameters));
    }
    // Reached from the inherited LogAdEvent, which hands over impressions and sends other ad
    // moments as named events.
    void LogAdImpression(const Core::Ads::AdInfo& info) override;
    // Runs as the controller's callback, not directly from Initialize.
    void FirebaseStarted();

    services::FirebaseSdk& firebase;
};

}  // namespace Vornic::MarketingSDK::Production::Analytics
