#pragma once

#include <functional>
#include <memory>

#include "marketing/core/ads/ad_platform_base.h"
#include "marketing/core/manager_base.h"

namespace Vornic::MarketingSDK::Core::Ads {

/// The game's way to advertisements. It keeps every format loaded and spaces the interstitials out.
class AdManager : public ManagerBase {
public:
    using Text = const std::string&;
    /// Every event begins with the platform's id and the ad unit.
    template <class... More>
    using AdEvent = engine::Event<Text, Text, More...>;

    AdManager(engine::Component& monoHandler, Settings& sdkSettings);

    AdEvent<> OnBannerLoadRequested, OnInterstitialLoadRequested, OnRewardedLoadRequested;
    AdEvent<> OnBannerLoaded, OnInterstitialLoaded, OnRewardedLoaded;
    AdEvent<Text /*error*/> OnBannerLoadFailed;  ///< Never raised: a failed banner load is ignored.
    // These go on with the game screen.
    AdEvent<Text> OnBannerShowed, OnBannerClicked;
    AdEvent<Text, const AdInfo&> OnBannerImpression;
    // These go on with the origin and the game screen.
    AdEvent<Text, Text> OnInterstitialShowed, OnInterstitialClicked;
    AdEvent<Text, Text> OnRewardedShowed, OnRewardedClicked, OnRewardedRewardEarned;
    AdEvent<Text, Text, AdFailReason> OnInterstitialShowFailed, OnRewardedShowFailed;
    AdEvent<Text, Text, const AdInfo&> OnInterstitialImpression, OnRewardedImpression;

    /// The callback runs exactly once: when the ad is over, or before this returns when none is shown.
    void ShowInterstitial(std::function<void()> completeCallback, Text adOrigin = "", Text gameScreen = "");
    void ShowRewarded(std::function<void(bool rewardEarned)> completeCallback, Text origin = "", Text gameScreen = "");
    bool IsInterstitialAvailable() const;
    bool IsRewardedAvailable() const { return adPlatform->IsRewardedAvailable(); }

    void LoadBanner();
    void ShowBanner(Text gameScreen = "");
    void HideBanner();
    float GetBannerHeight() const { return adPlatform->GetBannerHeight(); }

    bool BannerEnabled() const { return _bannerEnabled; }
    void EnableBanner();
    void DisableBanner();
    bool InterstitialEnabled() const { return _interstitialEnabled; }
    void EnableInterstitial();
    void DisableInterstitial() { _interstitialEnabled = false; }

    /// In unscaled seconds.
    float InterstitialCooldown() const { return interstitialCooldown; }
    float InterstitialCooldownLeft() const;
    bool IsInterstitialCooldownFinished() const;
    void SetInterstitialCooldown(float seconds);
    void ResetInterstitialCooldown();

    bool IsDummy() const;
    void ShowDebugger() { adPlatform->ShowDebugger(); }
    void SetUserId(Text userId) { adPlatform->SetUserId(userId); }

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;
    void PauseChanged(bool pause) override { adPlatform->PauseChanged(pause); }
    void DrawInterface() override { adPlatform->DrawInterface(); }

private:
    /// Where in the game an ad was asked for.
    struct Place {
        std::string origin;
        std::string gameScreen;
    };
    /// The state of the interstitial or of the rewarded ad.
    struct FullScreenAd {
        /// Counts a failed load, and gives the seconds until the next.
        float BackOff();
        void Begin(Place from, std::function<void(bool)> callback);
        /// Ends the open request, whose callback may make the next. Gives the place of the one that ended.
        Place Complete(bool rewardEarned);

        Place place;
        bool isShowing = false;
        std::function<void(bool rewardEarned)> completeCallback;
        int retryAttempt = 0;
    };

    void OnDataSharableChanged(bool dataSharable) override { adPlatform->DataSharableChanged(dataSharable); }

    void SubscribeToPlatform();
    template <class... Details, class... Context>
    void Relay(engine::Event<Text, Details...>& from, auto& to, const Context&... context);
    void LoadInterstitial();
    void LoadRewarded();
    engine::Routine LoadLater(float seconds, void (AdManager::*load)());

    void AdPlatform_OnInitializeFinished();
    void AdPlatform_OnBannerLoaded(Text unit, bool success);
    void AdPlatform_OnInterstitialLoaded(Text unit, bool success);
    void AdPlatform_OnInterstitialMissedOpportunity(Text unit);
    void AdPlatform_OnInterstitialClosed(Text unit, bool success);
    void AdPlatform_OnRewardedLoaded(Text unit, bool success);
    void AdPlatform_OnRewardedMissedOpportunity(Text unit);
    void AdPlatform_OnRewardedClosed(Text unit, bool success, bool rewardEarned);

    std::unique_ptr<AdPlatformBase> adPlatform;
    float interstitialCooldown = 30;
    float _interstitialLastShowTime = 0;
    bool _interstitialEnabled = true;
    bool _bannerEnabled = true;
    std::string _bannerGameScreen;
    FullScreenAd interstitial;
    FullScreenAd rewarded;
};

}  // namespace Vornic::MarketingSDK::Core::Ads
