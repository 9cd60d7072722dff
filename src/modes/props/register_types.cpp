/*
 * Adds the ice sign, jump pad and swing component types to the given registry.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/props/ice_sign.h"
#include "modes/props/jump_platform.h"
#include "modes/props/wedding_swing.h"

void Game::RegisterPropTypes(engine::Registry& registry) {
    registry.Add<IceSign, JumpPlatform, WeddingSwing>();
}
