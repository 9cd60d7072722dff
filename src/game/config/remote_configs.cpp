/*
 * Marks the struct as a remote config definition and registers its values by member name; a new
 * value must be added to this list too.
 */
#include "game/config/remote_configs.h"

#include "engine/describe/fields.h"
#include "marketing/core/remote_config/remote_config_definition.h"

void RemoteConfigs::Describe(engine::Fields<RemoteConfigs>& fields) {
    fields.Mark(Vornic::MarketingSDK::Core::RemoteConfig::RemoteConfigDefinitionClassAttribute{});
    ENGINE_FIELDS(fields, TargetFrameRate, PerformanceMinFPS, RateUsAfterLevel, CurrentABID, ControlSensivity,
                  KeyPercent, isAndroidExtraAdOn, isIosExtraAdOn);
}
