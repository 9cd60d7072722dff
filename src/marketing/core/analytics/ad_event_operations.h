/*
 * Turns a call by name into an `AdReport` and hands it to the class that inherits the template.
 * That class gives itself as `Reports`, so one set of methods serves two receivers. In
 * `AnalyticsManager`, `LogAdEvent` sends the report to the started platforms and caches it for the
 * others; in `AnalyticsPlatformBase` it is virtual, so a call goes straight to the service's
 * override, with no cache between. The texts are copied into the report, so it does not depend on
 * the caller's strings.
 */
#pragma once

#include <string>

#include "marketing/core/analytics/analytics_report.h"

namespace Vornic::MarketingSDK::Core::Analytics {

/// The ad operations by name, for the manager and for every platform alike. Each comes to one `LogAdEvent` of
/// `Reports`, the form in which a platform gets them all: a platform overrides that once rather than each of these.
template <class Reports>
class AdEventOperations {
public:
    using Text = const std::string&;

    void LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
        // The braces fill `AdReport` by position: type, moment, platform, unit, origin, screen,
        // fail reason, info. A field moved in that struct would shift the values here, and the
        // compiler would not notice a swap of two texts.
        Report({Banner, LoadRequested, adPlatformID, adUnitID});
    }
    void LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID) { Report({Banner, Loaded, adPlatformID, adUnitID}); }
    void LogBannerAdShownEvent(Text adPlatformID, Text adUnitID) { Report({Banner, Shown, adPlatformID, adUnitID}); }
    void LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID) {
        Report({Banner, Clicked, adPlatformID, adUnitID});
    }
    void LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text screen, const Ads::AdInfo& info) {
        // A banner call has no origin, but its place must be filled, or `screen` would land in
        // `origin`.
        Report({Banner, Impression, adPlatformID, adUnitID, "", screen, {}, info});
    }

    void LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
        Report({Interstitial, LoadRequested, adPlatformID, adUnitID});
    }
    void LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID) {
        Report({Interstitial, Loaded, adPlatformID, adUnitID});
    }
    void LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID) {
        Report({Interstitial, Shown, adPlatformID, adUnitID});
    }
    void LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                          Ads::AdFailReason reason) {
        // The reason comes right after the screen, and `info` keeps its default, as a failed show
        // has no revenue to tell.
        Report({Interstitial, ShowFailed, adPlatformID, adUnitID, origin, screen, reason});
    }
    void LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID) {
        Report({Interstitial, Clicked, adPlatformID, adUnitID});
    }
    void LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID) {
        Report({Interstitial, MissedOpportunity, adPlatformID, adUnitID});
    }
    void LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                          const Ads::AdInfo& info) {
        // The `{}` takes the place of the fail reason so that `info` reaches its own field.
        Report({Interstitial, Impression, adPlatformID, adUnitID, origin, screen, {}, info});
    }

    void LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
        Report({Rewarded, LoadRequested, adPlatformID, adUnitID});
    }
    void LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID) {
        Report({Rewarded, Loaded, adPlatformID, adUnitID});
    }
    void LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin) {
        // Unlike the interstitial one, this report carries the origin, so a service can tell which
        // offer the player took.
        Report({Rewarded, Shown, adPlatformID, adUnitID, origin});
    }
    void LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                      Ads::AdFailReason reason) {
        Report({Rewarded, ShowFailed, adPlatformID, adUnitID, origin, screen, reason});
    }
    void LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin) {
        Report({Rewarded, RewardEarned, adPlatformID, adUnitID, origin});
    }
    void LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin) {
        Report({Rewarded, MissedOpportunity, adPlatformID, adUnitID, origin});
    }
    void LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                      const Ads::AdInfo& info) {
        Report({Rewarded, Impression, adPlatformID, adUnitID, origin, screen, {}, info});
    }

private:
    using enum Ads::AdType;
    using enum AdMoment;

    // The cast is valid only when `Reports` derives from `AdEventOperations<Reports>`; with
    // another class as the argument it would not give the real object. `LogAdEvent` must also be
    // accessible from here, so it has to stay public in both receivers.
    void Report(const AdReport& report) { static_cast<Reports&>(*this).LogAdEvent(report); }
};

}  // namespace Vornic::MarketingSDK::Core::Analytics
