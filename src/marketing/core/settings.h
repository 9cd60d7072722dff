/*
 * Gathers the choices made for one game in an object that managers and platforms share by
 * reference. Settings adds service identifiers, screen templates and options for ads, logging,
 * consent and notifications to the platform type names of its base. RemoteConfigManager reads its
 * type name in its constructor, so changing that name later does not replace a platform that
 * already exists.
 */
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "marketing/core/ads/ad_platform_base.h"
#include "marketing/core/notification/notification_period_time.h"
#include "marketing/core/sdk_log.h"
#include "marketing/core/utilities/sdk_platform_set.h"

namespace Vornic::MarketingSDK::Core {

namespace UI {
// Declarations are enough here, since the settings hold templates of these classes and not the
// objects; settings.cpp includes the full headers.
class DummyBannerAd;
class DummyInterstitialAd;
class DummyRewardedAd;
class InfoDialogPanel;
class PrivacyPolicyPanel;
}  // namespace UI

ENGINE_ENUM(GameType, HyperCasual, Casual);
ENGINE_ENUM(VNTrackingEnvironment, Sandbox, Production);
ENGINE_ENUM(ConsentRequirement, None, GDPR, PrivacyPolicy);
/// Flags: how the local notification platform treats what is pending.
ENGINE_ENUM(OperatingMode, NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3,
            RescheduleAfterClearing = 4, QueueClearAndReschedule = 7);

/// The application's identifiers and keys at the outside services.
struct SDKConfigs {
    static void Describe(engine::Fields<SDKConfigs>& fields);

    std::string GameID, PublisherName, IOSAppId;

    std::string AdjustAppToken;
    // Adjust knows an event by a token made for the app, so these hold such tokens and not
    // readable event names.
    std::string AdjustInterstitialClickEvent, AdjustInterstitialImpressionEvent;
    std::string AdjustInterstitialMissedOpportunityEvent;
    std::string AdjustRewardedImpressionEvent, AdjustRewardedMissedOpportunityEvent, AdjustBannerImpressionEvent;

    std::string AppsflyerDevKey, AppsflyerAndroidAppID, AppsflyerIOSAppID;

    std::string ApplovinMaxSdkKey;
    // One SDK key serves both systems, but each format needs its own ad unit on each of them:
    // three formats on two systems make six.
    std::string AppLovinAndroidBannerAdUnitId, AppLovinAndroidInterstitialAdUnitId;
    std::string AppLovinAndroidRewardedVideoAdUnitId;
    std::string AppLovinIOSBannerAdUnitId, AppLovinIOSInterstitialAdUnitId, AppLovinIOSRewardedVideoAdUnitId;
    std::string AdMobAndroidAppId, AdMobIOSAppId;

    std::string FacebookAppId;
    std::string GameAnalyticsAndroidGameKey, GameAnalyticsAndroidSecretKey;
    std::string GameAnalyticsIOSGameKey, GameAnalyticsIOSSecretKey;

    std::string PrivacyPolicyURL, TermsOfUseURL;

    // Not described in SDKConfigs::Describe, so the engine does not list it with the other fields.
    std::string ABTestCohort;  ///< Written at run time.
};

/// The asset "MarketingSettings". A new one names the do-nothing platforms.
struct Settings : Utilities::SDKPlatformSetObject {
    static void Describe(engine::Fields<Settings>& fields);

    Settings();

    SDKConfigs sdkConfigs;

    engine::Template<UI::PrivacyPolicyPanel> PrivacyPolicyPanelPrefab;
    engine::Template<UI::InfoDialogPanel> InfoDialogPanelPrefab;
    engine::Template<UI::DummyBannerAd> DummyBannerAdPrefab;
    engine::Template<UI::DummyInterstitialAd> DummyInterstitialAdPrefab;
    engine::Template<UI::DummyRewardedAd> DummyRewardedAdPrefab;

    bool isActiveQuenfel = false;  ///< Whether the analytics client runs.
    GameType gameType = GameType::HyperCasual;
    // The same default as SDKLog::logLevel: at Error, warnings and everything more detailed are
    // dropped.
    LogLevel logLevel = LogLevel::Error;
    VNTrackingEnvironment TrackingEnvironment = VNTrackingEnvironment::Production;
    ConsentRequirement consentRequirement = ConsentRequirement::GDPR;
    int AppVersion = 0;

    bool IsAutoShowBanner = true;
    // The enumeration is nested in AdPlatformBase, and a nested type cannot be declared ahead, so
    // this header needs the whole class.
    Ads::AdPlatformBase::BannerPosition bannerPosition = Ads::AdPlatformBase::BannerPosition::BottomCenter;
    // Opaque white.
    engine::Color BannerBackgroundColor{1, 1, 1, 1};
    bool ShowDummyAds = false;
    bool DiscardInterstitialCooldown = false;
    bool ShowInfoForUnavailableRewarded = true;
    float InfoDialogVerticalPosition = 0.5f;  ///< From 0 at the bottom of the screen to 1 at its top.

    bool isAutoRequestNotificationPermission = true;
    // The value 7 is 1 + 2 + 4: pending notifications are queued, cleared when the game comes to
    // the foreground, and rescheduled after the clearing.
    OperatingMode notificationMode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;
    // Android tells channels apart by this id, so a changed id means a new channel beside the old
    // one. The name and the description are what the player reads in the system settings.
    std::string defaultNotificationChannelId = "game_channel0";
    std::string defaultNotificationChannelName = "Default Game Channel";
    std::string defaultNotificationChannelDescription = "Generic notifications";
    Notification::NotificationPeriodTime notificationPeriodTime;
};

}  // namespace Vornic::MarketingSDK::Core
