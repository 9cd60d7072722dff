/*
 * Runs banner, interstitial and rewarded ads through the MAX service and turns its events into the
 * base class's reports. The constructor subscribes to the events, Initialize starts the SDK, and
 * OnSdkInitialized passes on the consent before it reports the platform ready. Load and show calls
 * only begin the work: the outcome arrives later in a handler, which picks the base method by ad
 * format. An empty unit id stops a format's load and show calls before they reach the SDK.
 */
#include "marketing/production/ads/applovin_max_ad_platform.h"

#include <fmt/format.h>

#include "marketing/core/settings.h"
#include "marketing/core/utilities/text.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Ads {
namespace {

using Core::SDKLog;

// Gives the format's name for the middle of a log sentence, so Rewarded becomes "rewarded".
std::string InLog(services::MaxSdk::Format format) {
    return Core::Utilities::ToLower(engine::NameOf(format));
}

}  // namespace

// The base class is built first, so its settings can be read in this list. The key and unit ids
// are copied, and a later change in the settings does not reach them.
ApplovinMaxAdPlatform::ApplovinMaxAdPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : AdPlatformBase(monoHandler, sdkSettings, kPlatformID),
      max(services::Get<MaxSdk>()),
      MaxSdkKey(settings.sdkConfigs.ApplovinMaxSdkKey),
      BannerAdUnitID(settings.sdkConfigs.AppLovinAndroidBannerAdUnitId),
      InterstitialAdUnitID(settings.sdkConfigs.AppLovinAndroidInterstitialAdUnitId),
      RewardedAdUnitID(settings.sdkConfigs.AppLovinAndroidRewardedVideoAdUnitId) {
    // Subscribing here, before Initialize can run, means that no answer from the SDK's start is
    // missed.
    max.onInitialized.Subscribe(this, &ApplovinMaxAdPlatform::OnSdkInitialized);
    max.onLoaded.Subscribe(this, &ApplovinMaxAdPlatform::OnAdLoaded);
    max.onLoadFailed.Subscribe(this, &ApplovinMaxAdPlatform::OnAdLoadFailed);
    max.onDisplayed.Subscribe(this, &ApplovinMaxAdPlatform::OnAdDisplayed);
    max.onDisplayFailed.Subscribe(this, &ApplovinMaxAdPlatform::OnAdDisplayFailed);
    max.onHidden.Subscribe(this, &ApplovinMaxAdPlatform::OnAdHidden);
    max.onClicked.Subscribe(this, &ApplovinMaxAdPlatform::OnAdClicked);
    max.onRewardReceived.Subscribe(this, &ApplovinMaxAdPlatform::OnAdReceivedReward);
    max.onRevenuePaid.Subscribe(this, &ApplovinMaxAdPlatform::OnAdRevenuePaid);
}

void ApplovinMaxAdPlatform::Initialize(bool dataSharable) {
    // Kept before the key is checked and the SDK started, because OnSdkInitialized reads it when
    // the SDK answers.
    _dataSharable = dataSharable;
    if (MaxSdkKey.empty()) return SDKLog::Warning("Applovin Max, Max SDK key not set canceling initialization.");
    SDKLog::Info("Applovin Max, ad mediation initializing.");
    max.Initialize(MaxSdkKey);
}

// Passes a new choice on at once and also keeps it, so that a start still under way ends with the
// latest choice and not with the one given to Initialize.
void ApplovinMaxAdPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    max.SetHasUserConsent(dataSharable);
}

void ApplovinMaxAdPlatform::ShowDebugger() {
    SDKLog::Info("Applovin Max, showing mediation debugger.");
    max.ShowMediationDebugger();
}

void ApplovinMaxAdPlatform::LoadBanner() {
    if (BannerAdUnitID.empty()) return;
    SDKLog::Info("Applovin Max, loading banner ad.");
    // The two position enums are matched by enumerator name, not by number, so their order may
    // differ. A name that MAX does not have falls back to the bottom centre, and renaming an
    // enumerator on one side alone would send that position there too.
    const auto position = engine::EnumFromName<MaxSdk::BannerPosition>(engine::NameOf(settings.bannerPosition));
    max.CreateBanner(BannerAdUnitID, position.value_or(MaxSdk::BannerPosition::BottomCenter));
    max.SetBannerBackground(BannerAdUnitID, settings.BannerBackgroundColor);
    // Reported for the banner's first load; the result comes through OnAdLoaded or OnAdLoadFailed.
    BannerLoadRequested(BannerAdUnitID);
}

// Makes no check that a banner has loaded, unlike the full-screen formats.
void ApplovinMaxAdPlatform::ShowBanner() {
    if (BannerAdUnitID.empty()) return;
    SDKLog::Info("Applovin Max, showing banner ad.");
    BannerShowed(BannerAdUnitID);
    max.ShowBanner(BannerAdUnitID);
}

void ApplovinMaxAdPlatform::HideBanner() {
    if (BannerAdUnitID.empty()) return;
    SDKLog::Info("Applovin Max, hiding banner ad.");
    max.HideBanner(BannerAdUnitID);
}

void ApplovinMaxAdPlatform::LoadInterstitial() {
    if (InterstitialAdUnitID.empty()) return;
    SDKLog::Info("Applovin Max, loading interstitial ad.");
    max.Load(Format::Interstitial, InterstitialAdUnitID);
    InterstitialLoadRequested(InterstitialAdUnitID);
}

// Ends in one of three ways: no unit id is a failed show, an ad that is not ready is a missed
// opportunity, and a ready ad is shown. In the last case the result is reported later, by
// OnAdHidden or OnAdDisplayFailed.
void ApplovinMaxAdPlatform::ShowInterstitial() {
    if (InterstitialAdUnitID.empty()) return InterstitialShowFinished(InterstitialAdUnitID, false);
    if (!IsInterstitialAvailable()) {
        SDKLog::Info("Applovin Max, Interstitial ad will not be shown since it is not ready.");
        return InterstitialMissedOpportunity(InterstitialAdUnitID);
    }
    SDKLog::Info("Applovin Max, showing interstitial ad.");
    // Reported before the SDK is called, so the base class hears of the show ahead of any event
    // that the call brings about.
    InterstitialShowed(InterstitialAdUnitID);
    max.Show(Format::Interstitial, InterstitialAdUnitID);
}

void ApplovinMaxAdPlatform::LoadRewarded() {
    if (RewardedAdUnitID.empty()) return;
    SDKLog::Info("Applovin Max, loading rewarded ad.");
    max.Load(Format::Rewarded, RewardedAdUnitID);
    RewardedLoadRequested(RewardedAdUnitID);
}

// Takes the same three ways as ShowInterstitial. The two flags of RewardedShowFinished say whether
// the ad was shown and whether the reward was earned, so a missing unit id gives false for both.
void ApplovinMaxAdPlatform::ShowRewarded() {
    if (RewardedAdUnitID.empty()) return RewardedShowFinished(RewardedAdUnitID, false, false);
    if (!IsRewardedAvailable()) {
        SDKLog::Info("Applovin Max, Rewarded ad will not be shown since it is not ready.");
        return RewardedMissedOpportunity(RewardedAdUnitID);
    }
    SDKLog::Info("Applovin Max, showing rewarded ad.");
    RewardedShowed(RewardedAdUnitID);
    max.Show(Format::Rewarded, RewardedAdUnitID);
}

void ApplovinMaxAdPlatform::OnSdkInitialized(const MaxSdk::Configuration& configuration) {
    SDKLog::Info(fmt::format("Applovin Max, SDK initialized. Consent dialog state : {}",
                             engine::NameOf(configuration.consentDialogState)));
    // Consent has to be set before InitializeFinished, so that whatever follows the report of
    // readiness already runs under the player's choice.
    max.SetHasUserConsent(_dataSharable);
    SDKLog::Info(
        fmt::format("Applovin Max, user GDPR consent status set as {}", Core::Utilities::TruthText(_dataSharable)));
    InitializeFinished();
}

void ApplovinMaxAdPlatform::OnAdLoaded(Format format) {
    SDKLog::Info(fmt::format("Applovin Max, {} ad loaded.", InLog(format)));
    LoadFinished(format, true);
}

void ApplovinMaxAdPlatform::OnAdLoadFailed(Format format, const MaxSdk::Error& error) {
    SDKLog::Warning(fmt::format("Applovin Max, {} ad load failed with error code {} : {}", InLog(format), error.code,
                                error.message));
    LoadFinished(format, false);
}

// Joins both load results. The SDK's event names only a format, so the unit id reported is the
// configured one for that format.
void ApplovinMaxAdPlatform::LoadFinished(Format format, bool success) {
    switch (format) {
        case Format::Banner: return BannerLoadFinished(BannerAdUnitID, success);
        case Format::Interstitial: return InterstitialLoadFinished(InterstitialAdUnitID, success);
        case Format::Rewarded: return RewardedLoadFinished(RewardedAdUnitID, success);
    }
}

// Only logs: the show was already reported when it was asked for, and a second report here would
// count it twice.
void ApplovinMaxAdPlatform::OnAdDisplayed(Format format) {
    if (format == Format::Interstitial) SDKLog::Info("Applovin Max, interstitial ad displayed.");
    if (format == Format::Rewarded) SDKLog::Info("Applovin Max, rewarded displayed.");
}

// Closes a show that ShowInterstitial or ShowRewarded has already reported as begun. A banner's
// failure is passed over, since banners have no finished report.
void ApplovinMaxAdPlatform::OnAdDisplayFailed(Format format, const MaxSdk::Error& error) {
    const std::string cause = fmt::format("failed with error code {} : {}", error.code, error.message);
    if (format == Format::Interstitial) {
        SDKLog::Error("Applovin Max, interstitial ad display " + cause);
        InterstitialShowFinished(InterstitialAdUnitID, false);
    } else if (format == Format::Rewarded) {
        SDKLog::Error("Applovin Max, rewarded ad showing " + cause);
        RewardedShowFinished(RewardedAdUnitID, false, false);
    }
}

void ApplovinMaxAdPlatform::OnAdHidden(Format format) {
    if (format == Format::Interstitial) {
        SDKLog::Info("Applovin Max, interstitial ad hidden");
        InterstitialShowFinished(InterstitialAdUnitID, true);
    } else if (format == Format::Rewarded) {
        SDKLog::Info("Applovin Max, rewarded ad hidden.");
        // An ad that was shown but left before its reward gives true and then false. The flag is
        // read at this moment, so a reward has to be received before the ad is hidden to count
        // here.
        RewardedShowFinished(RewardedAdUnitID, true, IsRewardEarned);
    }
}

void ApplovinMaxAdPlatform::OnAdClicked(Format format) {
    SDKLog::Info(fmt::format("Applovin Max, {} ad clicked.", InLog(format)));
    switch (format) {
        case Format::Banner: return BannerClicked(BannerAdUnitID);
        case Format::Interstitial: return InterstitialClicked(InterstitialAdUnitID);
        case Format::Rewarded: return RewardedClicked(RewardedAdUnitID);
    }
}

// Has no format, as only rewarded ads give a reward. The show itself is finished later, in
// OnAdHidden.
void ApplovinMaxAdPlatform::OnAdReceivedReward() {
    SDKLog::Info("Applovin Max, rewarded ad received.");
    RewardEarned();
}

void ApplovinMaxAdPlatform::OnAdRevenuePaid(Format format, const MaxSdk::Ad& ad) {
    SDKLog::Info(fmt::format("Applovin Max, {} revenue paid event with revenue: {} network: {}", InLog(format),
                             ad.revenue, ad.networkName));
    using Core::Ads::AdType;
    // Builds the base class's record from the SDK's. The values are matched by position and
    // several neighbours are texts, so a swapped pair could compile unnoticed. The lambda holds
    // the ad by reference and is used only within this call.
    const auto infoOf = [&ad](AdType type) -> Core::Ads::AdInfo {
        return {ad.unit,      ad.format,     ad.networkName, ad.networkPlacement,
                ad.placement, ad.creativeId, ad.revenue,     ad.revenuePrecision,
                type};
    };
    switch (format) {
        // Impressions are reported on the revenue event, not on display, because only this event
        // brings the revenue and network. The unit id is the ad's own, not the configured one.
        case Format::Banner: return BannerImpression(ad.unit, infoOf(AdType::Banner));
        case Format::Interstitial: return InterstitialImpression(ad.unit, infoOf(AdType::Interstitial));
        case Format::Rewarded: return RewardedImpression(ad.unit, infoOf(AdType::Rewarded));
    }
}

}  // namespace Vornic::MarketingSDK::Production::Ads
