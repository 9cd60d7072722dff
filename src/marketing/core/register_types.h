#pragma once

#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Core {

/// The facade, its screens and settings, and the do-nothing platforms.
void RegisterTypes(engine::Registry& registry);

}  // namespace Vornic::MarketingSDK::Core
