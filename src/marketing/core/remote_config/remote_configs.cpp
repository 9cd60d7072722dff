/*
 * Gives the list-valued remote fields their built-in values and marks both classes, which is how
 * GetRemoteFields finds them; since a described member's name is its remote key, renaming the
 * member changes the key.
 */
#include "marketing/core/remote_config/remote_configs.h"

#include "engine/describe/fields.h"
#include "marketing/core/remote_config/remote_config_definition.h"

namespace Vornic::MarketingSDK::Core {

using Factors = engine::RunStatic<std::vector<float>>;

// Each element belongs to one impression: 22 banners at 0.1 add up to 2.2, 22 interstitials at 1
// to 22, and 25 rewarded ads at 1.5 to 37.5.
Factors MarketingSDKRemoteConfigs::BannerConversionValueFactors{std::vector<float>(22, 0.1f)};
Factors MarketingSDKRemoteConfigs::InterstitialConversionValueFactors{std::vector<float>(22, 1.0f)};
Factors MarketingSDKRemoteConfigs::RewardedConversionValueFactors{std::vector<float>(25, 1.5f)};

void MarketingSDKRemoteConfigs::Describe(engine::Fields<MarketingSDKRemoteConfigs>& fields) {
    fields.Mark(RemoteConfig::RemoteConfigDefinitionClassAttribute{});
    ENGINE_FIELDS(fields, InterstitialCooldown, ExperimentID, BannerConversionValueFactors,
                  InterstitialConversionValueFactors, RewardedConversionValueFactors);
}

void NotificationRemoteConfigs::Describe(engine::Fields<NotificationRemoteConfigs>& fields) {
    fields.Mark(RemoteConfig::RemoteConfigDefinitionClassAttribute{});
    ENGINE_FIELDS(fields, NotificationEndTime, NotificationStartTime, NotificationAddTime, MaxDelayedNotificationCount);
}

}  // namespace Vornic::MarketingSDK::Core
