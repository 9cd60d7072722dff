#pragma once

#include "marketing/core/analytics/analytics_platform_base.h"

namespace Vornic::MarketingSDK::Production::Analytics {

/// Passes levels, ad impressions and ad failures to the studio's own analytics client. The client starts itself, so
/// this counts as started from its creation, or never when the client is switched off.
class QuenfelAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    QuenfelAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    std::string UserId() const override { return userId; }
    void Initialize(bool) override {}
    void LogLevelEvent(int levelProgressIndex, Text levelID, Core::Analytics::LevelStatus status,
                       std::optional<float> time, const std::optional<Core::Analytics::Parameters>&) override;
    void LogAdEvent(const Core::Analytics::AdReport& report) override;

private:
    std::string userId;
};

}  // namespace Vornic::MarketingSDK::Production::Analytics
