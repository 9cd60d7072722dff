#pragma once

#include "engine/describe/forward.h"

namespace services {

/// Binds its local stand-in to each outside SDK's interface.
void RegisterTypes(engine::Registry& registry);

}  // namespace services
