/*
 * Passes ad events to one tracking platform and, on an iPhone during the first day, builds up a
 * conversion value from the ads shown. Only impressions move that value; clicks, missed
 * opportunities and revenue are just forwarded. Each impression adds to a stored count for its ad
 * type, and that count picks the factor to add to one sum shared by all three types. Counts and
 * sum live in the preferences, so they carry on over restarts. `Initialize` must come first, as it
 * sets the time from which the day is measured.
 */
#include "marketing/core/app_tracking/app_tracking_manager.h"

#include "engine/host/host.h"
#include "engine/storage/preferences.h"
#include "marketing/core/platform_factory.h"
#include "marketing/core/remote_config/remote_configs.h"

namespace Vornic::MarketingSDK::Core::AppTracking {
namespace {

namespace Preferences = engine::Preferences;

// Stored on the device under these keys: renaming one would leave the old number behind and start
// afresh.
constexpr std::string_view ConversionValueDataKey = "MarketingSDK_ConversionValue";
constexpr std::string_view ShownBannerCountDataKey = "MarketingSDK_ShownBannerCount";
constexpr std::string_view ShownInterstitialCountDataKey = "MarketingSDK_ShownInterstitialCount";
constexpr std::string_view ShownRewardedCountDataKey = "MarketingSDK_ShownRewardedCount";

constexpr float kHighestConversionValue = 63;  // The system gives it six bits.

}  // namespace

AppTrackingManager::AppTrackingManager(engine::Component& monoHandler, Settings& sdkSettings,
                                       DataCollection::DataCollectionManager& consent)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::SDKInitialize, 3 * kOneFrame),
      appTrackingPlatform(CreatePlatform<AppTrackingPlatformBase, Dummy::AppTracking::DummyAppTrackingPlatform>(
          settings.AppTrackingPlatformTypeName, MonoHandler, settings, consent)) {
    SDKLog::Info("App Tracking Manager created.");
}

void AppTrackingManager::Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) {
    SDKLog::Info("Initializing App Tracking Manager.");
    _firstSessionTime = firstSessionTime;
    appTrackingPlatform->Initialize(dataSharable);
    // Goes straight to the platform, so it changes no stored count or sum and raises no event.
    if (isFirstSession) appTrackingPlatform->UpdateConversionValue(0);
}

void AppTrackingManager::OnDataSharableChanged(bool dataSharable) {
    // A platform that has not started gets its first consent value from `Initialize` instead.
    if (appTrackingPlatform->IsInitialized()) appTrackingPlatform->DataSharableChanged(dataSharable);
}

std::optional<AppTrackingConversionData> AppTrackingManager::AppTrackingConversionData() {
    return appTrackingPlatform->AppTrackingConversionData();
}

void AppTrackingManager::TrackInterstitialClickEvent() {
    SDKLog::Info("Tracking interstitial click event.");
    appTrackingPlatform->TrackInterstitialClickEvent();
}

void AppTrackingManager::TrackInterstitialImpressionEvent() {
    // Comes before the platform hears of the impression, so listeners to
    // `OnConversionValueUpdated` run first. The factors are read anew for each impression.
    UpdateConversionValue(ShownInterstitialCountDataKey,
                          *MarketingSDKRemoteConfigs::InterstitialConversionValueFactors);
    SDKLog::Info("Tracking interstitial impression event.");
    appTrackingPlatform->TrackInterstitialImpressionEvent();
}

void AppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
    SDKLog::Info("Tracking interstitial missed opportunity event.");
    appTrackingPlatform->TrackInterstitialMissedOpportunityEvent();
}

void AppTrackingManager::TrackRewardedImpressionEvent() {
    UpdateConversionValue(ShownRewardedCountDataKey, *MarketingSDKRemoteConfigs::RewardedConversionValueFactors);
    SDKLog::Info("Tracking rewarded impression event.");
    appTrackingPlatform->TrackRewardedImpressionEvent();
}

void AppTrackingManager::TrackRewardedMissedOpportunityEvent() {
    SDKLog::Info("Tracking rewarded missed opportunity event.");
    appTrackingPlatform->TrackRewardedMissedOpportunityEvent();
}

void AppTrackingManager::TrackBannerImpressionEvent() {
    UpdateConversionValue(ShownBannerCountDataKey, *MarketingSDKRemoteConfigs::BannerConversionValueFactors);
    SDKLog::Info("Tracking banner impression event.");
    appTrackingPlatform->TrackBannerImpressionEvent();
}

void AppTrackingManager::TrackAdRevenueEvent(AdRevenue earned) {
    SDKLog::Info("Tracking revenue event.");
    // `earned` is a copy, so the caller's value stays as it was. A revenue of -1 becomes 0, and so
    // does NaN, because `std::max` keeps its first argument when the comparison is false.
    earned.revenue = std::max(0.0, earned.revenue);
    appTrackingPlatform->TrackAdRevenueEvent(earned);
}

float AppTrackingManager::ConversionValue() {
    // The running sum as stored, with fractions and without the upper limit.
    return Preferences::GetFloat(ConversionValueDataKey);
}

int AppTrackingManager::ConversionValueInt() {
    // Capped before rounding: 12.6 gives 13, and 70.2 gives 63. The stored sum is not cut back.
    return static_cast<int>(std::lrint(std::min(ConversionValue(), kHighestConversionValue)));
}

int AppTrackingManager::ShownBannerCount() {
    return Preferences::GetInt(ShownBannerCountDataKey);
}

int AppTrackingManager::ShownInterstitialCount() {
    return Preferences::GetInt(ShownInterstitialCountDataKey);
}

int AppTrackingManager::ShownRewardedCount() {
    return Preferences::GetInt(ShownRewardedCountDataKey);
}

bool AppTrackingManager::IsConversionValueUpdatable() const {
    // 23 hours after the first session is inside the window, exactly 24 is not. Without `abs`, a
    // clock set back by two days would give a negative difference and keep the window open.
    return std::chrono::abs(engine::DateTime::UtcNow() - _firstSessionTime) < std::chrono::days(1);
}

void AppTrackingManager::UpdateConversionValue(std::string_view countKey, const std::vector<float>& factors) {
    // On other devices, and after the first day, neither count nor sum moves, so the shown counts
    // are not lifetime totals.
    if (engine::RunHost().device.Facts().platform != engine::DevicePlatform::IPhone) return;
    if (!IsConversionValueUpdatable()) return;

    // A negative stored count is taken as 0, so `count` is at least 1 and the index below cannot
    // fall under 0.
    const int count = std::max(Preferences::GetInt(countKey), 0) + 1;
    Preferences::SetInt(countKey, count);
    // With no factors the ad is still counted and the unchanged sum is still sent; an index into
    // an empty list would wrap round.
    if (!factors.empty()) {
        // The last factor repeats. With {5, 3, 1}, the first ad adds 5, the second 3, the third 1,
        // and the fourth and later ones 1 each.
        const float factor = factors[std::min(static_cast<std::size_t>(count), factors.size()) - 1];
        Preferences::SetFloat(ConversionValueDataKey, ConversionValue() + factor);
    }
    // Raised after the writes, so a listener that asks for the value or a count gets the new one.
    OnConversionValueUpdated.Raise();
    SDKLog::Info("Updating conversion value.");
    appTrackingPlatform->UpdateConversionValue(ConversionValueInt());
}

}  // namespace Vornic::MarketingSDK::Core::AppTracking
