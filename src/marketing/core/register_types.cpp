/*
 * Fills the engine's registry with what the marketing facade needs: types that are added as they
 * are, and factories that build a do-nothing platform from its type name. CreatePlatform falls
 * back on these platforms when the settings name an unknown one, so they have to be registered
 * before the facade is created.
 */
#include "marketing/core/register_types.h"

#include "marketing/core/marketing_sdk.h"
#include "marketing/core/platform_factory.h"
#include "marketing/core/remote_config/remote_configs.h"
#include "marketing/core/ui/dummy_ads.h"
#include "marketing/core/ui/info_dialog_panel.h"
#include "marketing/core/ui/privacy_policy_panel.h"
#include "marketing/core/utilities/ab_test_settings.h"
#include "marketing/core/utilities/time_manager.h"

namespace Vornic::MarketingSDK::Core {

void RegisterDummyPlatforms(engine::Registry& registry) {
    RegisterPlatform<Dummy::Ads::DummyAdPlatform, Ads::AdPlatformBase>(registry);
    RegisterPlatform<Dummy::Analytics::DummyAnalyticsPlatform, Analytics::AnalyticsPlatformBase>(registry);
    // The types after the base are arguments beyond the facade and the settings. They belong to
    // the factory's signature, so they must match what the CreatePlatform call for this kind
    // passes.
    RegisterPlatform<Dummy::AppTracking::DummyAppTrackingPlatform, AppTracking::AppTrackingPlatformBase,
                     DataCollection::DataCollectionManager>(registry);
    RegisterPlatform<Dummy::RemoteConfig::DummyRemoteConfigPlatform, RemoteConfig::RemoteConfigPlatformBase>(registry);
    RegisterPlatform<Dummy::DataCollection::DummyGDPRPlatform, DataCollection::GDPRPlatformBase>(registry);
    RegisterPlatform<Dummy::DataCollection::DummyATTPlatform, DataCollection::ATTPlatformBase>(registry);
    RegisterPlatform<Dummy::Notification::DummyLocalNotificationPlatform, Notification::LocalNotificationPlatformBase,
                     bool>(registry);
    RegisterPlatform<Dummy::Notification::DummyRemoteNotificationPlatform, Notification::RemoteNotificationPlatformBase,
                     bool>(registry);
    // Added directly, since this factory takes the settings alone, whereas RegisterPlatform would
    // put the facade in front of them.
    registry.AddFactory<Dummy::AppGroup::DummyAppGroupPlatform, AppGroup::AppGroupPlatformBase, Settings&>();
}

void RegisterTypes(engine::Registry& registry) {
    registry.Add<MarketingSDK, Settings, Utilities::ABTestSettings, Utilities::TimeManager>();
    registry.Add<MarketingSDKRemoteConfigs, NotificationRemoteConfigs>();
    registry.Add<UI::InfoDialogPanel, UI::PrivacyPolicyPanel>();
    registry.Add<UI::DummyBannerAd, UI::DummyInterstitialAd, UI::DummyRewardedAd>();
    RegisterDummyPlatforms(registry);
    // This only hooks the call in; the time manager itself is made when the engine reaches that
    // moment.
    registry.OnLoad(engine::LoadMoment::BeforeFirstScene, &Utilities::TimeManager::CreateUnlessPresent);
}

}  // namespace Vornic::MarketingSDK::Core
