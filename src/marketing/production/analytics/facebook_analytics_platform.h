/*
 * Declares the Facebook platform, which adds the SDK's start, consent and activation to the event
 * methods inherited from NamedEventPlatform.
 */
#pragma once

#include "marketing/production/analytics/named_event_platform.h"
#include "services/sdk/facebook_sdk.h"

namespace Vornic::MarketingSDK::Production::Analytics {

class FacebookAnalyticsPlatform final : public NamedEventPlatform {
public:
    FacebookAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    void Initialize(bool sharable) override;
    void DataSharableChanged(bool sharable) override;
    void PauseChanged(bool pause) override;
    void LogGenericEventWithValue(Text key, float value, const std::optional<Parameters>& parameters) override;

private:
    // The inherited event methods end here, after they have checked the parameters.
    void Send(Text key, const Parameters& parameters) override;
    void StartAnswered();

    services::FacebookSdk& facebook;
    // Holds the choice until the SDK has started and can take it.
    bool dataSharable = false;
};

}  // namespace Vornic::MarketingSDK::Production::Analytics
