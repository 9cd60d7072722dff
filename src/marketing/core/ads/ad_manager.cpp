/*
 * Stands between the game and one ad platform: it loads ads, shows them on request and raises the
 * platform's events again with the platform's id in front. Loading starts when the platform
 * reports that it has initialized. A request for a full-screen ad is opened with Begin and ended
 * by the platform's closed or missed-opportunity event through Complete, which runs the game's
 * callback. Closing starts the next load, and a failed interstitial or rewarded load is tried
 * again after a growing delay.
 */
#include "marketing/core/ads/ad_manager.h"

#include "engine/core/guard.h"
#include "marketing/core/platform_factory.h"

namespace Vornic::MarketingSDK::Core::Ads {
namespace {

using Dummy::Ads::DummyAdPlatform;

constexpr int kLongestBackOffExponent = 6;

}  // namespace

// The count rises before it is used, so failures in a row wait 2, 4, 8, 16, 32 and then 64
// seconds, and stay at 64. The cap also keeps the shift in range however long the failures go on.
// A successful load sets the count back to 0.
float AdManager::FullScreenAd::BackOff() {
    return static_cast<float>(1 << std::min(++retryAttempt, kLongestBackOffExponent));
}

void AdManager::FullScreenAd::Begin(Place from, std::function<void(bool)> callback) {
    place = std::move(from);
    completeCallback = std::move(callback);
    isShowing = true;
}

// The place is copied and isShowing cleared before the callback runs, because the callback may
// open a new request that overwrites both. Emptying completeCallback first means that it cannot
// run twice, and that a callback stored by such a new request is kept.
AdManager::Place AdManager::FullScreenAd::Complete(bool rewardEarned) {
    Place ended = place;
    isShowing = false;
    // A fault in the game's callback must not cost the reload that follows.
    if (const auto callback = std::exchange(completeCallback, nullptr)) {
        engine::Guarded(nullptr, [&] { callback(rewardEarned); });
    }
    return ended;
}

// The cooldown starts to run here, so with the default of 30 seconds the first interstitial has to
// wait too, unless the settings discard the cooldown.
AdManager::AdManager(engine::Component& monoHandler, Settings& sdkSettings)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::SDKInitialize, kOneFrame),
      adPlatform(CreatePlatform<AdPlatformBase, DummyAdPlatform>(settings.AdPlatformTypeName, MonoHandler, settings)) {
    SubscribeToPlatform();
    ResetInterstitialCooldown();
    SDKLog::Info("Ad Manager created.");
}

/// Raises `to` for each `from`, with the platform's id in front and the present `context` after the unit.
template <class... Details, class... Context>
void AdManager::Relay(engine::Event<Text, Details...>& from, auto& to, const Context&... context) {
    // The context is captured by reference and read when the event is raised, so it gives the
    // place of the present request. Whatever is passed as context must therefore live as long as
    // the subscription; a local copy would dangle.
    from.Subscribe(this, [this, &to, &context...](Text unit, Details... details) {
        to.Raise(adPlatform->PlatformID(), unit, context..., details...);
    });
}

void AdManager::SubscribeToPlatform() {
    AdPlatformBase& platform = *adPlatform;
    platform.OnInitializeFinished.Subscribe(this, &AdManager::AdPlatform_OnInitializeFinished);

    Relay(platform.OnBannerLoadRequest, OnBannerLoadRequested);
    Relay(platform.OnBannerShowed, OnBannerShowed, _bannerGameScreen);
    Relay(platform.OnBannerClicked, OnBannerClicked, _bannerGameScreen);
    Relay(platform.OnBannerImpression, OnBannerImpression, _bannerGameScreen);
    platform.OnBannerLoaded.Subscribe(this, &AdManager::AdPlatform_OnBannerLoaded);

    // An alias of the member, not a copy, as Relay holds on to references.
    const Place& between = interstitial.place;
    Relay(platform.OnInterstitialLoadRequest, OnInterstitialLoadRequested);
    Relay(platform.OnInterstitialShowed, OnInterstitialShowed, between.origin, between.gameScreen);
    Relay(platform.OnInterstitialClicked, OnInterstitialClicked, between.origin, between.gameScreen);
    Relay(platform.OnInterstitialImpression, OnInterstitialImpression, between.origin, between.gameScreen);
    platform.OnInterstitialLoaded.Subscribe(this, &AdManager::AdPlatform_OnInterstitialLoaded);
    platform.OnInterstitialMissedOpportunity.Subscribe(this, &AdManager::AdPlatform_OnInterstitialMissedOpportunity);
    platform.OnInterstitialClosed.Subscribe(this, &AdManager::AdPlatform_OnInterstitialClosed);

    const Place& offer = rewarded.place;
    Relay(platform.OnRewardedLoadRequest, OnRewardedLoadRequested);
    Relay(platform.OnRewardedShowed, OnRewardedShowed, offer.origin, offer.gameScreen);
    Relay(platform.OnRewardedClicked, OnRewardedClicked, offer.origin, offer.gameScreen);
    Relay(platform.OnRewardedImpression, OnRewardedImpression, offer.origin, offer.gameScreen);
    platform.OnRewardedLoaded.Subscribe(this, &AdManager::AdPlatform_OnRewardedLoaded);
    platform.OnRewardedMissedOpportunity.Subscribe(this, &AdManager::AdPlatform_OnRewardedMissedOpportunity);
    platform.OnRewardedClosed.Subscribe(this, &AdManager::AdPlatform_OnRewardedClosed);
}

bool AdManager::IsDummy() const {
    return dynamic_cast<const DummyAdPlatform*>(adPlatform.get()) != nullptr;
}

void AdManager::Initialize(bool dataSharable, bool, engine::DateTime) {
    SDKLog::Info("Initializing Ad Manager.");
    adPlatform->Initialize(dataSharable);
}

void AdManager::AdPlatform_OnInitializeFinished() {
    LoadBanner();
    LoadInterstitial();
    LoadRewarded();
}

engine::Routine AdManager::LoadLater(float seconds, void (AdManager::*load)()) {
    co_await engine::Seconds(seconds);
    (this->*load)();
}

// The banner.

void AdManager::LoadBanner() {
    if (!_bannerEnabled) return;
    SDKLog::Info("Loading banner ad.");
    adPlatform->LoadBanner();
}

void AdManager::AdPlatform_OnBannerLoaded(Text unit, bool success) {
    if (!success) return;
    OnBannerLoaded.Raise(adPlatform->PlatformID(), unit);
    if (settings.IsAutoShowBanner) ShowBanner();
}

void AdManager::ShowBanner(Text gameScreen) {
    if (!_bannerEnabled) return;
    SDKLog::Info("Showing banner ad.");
    _bannerGameScreen = gameScreen;
    adPlatform->ShowBanner();
}

void AdManager::HideBanner() {
    SDKLog::Info("Hiding banner ad.");
    adPlatform->HideBanner();
}

void AdManager::EnableBanner() {
    // The flag must be set first, since LoadBanner does nothing while it is off.
    _bannerEnabled = true;
    LoadBanner();
}

void AdManager::DisableBanner() {
    _bannerEnabled = false;
    HideBanner();
}

// The interstitial.

void AdManager::EnableInterstitial() {
    _interstitialEnabled = true;
    LoadInterstitial();
}

void AdManager::LoadInterstitial() {
    if (!_interstitialEnabled) return;
    SDKLog::Info("Loading interstitial ad.");
    adPlatform->LoadInterstitial();
}

void AdManager::AdPlatform_OnInterstitialLoaded(Text unit, bool success) {
    if (success) {
        interstitial.retryAttempt = 0;
        OnInterstitialLoaded.Raise(adPlatform->PlatformID(), unit);
        return;
    }
    // BackOff has to come before the message, which prints the count that it raises.
    const float delay = interstitial.BackOff();
    SDKLog::Warning(fmt::format("Retrying interstitial load in {} seconds. Retry attempt no {}.", delay,
                                interstitial.retryAttempt));
    // LoadInterstitial checks the enabled flag again after the wait, so disabling interstitials in
    // the meantime ends the retries.
    MonoHandler.StartRoutine(LoadLater(delay, &AdManager::LoadInterstitial));
}

// With a cooldown of 30 and a last show at 100, the time 112 gives 30 - 12 = 18 seconds left. The
// result turns negative once the cooldown is over.
float AdManager::InterstitialCooldownLeft() const {
    return interstitialCooldown - (engine::Time::UnscaledNow() - _interstitialLastShowTime);
}

bool AdManager::IsInterstitialCooldownFinished() const {
    return settings.DiscardInterstitialCooldown || InterstitialCooldownLeft() <= 0;
}

// A negative value is refused and the old one stays; zero is allowed. A new value also applies to
// a cooldown that is already running, because the time left is worked out from it on each call.
void AdManager::SetInterstitialCooldown(float seconds) {
    if (seconds < 0) {
        SDKLog::Error(fmt::format("Interstitial cooldown tried to be set as {} but must be >= 0.", seconds));
        return;
    }
    interstitialCooldown = seconds;
    SDKLog::Info(fmt::format("Interstitial cooldown set to {}", seconds));
}

void AdManager::ResetInterstitialCooldown() {
    _interstitialLastShowTime = engine::Time::UnscaledNow();
}

bool AdManager::IsInterstitialAvailable() const {
    return _interstitialEnabled && IsInterstitialCooldownFinished() && adPlatform->IsInterstitialAvailable();
}

void AdManager::ShowInterstitial(std::function<void()> completeCallback, Text adOrigin, Text gameScreen) {
    // The default argument lets the same wrapper serve the early returns below and the stored
    // callback, which is called with a bool. An empty callback is accepted.
    const auto complete = [callback = std::move(completeCallback)](bool /*rewardEarned*/ = false) {
        if (callback) callback();
    };
    if (!_interstitialEnabled || interstitial.isShowing) return complete();
    if (!IsInterstitialCooldownFinished()) {
        SDKLog::Info(
            fmt::format("Interstitial cooldown not finished. {} seconds remaining.", InterstitialCooldownLeft()));
        return complete();
    }
    SDKLog::Info("Showing interstitial ad.");
    // The request is opened before the platform is asked, so that an answer given during the call
    // already finds its place and callback.
    interstitial.Begin({adOrigin, gameScreen}, complete);
    adPlatform->ShowInterstitial();
}

void AdManager::AdPlatform_OnInterstitialMissedOpportunity(Text unit) {
    const auto [origin, gameScreen] = interstitial.Complete(false);
    OnInterstitialShowFailed.Raise(adPlatform->PlatformID(), unit, origin, gameScreen, AdFailReason::NotReady);
}

void AdManager::AdPlatform_OnInterstitialClosed(Text unit, bool success) {
    // Restarted before the callback runs, so a callback that asks for another interstitial at once
    // meets the fresh cooldown. This also happens when the ad failed to display.
    ResetInterstitialCooldown();
    const auto [origin, gameScreen] = interstitial.Complete(false);
    if (!success) {
        OnInterstitialShowFailed.Raise(adPlatform->PlatformID(), unit, origin, gameScreen, AdFailReason::DisplayFailed);
    }
    LoadInterstitial();
}

// The rewarded ad.

void AdManager::LoadRewarded() {
    SDKLog::Info("Loading rewarded ad.");
    adPlatform->LoadRewarded();
}

void AdManager::AdPlatform_OnRewardedLoaded(Text unit, bool success) {
    if (success) {
        rewarded.retryAttempt = 0;
        OnRewardedLoaded.Raise(adPlatform->PlatformID(), unit);
    } else {
        MonoHandler.StartRoutine(LoadLater(rewarded.BackOff(), &AdManager::LoadRewarded));
    }
}

void AdManager::ShowRewarded(std::function<void(bool)> completeCallback, Text origin, Text gameScreen) {
    // A second request is turned down with false at once, and the open one keeps its place and
    // callback.
    if (rewarded.isShowing) {
        if (completeCallback) completeCallback(false);
        return;
    }
    SDKLog::Info("Showing rewarded ad.");
    rewarded.Begin({origin, gameScreen}, std::move(completeCallback));
    adPlatform->ShowRewarded();
}

void AdManager::AdPlatform_OnRewardedMissedOpportunity(Text unit) {
    if (settings.ShowInfoForUnavailableRewarded) ShowUserMessage("No ads available yet");
    const auto [origin, gameScreen] = rewarded.Complete(false);
    // Uses the place that Complete returned, since the callback may already have put a new one
    // into rewarded.
    OnRewardedShowFailed.Raise(adPlatform->PlatformID(), unit, origin, gameScreen, AdFailReason::NotReady);
}

void AdManager::AdPlatform_OnRewardedClosed(Text unit, bool success, bool rewardEarned) {
    const auto [origin, gameScreen] = rewarded.Complete(rewardEarned);
    if (!success) {
        OnRewardedShowFailed.Raise(adPlatform->PlatformID(), unit, origin, gameScreen, AdFailReason::DisplayFailed);
    } else if (rewardEarned) {
        // An earned reward also holds back the next interstitial; an ad closed without a reward
        // leaves that cooldown as it was.
        ResetInterstitialCooldown();
        OnRewardedRewardEarned.Raise(adPlatform->PlatformID(), unit, origin, gameScreen);
    }
    LoadRewarded();
}

}  // namespace Vornic::MarketingSDK::Core::Ads
