/*
 * Declares the analytics library's registration, which needs only a forward-declared registry.
 */
#pragma once

#include "engine/describe/forward.h"

namespace Vornic::Quenfel {

void RegisterTypes(engine::Registry& registry);

}  // namespace Vornic::Quenfel
