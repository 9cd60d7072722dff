/*
 * Spells out the manager's ad operations one by one. Each packs its arguments into an `AdReport`
 * and passes it to `LogAdEvent`, which sends it to the started platforms and caches it for the
 * rest. They hold no state and check no argument, so an empty unit name goes through as it is.
 * What sets them apart is the pair of type and moment, and which optional fields they fill.
 */
#include "marketing/core/analytics/analytics_manager.h"

namespace Vornic::MarketingSDK::Core::Analytics {

using enum Ads::AdType;
using enum AdMoment;

void AnalyticsManager::LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    // The log's operation name is built from this pair, not from the method's name, so a wrong
    // moment here would also mislabel the line for a discarded record.
    LogAdEvent({Banner, LoadRequested, adPlatformID, adUnitID});
}

void AnalyticsManager::LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Banner, Loaded, adPlatformID, adUnitID});
}

void AnalyticsManager::LogBannerAdShownEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Banner, Shown, adPlatformID, adUnitID});
}

void AnalyticsManager::LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Banner, Clicked, adPlatformID, adUnitID});
}

void AnalyticsManager::LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text screen,
                                                  const Ads::AdInfo& info) {
    // The value before `screen` holds the place of the origin, which a banner does not have.
    LogAdEvent({Banner, Impression, adPlatformID, adUnitID, "", screen, {}, info});
}

void AnalyticsManager::LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Interstitial, LoadRequested, adPlatformID, adUnitID});
}

void AnalyticsManager::LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Interstitial, Loaded, adPlatformID, adUnitID});
}

void AnalyticsManager::LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Interstitial, Shown, adPlatformID, adUnitID});
}

void AnalyticsManager::LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                                        Ads::AdFailReason reason) {
    // The report ends at the reason, so `info` stays at its default.
    LogAdEvent({Interstitial, ShowFailed, adPlatformID, adUnitID, origin, screen, reason});
}

void AnalyticsManager::LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Interstitial, Clicked, adPlatformID, adUnitID});
}

void AnalyticsManager::LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID) {
    // For this moment the event name goes without "Ad": "InterstitialMissedOpportunity", as in
    // this method's name.
    LogAdEvent({Interstitial, MissedOpportunity, adPlatformID, adUnitID});
}

void AnalyticsManager::LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                                        const Ads::AdInfo& info) {
    // The log line shows only the unit, revenue and network; origin and screen reach the platforms
    // through the report alone.
    LogAdEvent({Interstitial, Impression, adPlatformID, adUnitID, origin, screen, {}, info});
}

void AnalyticsManager::LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    // This report and the loaded one are the two rewarded kinds for which `IsOfRewardedOffer` is
    // false.
    LogAdEvent({Rewarded, LoadRequested, adPlatformID, adUnitID});
}

void AnalyticsManager::LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    LogAdEvent({Rewarded, Loaded, adPlatformID, adUnitID});
}

void AnalyticsManager::LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin) {
    // Counts as part of an offer in `IsOfRewardedOffer`, and so names the origin that the load
    // reports leave out.
    LogAdEvent({Rewarded, Shown, adPlatformID, adUnitID, origin});
}

void AnalyticsManager::LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                                    Ads::AdFailReason reason) {
    LogAdEvent({Rewarded, ShowFailed, adPlatformID, adUnitID, origin, screen, reason});
}

void AnalyticsManager::LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin) {
    // The only operation here with the `RewardEarned` moment; the other ad types have no
    // counterpart.
    LogAdEvent({Rewarded, RewardEarned, adPlatformID, adUnitID, origin});
}

void AnalyticsManager::LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin) {
    LogAdEvent({Rewarded, MissedOpportunity, adPlatformID, adUnitID, origin});
}

void AnalyticsManager::LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                                    const Ads::AdInfo& info) {
    // `{}` stands for the fail reason, which comes before `info` in the struct.
    LogAdEvent({Rewarded, Impression, adPlatformID, adUnitID, origin, screen, {}, info});
}

}  // namespace Vornic::MarketingSDK::Core::Analytics
