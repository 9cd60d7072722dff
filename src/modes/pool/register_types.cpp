/*
 * Adds the pool ride's component types to the given registry.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/pool/pool_controller.h"

void Game::RegisterPoolTypes(engine::Registry& registry) {
    registry.Add<PoolController, PlayerPool, PoolColorUpgrader>();
}
