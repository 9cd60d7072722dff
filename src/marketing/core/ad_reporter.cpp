/*
 * Listens to the ad manager's banner, interstitial and rewarded events and passes them on to
 * analytics, and some of them to attribution as well. Events whose arguments suit an analytics
 * method are bound to it directly; lambdas serve where arguments are dropped or a second report is
 * due. Failed shows go through methods of their own, which pick out missed opportunities, and
 * impressions of all three formats end in one kind of revenue report.
 */
#include "marketing/core/ad_reporter.h"

namespace Vornic::MarketingSDK::Core {
namespace {

using Ads::AdFailReason;
using Ads::AdInfo;
using Analytics::AnalyticsManager;

/// A player who keeps tapping an offer that has no ad misses one opportunity, not many.
constexpr float kRewardedMissedOpportunityGap = 5;

}  // namespace

// Only the two receivers of reports are kept, by reference, so both must outlive the subscriptions
// made here. The ad manager is needed just to subscribe.
AdReporter::AdReporter(Ads::AdManager& ads, AnalyticsManager& analyticsManager,
                       AppTracking::AppTrackingManager& appTrackingManager)
    : analytics(analyticsManager), appTracking(appTrackingManager) {
    FollowBanner(ads);
    FollowInterstitial(ads);
    FollowRewarded(ads);
}

void AdReporter::FollowBanner(Ads::AdManager& ads) {
    ads.OnBannerLoadRequested.Subscribe(&analytics, &AnalyticsManager::LogBannerAdLoadRequestedEvent);
    ads.OnBannerLoaded.Subscribe(&analytics, &AnalyticsManager::LogBannerAdLoadedEvent);
    // The unnamed last argument is the game screen, which the shown report leaves out.
    ads.OnBannerShowed.Subscribe(this, [this](Text platform, Text unit, Text) {
        analytics.LogBannerAdShownEvent(platform, unit);
        appTracking.TrackBannerImpressionEvent();
    });
    ads.OnBannerClicked.Subscribe(
        this, [this](Text platform, Text unit, Text) { analytics.LogBannerAdClickedEvent(platform, unit); });
    // Revenue is taken from the impression and not from the showing, because only the impression
    // events carry an AdInfo.
    ads.OnBannerImpression.Subscribe(this, [this](Text platform, Text unit, Text screen, const AdInfo& info) {
        analytics.LogBannerAdImpressionEvent(platform, unit, screen, info);
        TrackRevenue(platform, info);
    });
}

void AdReporter::FollowInterstitial(Ads::AdManager& ads) {
    ads.OnInterstitialLoadRequested.Subscribe(&analytics, &AnalyticsManager::LogInterstitialAdLoadRequestedEvent);
    ads.OnInterstitialLoaded.Subscribe(&analytics, &AnalyticsManager::LogInterstitialAdLoadedEvent);
    ads.OnInterstitialShowed.Subscribe(this, [this](Text platform, Text unit, Text, Text) {
        analytics.LogInterstitialAdShownEvent(platform, unit);
        appTracking.TrackInterstitialImpressionEvent();
    });
    ads.OnInterstitialClicked.Subscribe(this, [this](Text platform, Text unit, Text, Text) {
        analytics.LogInterstitialAdClickedEvent(platform, unit);
        appTracking.TrackInterstitialClickEvent();
    });
    ads.OnInterstitialShowFailed.Subscribe(this, &AdReporter::InterstitialShowFailed);
    ads.OnInterstitialImpression.Subscribe(
        this, [this](Text platform, Text unit, Text origin, Text screen, const AdInfo& info) {
            analytics.LogInterstitialAdImpressionEvent(platform, unit, origin, screen, info);
            TrackRevenue(platform, info);
        });
}

void AdReporter::FollowRewarded(Ads::AdManager& ads) {
    ads.OnRewardedLoadRequested.Subscribe(&analytics, &AnalyticsManager::LogRewardedAdLoadRequestedEvent);
    ads.OnRewardedLoaded.Subscribe(&analytics, &AnalyticsManager::LogRewardedAdLoadedEvent);
    ads.OnRewardedShowed.Subscribe(this, [this](Text platform, Text unit, Text origin, Text) {
        analytics.LogRewardedAdShownEvent(platform, unit, origin);
        appTracking.TrackRewardedImpressionEvent();
    });
    ads.OnRewardedRewardEarned.Subscribe(this, [this](Text platform, Text unit, Text origin, Text) {
        analytics.LogRewardedAdRewardEarnedEvent(platform, unit, origin);
    });
    ads.OnRewardedShowFailed.Subscribe(this, &AdReporter::RewardedShowFailed);
    ads.OnRewardedImpression.Subscribe(this,
                                       [this](Text platform, Text unit, Text origin, Text screen, const AdInfo& info) {
                                           analytics.LogRewardedAdImpressionEvent(platform, unit, origin, screen, info);
                                           TrackRevenue(platform, info);
                                       });
}

// An ad that was not ready yields two analytics reports, the missed opportunity and then the
// failed show; any other reason yields just the failure.
void AdReporter::InterstitialShowFailed(Text platform, Text unit, Text origin, Text screen, AdFailReason reason) {
    if (reason == AdFailReason::NotReady) {
        analytics.LogInterstitialMissedOpportunityEvent(platform, unit);
        appTracking.TrackInterstitialMissedOpportunityEvent();
    }
    analytics.LogInterstitialAdShowFailedEvent(platform, unit, origin, screen, reason);
}

void AdReporter::RewardedShowFailed(Text platform, Text unit, Text origin, Text screen, AdFailReason reason) {
    const float now = engine::Time::Now();
    // The time moves on only when a miss is counted, so steady tapping still counts one each time
    // the gap has passed. After a counted miss at 20 seconds, one at 23 is skipped and one at 25
    // is counted, and the next can count from 30.
    if (reason == AdFailReason::NotReady && now - _lastRewardedMissedOpportunityTime >= kRewardedMissedOpportunityGap) {
        _lastRewardedMissedOpportunityTime = now;
        analytics.LogRewardedMissedOpportunityEvent(platform, unit, origin);
        appTracking.TrackRewardedMissedOpportunityEvent();
    }
    // This stands outside the gap check, so a failed show is logged even when its missed
    // opportunity was not counted.
    analytics.LogRewardedAdShowFailedEvent(platform, unit, origin, screen, reason);
}

// Banner, interstitial and rewarded impressions all report here, told apart by the ad type, which
// goes along as text.
void AdReporter::TrackRevenue(Text platform, const AdInfo& info) {
    appTracking.TrackAdRevenueEvent({platform, info.Revenue, info.NetworkName, info.AdUnitID, info.Placement,
                                     std::string(engine::NameOf(info.adType))});
}

}  // namespace Vornic::MarketingSDK::Core
