#pragma once

#include "engine/describe/forward.h"

namespace app {

/// The types, factories and load-time hooks of every library of the game.
void RegisterTypes(engine::Registry& registry);

}  // namespace app
