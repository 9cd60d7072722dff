/*
 * Describes the settings to the engine field by field and gives a new settings object its
 * platforms. A member that is not listed in a Describe method is unknown to the engine, so a new
 * setting has to be added here as well as in the class.
 */
#include "marketing/core/settings.h"

#include "engine/describe/fields.h"
#include "marketing/core/dummy/dummy_platforms.h"
#include "marketing/core/ui/dummy_ads.h"
#include "marketing/core/ui/info_dialog_panel.h"
#include "marketing/core/ui/privacy_policy_panel.h"

namespace Vornic::MarketingSDK::Core {

// ABTestCohort is not among the described fields, as its value is made during the run and not
// entered with the identifiers.
void SDKConfigs::Describe(engine::Fields<SDKConfigs>& fields) {
    ENGINE_FIELDS(fields, GameID, PublisherName, IOSAppId, PrivacyPolicyURL, TermsOfUseURL);
    ENGINE_FIELDS(fields, AdjustAppToken, AdjustInterstitialClickEvent, AdjustInterstitialImpressionEvent,
                  AdjustInterstitialMissedOpportunityEvent, AdjustRewardedImpressionEvent,
                  AdjustRewardedMissedOpportunityEvent, AdjustBannerImpressionEvent);
    ENGINE_FIELDS(fields, AppsflyerDevKey, AppsflyerAndroidAppID, AppsflyerIOSAppID);
    ENGINE_FIELDS(fields, ApplovinMaxSdkKey, AppLovinAndroidBannerAdUnitId, AppLovinAndroidInterstitialAdUnitId,
                  AppLovinAndroidRewardedVideoAdUnitId, AppLovinIOSBannerAdUnitId, AppLovinIOSInterstitialAdUnitId,
                  AppLovinIOSRewardedVideoAdUnitId, AdMobAndroidAppId, AdMobIOSAppId);
    ENGINE_FIELDS(fields, FacebookAppId, GameAnalyticsAndroidGameKey, GameAnalyticsAndroidSecretKey,
                  GameAnalyticsIOSGameKey, GameAnalyticsIOSSecretKey);
}

void Settings::Describe(engine::Fields<Settings>& fields) {
    // The platform type names, such as RemoteConfigPlatformTypeName, are members of the base and
    // come in through this line.
    fields.Base<SDKPlatformSetObject>();
    // These are added by hand because the described name differs from the member's. ENGINE_FIELDS
    // uses the member's own name, which would make this one "sdkConfigs".
    fields.Add("SDKConfigs", &Settings::sdkConfigs);
    fields.Add("GameType", &Settings::gameType);
    fields.Add("LogLevel", &Settings::logLevel);
    fields.Add("ConsentRequirement", &Settings::consentRequirement);
    fields.Add("BannerPosition", &Settings::bannerPosition);
    ENGINE_FIELDS(fields, PrivacyPolicyPanelPrefab, InfoDialogPanelPrefab, DummyBannerAdPrefab,
                  DummyInterstitialAdPrefab, DummyRewardedAdPrefab);
    ENGINE_FIELDS(fields, isActiveQuenfel, TrackingEnvironment, AppVersion, IsAutoShowBanner, BannerBackgroundColor,
                  ShowDummyAds, DiscardInterstitialCooldown, ShowInfoForUnavailableRewarded,
                  InfoDialogVerticalPosition);
    ENGINE_FIELDS(fields, isAutoRequestNotificationPermission, notificationMode, autoBadging,
                  defaultNotificationChannelId, defaultNotificationChannelName, defaultNotificationChannelDescription,
                  notificationPeriodTime);
}

// The base is filled from the dummy set, so that each platform name starts out as that of a
// do-nothing platform; the other members take the defaults written in the class.
Settings::Settings() : SDKPlatformSetObject(Dummy::Utilities::DummySDKPlatformSet()) {}

}  // namespace Vornic::MarketingSDK::Core
