#pragma once

#include "marketing/core/analytics/analytics_platform_base.h"
#include "services/sdk/event_parameters.h"

namespace Vornic::MarketingSDK::Production::Analytics {

using Core::Analytics::AdReport;
using Core::Analytics::LevelStatus;
using Core::Analytics::Parameters;

inline constexpr const char* kLevelEventName = "LevelEvent";

/// The four values that every service gets of a level, followed by the caller's own.
Parameters LevelParameters(int levelProgressIndex, const std::string& levelID, std::string_view statusName,
                           std::optional<float> time, const std::optional<Parameters>& more);
/// Numbers stay numbers, and all else becomes text. A parameter without a value is left out.
services::EventParameters ToEventParameters(const Parameters& parameters);
/// Of several with one name, the first is kept.
Parameters WithUniqueNames(const Parameters& parameters);
/// Logs an error for the platform when there are none.
bool RequireParameters(const Core::PlatformBase& platform, const Parameters& parameters,
                       std::string_view tag = __builtin_FUNCTION());

/// A service that has no events of its own for levels and ads, and so gets them as generic ones by the shared names.
class NamedEventPlatform : public Core::Analytics::AnalyticsPlatformBase {
public:
    using AnalyticsPlatformBase::AnalyticsPlatformBase;

    void LogGenericEvent(Text key) override;
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override;
    void LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status, std::optional<float> time,
                       const std::optional<Parameters>& parameters) override;
    void LogAdEvent(const AdReport& report) override;

private:
    virtual void Send(Text key, const Parameters& parameters) = 0;
    virtual void LogAdImpression(const Core::Ads::AdInfo&) {}
};

}  // namespace Vornic::MarketingSDK::Production::Analytics
