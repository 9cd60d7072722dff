/*
 * Binds each concrete platform class to the core base class it serves under, all in the one
 * registry that the caller passes in. Several platforms may share a base: four serve analytics and
 * two serve GDPR, while ads, app tracking, remote config, ATT and the two kinds of notification
 * have one each. Nothing is kept here between calls, as the registry holds the whole result.
 */
#include "marketing/production/register_types.h"

#include "marketing/core/platform_factory.h"
#include "marketing/production/ads/applovin_max_ad_platform.h"
#include "marketing/production/analytics/facebook_analytics_platform.h"
#include "marketing/production/analytics/firebase_analytics_platform.h"
#include "marketing/production/analytics/game_analytics_platform.h"
#include "marketing/production/analytics/quenfel_analytics_platform.h"
#include "marketing/production/app_tracking/appsflyer_app_tracking_platform.h"
#include "marketing/production/data_collection/consent_platforms.h"
#include "marketing/production/firebase/firebase_remote_config_platform.h"
#include "marketing/production/firebase/firebase_remote_notification_platform.h"
#include "marketing/production/notification/mobile_local_notification_platform.h"

namespace Vornic::MarketingSDK::Production {

void RegisterTypes(engine::Registry& registry) {
    using Core::RegisterPlatform;
    using Core::Analytics::AnalyticsPlatformBase;
    using Core::DataCollection::GDPRPlatformBase;
    using Core::Notification::LocalNotificationPlatformBase;
    using Core::Notification::RemoteNotificationPlatformBase;

    // Plain settings rather than a platform, so they are added directly, with no base class to be
    // listed under.
    registry.Add<DataCollection::GDPRServiceSettings>();
    RegisterPlatform<Ads::ApplovinMaxAdPlatform, Core::Ads::AdPlatformBase>(registry);
    RegisterPlatform<Analytics::FacebookAnalyticsPlatform, AnalyticsPlatformBase>(registry);
    RegisterPlatform<Analytics::FirebaseAnalyticsPlatform, AnalyticsPlatformBase>(registry);
    RegisterPlatform<Analytics::GameAnalyticsPlatform, AnalyticsPlatformBase>(registry);
    RegisterPlatform<Analytics::QuenfelAnalyticsPlatform, AnalyticsPlatformBase>(registry);
    // The argument after the base is an extra type that goes with this platform's registration,
    // here the data collection manager; a platform that needs none leaves it out.
    RegisterPlatform<AppTracking::AppsflyerAppTrackingPlatform, Core::AppTracking::AppTrackingPlatformBase,
                     Core::DataCollection::DataCollectionManager>(registry);
    RegisterPlatform<RemoteConfig::FirebaseRemoteConfigPlatform, Core::RemoteConfig::RemoteConfigPlatformBase>(
        registry);
    RegisterPlatform<DataCollection::VornicGDPRPlatform, GDPRPlatformBase>(registry);
    RegisterPlatform<DataCollection::ApplovinMaxGDPRPlatform, GDPRPlatformBase>(registry);
    RegisterPlatform<DataCollection::DeviceATTPlatform, Core::DataCollection::ATTPlatformBase>(registry);
    // Both notification platforms carry a bool as their extra type.
    RegisterPlatform<Notification::MobileLocalNotificationPlatform, LocalNotificationPlatformBase, bool>(registry);
    RegisterPlatform<Notification::FirebaseRemoteNotificationPlatform, RemoteNotificationPlatformBase, bool>(registry);
}

}  // namespace Vornic::MarketingSDK::Production
