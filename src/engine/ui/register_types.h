/*
 * Declares the function that adds the UI component types to a registry.
 */
#pragma once

#include "engine/describe/forward.h"

namespace engine {

void RegisterUiTypes(Registry& registry);

}  // namespace engine
