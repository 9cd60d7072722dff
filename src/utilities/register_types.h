/*
 * Declares the one call that hands the utilities to a registry.
 */
#pragma once

#include "engine/describe/forward.h"

namespace Vornic::Utility::GenericUtilities {

void RegisterTypes(engine::Registry& registry);

}  // namespace Vornic::Utility::GenericUtilities
