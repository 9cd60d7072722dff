#include "marketing/core/dummy/dummy_platforms.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "marketing/core/ui/dummy_ads.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Dummy {

using Core::SDKLog;

namespace Ads {
namespace {

constexpr const char* kBannerUnit = "DummyBanner";
constexpr const char* kFullScreenUnit = "DummyInterstitial";
constexpr float kBannerViewHeight = 150;

// An unset prefab gives an empty reference, and the show methods test for that. A created view is
// kept across scene loads, because the platform goes on using it.
template <class View>
engine::Ref<View> CreateView(const engine::Template<View>& prefab) {
    if (!prefab) return nullptr;
    View& view = prefab.Instantiate();
    engine::Scene::KeepAcrossLoads(view.Owner());
    return view;
}

}  // namespace

// When the settings do not ask for placeholders, the three references stay empty and shown ads
// finish at once. The views are made before readiness is reported, so an ad shown in response
// already has its view.
void DummyAdPlatform::Initialize(bool) {
    if (settings.ShowDummyAds) {
        dummyBannerAd = CreateView(settings.DummyBannerAdPrefab);
        dummyInterstitialAd = CreateView(settings.DummyInterstitialAdPrefab);
        dummyRewardedAd = CreateView(settings.DummyRewardedAdPrefab);
    }
    InitializeFinished();
}

// Reports the banner as shown with or without a placeholder view.
void DummyAdPlatform::ShowBanner() {
    BannerShowed(kBannerUnit);
    if (dummyBannerAd) dummyBannerAd->ShowAd(kBannerViewHeight);
}

void DummyAdPlatform::HideBanner() {
    if (dummyBannerAd) dummyBannerAd->HideAd();
}

void DummyAdPlatform::LoadInterstitial() {
    InterstitialLoadFinished(kFullScreenUnit, true);
}

void DummyAdPlatform::ShowInterstitial() {
    InterstitialShowed(kFullScreenUnit);
    // With no view, the finish is reported before this method returns, so the caller must be ready
    // for it.
    if (!dummyInterstitialAd) return InterstitialShowFinished(kFullScreenUnit, true);
    // The finish waits for the view to call back. The view's own result is ignored and success is
    // reported either way.
    dummyInterstitialAd->ShowAd(
        [self = engine::Ref(this)](bool) { self->InterstitialShowFinished(kFullScreenUnit, true); });
}

void DummyAdPlatform::LoadRewarded() {
    RewardedLoadFinished(kFullScreenUnit, true);
}

void DummyAdPlatform::ShowRewarded() {
    RewardedShowed(kFullScreenUnit);
    // With no view the reward is granted at once. With one, the last argument is the view's
    // answer, so a player who leaves early can end up without the reward although the ad counts as
    // shown.
    if (!dummyRewardedAd) return RewardedShowFinished(kFullScreenUnit, true, true);
    dummyRewardedAd->ShowAd(
        [self = engine::Ref(this)](bool earned) { self->RewardedShowFinished(kFullScreenUnit, true, earned); });
}

}  // namespace Ads

namespace AppGroup {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view kKeyHolder = "DummyAppGroupPlatformKeyHolder";

}  // namespace

// The names are joined with commas, so a key must not contain one: "a,b" would come back as two
// keys.
std::vector<std::string> DummyAppGroupPlatform::GetKeys() const {
    return Core::Utilities::Split(Preferences::GetString(kKeyHolder), ',');
}

bool DummyAppGroupPlatform::HasKey(const std::string& key) const {
    return std::ranges::count(GetKeys(), key) > 0;
}

// The value is written before its name joins the list, so a listed key already has its value. A
// known key is not listed twice: with "x" listed, setting "y" gives "x,y", and setting "y" again
// leaves that unchanged.
bool DummyAppGroupPlatform::SetValue(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    if (!HasKey(key)) Preferences::SetString(kKeyHolder, Preferences::GetString(kKeyHolder) + "," + key);
    return true;
}

// The list decides, not the preference. A preference of the same name that was written elsewhere
// yields nullopt, and the caller can then fall back on its own copy.
std::optional<std::string> DummyAppGroupPlatform::GetValue(const std::string& key) const {
    return HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

void DummyAppGroupPlatform::Remove(const std::string& key) {
    std::vector<std::string> keys = GetKeys();
    // A key that is not listed may be someone else's preference, so it is left alone. Otherwise
    // the list is rewritten without the key: "x,y,z" minus "y" becomes "x,z".
    if (std::erase(keys, key) == 0) return;
    Preferences::Delete(key);
    Preferences::SetString(kKeyHolder, fmt::format("{}", fmt::join(keys, ",")));
}

// Deletes the listed preferences and no others. The list goes last, since it supplies the names
// for the loop.
void DummyAppGroupPlatform::RemoveAll() {
    for (const std::string& key : GetKeys()) Preferences::Delete(key);
    Preferences::Delete(kKeyHolder);
}

}  // namespace AppGroup

namespace Notification {

void DummyLocalNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<Core::Notification::GameNotificationChannel>& channels) {
    for (const auto& channel : channels) {
        SDKLog::Info(fmt::format("Dummy - Subscribed notification channel with \"{}\" id.", channel.Id));
    }
}

void DummyLocalNotificationPlatform::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    for (const std::string& id : channelIds) {
        SDKLog::Info(fmt::format("Dummy - Unsubscribed notification channel with \"{}\" id.", id));
    }
}

int DummyLocalNotificationPlatform::SendNotification(const Core::Notification::NotificationRequest&,
                                                     engine::DateTime deliveryTime) {
    SDKLog::Info(fmt::format("Dummy - Send notification. Delivery time: {}", Core::Utilities::DateText(deliveryTime)));
    // Nothing was scheduled, so there is no real id to hand out for a later cancel.
    return Core::Notification::kNoNotification;
}

void DummyLocalNotificationPlatform::CancelNotification(int id) {
    SDKLog::Info(fmt::format("Dummy - Canceled notification with \"{}\" id.", id));
}

void DummyLocalNotificationPlatform::CancelAllNotifications() {
    SDKLog::Info("Dummy - Canceled all notifications.");
}

void DummyLocalNotificationPlatform::DismissNotification(int id) {
    SDKLog::Info(fmt::format("Dummy - Dismissed notification with \"{}\" id.", id));
}

void DummyLocalNotificationPlatform::DismissAllNotifications() {
    SDKLog::Info("Dummy - Dismissed all notifications.");
}

void DummyLocalNotificationPlatform::OpenNotificationSettings() {
    SDKLog::Info("Dummy - Opened Notification Settings.");
}

}  // namespace Notification

}  // namespace Vornic::MarketingSDK::Dummy
