/*
 * Declares the GameAnalytics platform. It builds directly on the analytics base, not on
 * NamedEventPlatform, since levels and ads have event kinds of their own here; it shares only that
 * header's parameter helpers.
 */
#pragma once

#include "marketing/production/analytics/named_event_platform.h"
#include "services/sdk/game_analytics_sdk.h"

namespace Vornic::MarketingSDK::Production::Analytics {

/// Sends levels as progression events, ads as ad events, and all else as design events.
class GameAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    GameAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    void Initialize(bool dataSharable) override;
    // Goes straight to the service, with no copy kept and no check that it has started.
    void DataSharableChanged(bool dataSharable) override { service.SetEventSubmission(dataSharable); }
    void SetUserId(Text userId) override { service.SetCustomId(userId); }

    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const std::optional<Parameters>& parameters) override;
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override;
    void LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status, std::optional<float> time,
                       const std::optional<Parameters>& parameters) override;
    void LogAdEvent(const AdReport& report) override;

private:
    // Has to be called before the service starts.
    void SetBuildVersion(Text version);
    // Started on MonoHandler, which carries the routine over to the next frame.
    engine::Routine FinishInitializeNextFrame();

    services::GameAnalyticsSdk& service;
};

}  // namespace Vornic::MarketingSDK::Production::Analytics
