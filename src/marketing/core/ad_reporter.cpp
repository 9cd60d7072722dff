#include "marketing/core/ad_reporter.h"

namespace Vornic::MarketingSDK::Core {
namespace {

using Ads::AdType;
using Analytics::AdMoment;
using Analytics::AdReport;

/// A player who keeps tapping an offer that has no ad misses one opportunity, not many.
constexpr float kRewardedMissedOpportunityGap = 5;

}  // namespace

/// `detailMembers` say where in the report each of the event's further arguments goes.
template <class... Details, class... Members>
void AdReporter::Follow(Ads::AdManager::AdEvent<Details...>& event, AdType type, AdMoment moment,
                        Members... detailMembers) {
    event.Subscribe(this, [=, this](const std::string& platform, const std::string& unit, Details... details) {
        AdReport report{type, moment, platform, unit};
        ((report.*detailMembers = details), ...);
        Report(report);
    });
}

AdReporter::AdReporter(Ads::AdManager& ads, Analytics::AnalyticsManager& analyticsManager,
                       AppTracking::AppTrackingManager& appTrackingManager)
    : analytics(analyticsManager), appTracking(appTrackingManager) {
    using enum AdType;
    using enum AdMoment;
    constexpr auto origin = &AdReport::origin;
    constexpr auto screen = &AdReport::gameScreen;
    constexpr auto reason = &AdReport::failReason;
    constexpr auto info = &AdReport::info;

    Follow(ads.OnBannerLoadRequested, Banner, LoadRequested);
    Follow(ads.OnBannerLoaded, Banner, Loaded);
    Follow(ads.OnBannerShowed, Banner, Shown, screen);
    Follow(ads.OnBannerClicked, Banner, Clicked, screen);
    Follow(ads.OnBannerImpression, Banner, Impression, screen, info);

    Follow(ads.OnInterstitialLoadRequested, Interstitial, LoadRequested);
    Follow(ads.OnInterstitialLoaded, Interstitial, Loaded);
    Follow(ads.OnInterstitialShowed, Interstitial, Shown, origin, screen);
    Follow(ads.OnInterstitialClicked, Interstitial, Clicked, origin, screen);
    Follow(ads.OnInterstitialShowFailed, Interstitial, ShowFailed, origin, screen, reason);
    Follow(ads.OnInterstitialImpression, Interstitial, Impression, origin, screen, info);

    Follow(ads.OnRewardedLoadRequested, Rewarded, LoadRequested);
    Follow(ads.OnRewardedLoaded, Rewarded, Loaded);
    Follow(ads.OnRewardedShowed, Rewarded, Shown, origin, screen);
    Follow(ads.OnRewardedShowFailed, Rewarded, ShowFailed, origin, screen, reason);
    Follow(ads.OnRewardedRewardEarned, Rewarded, RewardEarned, origin, screen);
    Follow(ads.OnRewardedImpression, Rewarded, Impression, origin, screen, info);
}

void AdReporter::Report(const AdReport& report) {
    if (report.moment == AdMoment::ShowFailed && report.failReason == Ads::AdFailReason::NotReady) {
        ReportMissedOpportunity(report);
    }
    analytics.LogAdEvent(report);
    Attribute(report);
}

void AdReporter::ReportMissedOpportunity(AdReport failure) {
    if (failure.type == AdType::Rewarded) {
        if (engine::Time::Now() - _lastRewardedMissedOpportunityTime < kRewardedMissedOpportunityGap) return;
        _lastRewardedMissedOpportunityTime = engine::Time::Now();
    }
    failure.moment = AdMoment::MissedOpportunity;
    Report(failure);
}

void AdReporter::Attribute(const AdReport& report) {
    const auto is = [&report](AdType type, AdMoment moment) { return report.type == type && report.moment == moment; };
    if (is(AdType::Banner, AdMoment::Shown)) appTracking.TrackBannerImpressionEvent();
    if (is(AdType::Interstitial, AdMoment::Shown)) appTracking.TrackInterstitialImpressionEvent();
    if (is(AdType::Interstitial, AdMoment::Clicked)) appTracking.TrackInterstitialClickEvent();
    if (is(AdType::Interstitial, AdMoment::MissedOpportunity)) appTracking.TrackInterstitialMissedOpportunityEvent();
    if (is(AdType::Rewarded, AdMoment::Shown)) appTracking.TrackRewardedImpressionEvent();
    if (is(AdType::Rewarded, AdMoment::MissedOpportunity)) appTracking.TrackRewardedMissedOpportunityEvent();
    if (report.moment == AdMoment::Impression) {
        const Ads::AdInfo& info = report.info;
        appTracking.TrackAdRevenueEvent({report.adPlatformID, info.Revenue, info.NetworkName, info.AdUnitID,
                                         info.Placement, std::string(engine::NameOf(info.adType))});
    }
}

}  // namespace Vornic::MarketingSDK::Core
