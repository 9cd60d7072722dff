#pragma once

#include "engine/describe/forward.h"

namespace engine {

/// The engine's own components and assets. The Engine calls it.
void RegisterTypes(Registry& registry);

}  // namespace engine
