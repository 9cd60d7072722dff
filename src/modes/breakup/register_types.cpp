/*
 * Adds the chase's components to the engine's registry in two calls, the first for the characters
 * and their manager, the second for the doors and gates along the road.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/breakup/automatic_door.h"
#include "modes/breakup/breaking_up_controller.h"
#include "modes/breakup/breaking_up_manager.h"
#include "modes/breakup/red_woman_controller.h"
#include "modes/breakup/run_from_wedding_controller.h"
#include "modes/breakup/speed_gates.h"

void Game::RegisterBreakupTypes(engine::Registry& registry) {
    using namespace MiniGames::BreakingUp;
    registry.Add<BreakingUpController, RunFromWeddingController, BreakingUpManager, RedWomanController>();
    registry.Add<AutomaticDoor, SpeedChangeDoor, SpeedUpDoor, BreakUpGateGroup>();
}
