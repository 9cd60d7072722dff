/*
 * Declares the MAX platform: public overrides that the SDK's users call, and private handlers that
 * the MAX service calls back. Both sides meet in the base class, whose report methods the handlers
 * use.
 */
#pragma once

#include "marketing/core/ads/ad_platform_base.h"
#include "services/sdk/max_sdk.h"

namespace Vornic::MarketingSDK::Production::Ads {

/// Ads through AppLovin MAX. A format without a unit id in the settings is never loaded, and fails to show.
class ApplovinMaxAdPlatform final : public Core::Ads::AdPlatformBase {
public:
    static constexpr const char* kPlatformID = "Applovin MAX";

    ApplovinMaxAdPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(const std::string& userId) override { max.SetUserId(userId); }
    void ShowDebugger() override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    // The height depends only on whether MAX takes the device for a tablet, so it can be asked
    // before a banner exists.
    float GetBannerHeight() const override { return BannerHeightOn(max.IsTablet()); }

    void LoadInterstitial() override;
    // Asks the SDK afresh at each call and keeps no state. An empty unit id is passed on as it is;
    // ShowInterstitial rules that out first.
    bool IsInterstitialAvailable() const override { return max.IsReady(Format::Interstitial, InterstitialAdUnitID); }
    void ShowInterstitial() override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return max.IsReady(Format::Rewarded, RewardedAdUnitID); }
    void ShowRewarded() override;

private:
    using MaxSdk = services::MaxSdk;
    using Format = MaxSdk::Format;

    void OnSdkInitialized(const MaxSdk::Configuration& configuration);
    void OnAdLoaded(Format format);
    void OnAdLoadFailed(Format format, const MaxSdk::Error& error);
    void OnAdDisplayed(Format format);
    void OnAdDisplayFailed(Format format, const MaxSdk::Error& error);
    void OnAdHidden(Format format);
    void OnAdClicked(Format format);
    void OnAdReceivedReward();
    void OnAdRevenuePaid(Format format, const MaxSdk::Ad& ad);
    // Shared ending of OnAdLoaded and OnAdLoadFailed.
    void LoadFinished(Format format, bool success);

    MaxSdk& max;
    const std::string MaxSdkKey, BannerAdUnitID, InterstitialAdUnitID, RewardedAdUnitID;
    // Latest consent choice, false until one is given.
    bool _dataSharable = false;
};

}  // namespace Vornic::MarketingSDK::Production::Ads
