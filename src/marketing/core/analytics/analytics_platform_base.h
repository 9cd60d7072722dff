#pragma once

#include <utility>

#include "marketing/core/analytics/ad_event_operations.h"
#include "marketing/core/platform_base.h"

namespace Vornic::MarketingSDK::Core::Analytics {

/// An analytics service. It gets reports only after it has started, and ignores the kinds that it does not override.
class AnalyticsPlatformBase : public PlatformBase, public AdEventOperations<AnalyticsPlatformBase> {
public:
    using Text = const std::string&;

    using PlatformBase::PlatformBase;

    virtual std::string UserId() const { return userId; }
    /// What `UserId` gives for a service that keeps no id of its own.
    void UserId(Text id) { userId = id; }
    std::pair<std::string, std::string> GetUserId() const { return {PlatformID(), UserId()}; }

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void PauseChanged(bool /*pause*/) {}
    virtual void SetUserId(Text /*userId*/) {}

    virtual void SetUserProperty(Text /*propertyName*/, Text /*value*/) {}
    virtual void LogGenericEvent(Text /*key*/) {}
    virtual void LogGenericEventWithValue(Text /*key*/, float /*value*/, const std::optional<Parameters>&) {}
    virtual void LogGenericEventWithParams(Text /*key*/, const Parameters&) {}
    virtual void LogLevelEvent(int /*levelProgressIndex*/, Text /*levelID*/, LevelStatus, std::optional<float> /*time*/,
                               const std::optional<Parameters>&) {}
    virtual void LogAdEvent(const AdReport&) {}

private:
    std::string userId;
};

}  // namespace Vornic::MarketingSDK::Core::Analytics
