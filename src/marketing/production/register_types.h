#pragma once

#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Production {

/// Lets the settings name the outside services' platforms.
void RegisterTypes(engine::Registry& registry);

}  // namespace Vornic::MarketingSDK::Production
