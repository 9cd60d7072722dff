/*
 * Declares a listener that does its work through subscriptions made in its constructor, so
 * creating one is enough to start the reports. Each format has its own subscribing method, and the
 * remaining private methods run when the ad manager raises events.
 */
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
    using Text = const std::string&;

    void FollowBanner(Ads::AdManager& ads);
    void FollowInterstitial(Ads::AdManager& ads);
    void FollowRewarded(Ads::AdManager& ads);
    void InterstitialShowFailed(Text platform, Text unit, Text origin, Text screen, Ads::AdFailReason reason);
    void RewardedShowFailed(Text platform, Text unit, Text origin, Text screen, Ads::AdFailReason reason);
    void TrackRevenue(Text platform, const Ads::AdInfo& info);

    Analytics::AnalyticsManager& analytics;
    AppTracking::AppTrackingManager& appTracking;
    // Read from engine::Time::Now, and shared by all rewarded offers whatever their origin.
    float _lastRewardedMissedOpportunityTime = 0;
};

}  // namespace Vornic::MarketingSDK::Core
