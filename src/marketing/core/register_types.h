#pragma once

#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Core {

/// The facade, its screens and settings, and the do-nothing platforms.
void RegisterTypes(engine::Registry& registry);
/// The part of RegisterTypes without which the facade cannot be created: the platforms that it falls back on.
void RegisterDummyPlatforms(engine::Registry& registry);

}  // namespace Vornic::MarketingSDK::Core
