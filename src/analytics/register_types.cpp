/*
 * Makes the analytics types known to the registry and hooks CheckAndCreateQuenfel to the moment
 * before the first scene loads.
 */
#include "analytics/register_types.h"

#include "analytics/core/quenfel.h"
#include "analytics/core/settings.h"
#include "engine/describe/registry.h"

namespace Vornic::Quenfel {

void RegisterTypes(engine::Registry& registry) {
    registry.Add<Core::Quenfel, Core::AnalyticsClientSettings, ABRemoteConfigs>();
    registry.OnLoad(engine::LoadMoment::BeforeFirstScene, Core::Quenfel::CheckAndCreateQuenfel);
}

}  // namespace Vornic::Quenfel
