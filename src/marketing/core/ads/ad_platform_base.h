/*
 * Sets the contract between one ad service and the code that listens to it. A platform class
 * overrides the load, show and hide calls, and reports back through the protected methods, which
 * raise the public events with the unit's name. A load is meant to run from a load request to a
 * loaded event with its success flag, and a show from a showed event to a close. Nothing here
 * enforces that order, so each platform class must keep it. The only state is the pair of flags
 * for the rewarded ad.
 */
#pragma once

#include "marketing/core/ads/ad_info.h"
#include "marketing/core/platform_base.h"

namespace Vornic::MarketingSDK::Core::Ads {

/// An ad service with one banner, one interstitial and one rewarded unit. Every show of the last two must end in
/// exactly one missed opportunity or close.
class AdPlatformBase : public PlatformBase {
public:
    ENGINE_MEMBER_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                       BottomCenter, BottomRight);
    using Unit = const std::string&;

    using PlatformBase::PlatformBase;

    // `Unit` is a reference, so a listener that needs the name after the call must copy it.
    engine::Event<Unit> OnBannerLoadRequest, OnInterstitialLoadRequest, OnRewardedLoadRequest;
    engine::Event<Unit, bool /*success*/> OnBannerLoaded, OnInterstitialLoaded, OnRewardedLoaded;
    // Banners have no such event, nor a closed one: they are shown and hidden without an outcome
    // to report.
    engine::Event<Unit> OnInterstitialMissedOpportunity, OnRewardedMissedOpportunity;
    engine::Event<Unit> OnBannerShowed, OnInterstitialShowed, OnRewardedShowed;
    engine::Event<Unit> OnBannerClicked, OnInterstitialClicked, OnRewardedClicked;
    // Apart from the showed events, since only an impression carries the `AdInfo` with what the ad
    // earned.
    engine::Event<Unit, const AdInfo&> OnBannerImpression, OnInterstitialImpression, OnRewardedImpression;
    engine::Event<Unit, bool /*success*/> OnInterstitialClosed;
    engine::Event<Unit, bool /*success*/, bool /*rewardEarned*/> OnRewardedClosed;

    static bool IsTablet();

    // Without a default, as are the load and show calls: a platform must supply them. The hooks
    // after this one do nothing unless overridden, so a service without such a feature can leave
    // them out.
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void PauseChanged(bool /*pause*/) {}
    virtual void DrawInterface() {}
    virtual void ShowDebugger() {}

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// In pixels from the bottom of the screen.
    virtual float GetBannerHeight() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

protected:
    static float BannerHeightOn(bool tablet);

    void BannerLoadRequested(Unit unit) { OnBannerLoadRequest.Raise(unit); }
    void BannerLoadFinished(Unit unit, bool success) { OnBannerLoaded.Raise(unit, success); }
    void BannerShowed(Unit unit) { OnBannerShowed.Raise(unit); }
    void BannerClicked(Unit unit) { OnBannerClicked.Raise(unit); }
    void BannerImpression(Unit unit, const AdInfo& info) { OnBannerImpression.Raise(unit, info); }

    void InterstitialLoadRequested(Unit unit) { OnInterstitialLoadRequest.Raise(unit); }
    void InterstitialLoadFinished(Unit unit, bool success) { OnInterstitialLoaded.Raise(unit, success); }
    void InterstitialMissedOpportunity(Unit unit) { OnInterstitialMissedOpportunity.Raise(unit); }
    void InterstitialShowed(Unit unit) { OnInterstitialShowed.Raise(unit); }
    void InterstitialClicked(Unit unit) { OnInterstitialClicked.Raise(unit); }
    // There is no event of its own for a failed show: it goes out as a close with `success` false,
    // which keeps to the rule of one ending for each show.
    void InterstitialShowFinished(Unit unit, bool success) { OnInterstitialClosed.Raise(unit, success); }
    void InterstitialImpression(Unit unit, const AdInfo& info) { OnInterstitialImpression.Raise(unit, info); }

    void RewardedLoadRequested(Unit unit) { OnRewardedLoadRequest.Raise(unit); }
    void RewardedLoadFinished(Unit unit, bool success) { OnRewardedLoaded.Raise(unit, success); }
    void RewardedMissedOpportunity(Unit unit) { OnRewardedMissedOpportunity.Raise(unit); }
    void RewardedShowed(Unit unit);
    void RewardedClicked(Unit unit) { OnRewardedClicked.Raise(unit); }
    void RewardedShowFinished(Unit unit, bool success, bool rewardEarned);
    void RewardedImpression(Unit unit, const AdInfo& info) { OnRewardedImpression.Raise(unit, info); }
    // Raises nothing. Listeners learn of the reward from the last argument of `OnRewardedClosed`,
    // so a platform must still pass it to `RewardedShowFinished`.
    void RewardEarned() { IsRewardEarned = true; }

    bool IsRewardedActive = false;  ///< A rewarded ad is on the screen.
    bool IsRewardEarned = false;
};

}  // namespace Vornic::MarketingSDK::Core::Ads
