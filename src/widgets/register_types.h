/*
 * Declares the function that adds the widgets to a registry.
 */
#pragma once

#include "engine/describe/forward.h"

namespace Vornic::UI::Widgets {

void RegisterTypes(engine::Registry& registry);

}  // namespace Vornic::UI::Widgets
