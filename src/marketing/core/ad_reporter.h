#pragma once

#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/app_tracking/app_tracking_manager.h"

namespace Vornic::MarketingSDK::Core {

/// Turns the ad manager's events into reports to analytics and attribution.
class AdReporter : public engine::Tracked {
public:
    AdReporter(Ads::AdManager& ads, Analytics::AnalyticsManager& analyticsManager,
               AppTracking::AppTrackingManager& appTrackingManager);

private:
    template <class... Details, class... Members>
    void Follow(Ads::AdManager::AdEvent<Details...>& event, Ads::AdType type, Analytics::AdMoment moment,
                Members... detailMembers);
    void Report(const Analytics::AdReport& report);
    void ReportMissedOpportunity(Analytics::AdReport failure);
    void Attribute(const Analytics::AdReport& report);

    Analytics::AnalyticsManager& analytics;
    AppTracking::AppTrackingManager& appTracking;
    float _lastRewardedMissedOpportunityTime = 0;
};

}  // namespace Vornic::MarketingSDK::Core
