#pragma once

#include "engine/describe/forward.h"

namespace Game {

/// The flow, the runner, the level modes and the idle area.
void RegisterTypes(engine::Registry& registry);

// One for each folder, in its register_types.cpp.
void RegisterScreenTypes(engine::Registry& registry);
void RegisterRunnerTypes(engine::Registry& registry);
void RegisterIdleTypes(engine::Registry& registry);
void RegisterCarTypes(engine::Registry& registry);
void RegisterStackTypes(engine::Registry& registry);
void RegisterDressTypes(engine::Registry& registry);
void RegisterPoolTypes(engine::Registry& registry);
void RegisterBreakupTypes(engine::Registry& registry);
void RegisterVenueTypes(engine::Registry& registry);
void RegisterPropTypes(engine::Registry& registry);

}  // namespace Game
