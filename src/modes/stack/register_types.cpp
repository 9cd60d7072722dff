/*
 * Adds the cake and ring component types to the engine's registry. The colour changers and
 * RingShinyMaker are listed by their own names, though they inherit Describe from a ColorChanger
 * base.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/stack/cake_and_ring_controllers.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/cake_props.h"
#include "modes/stack/ring_manager.h"
#include "modes/stack/upgraders.h"

void Game::RegisterStackTypes(engine::Registry& registry) {
    registry.Add<CakeController, CakeManager, CakeStackItem, CakeUpgrader, CakeColorChanger>();
    registry.Add<DefaultUpgradeItem, BlendShapeUpgradeItem, CakeProductionLine, CakeMovingObstacles>();
    registry.Add<RingController, RingManager, RingStackItem, RingUpgrader, RingColorChanger, RingShinyMaker>();
    registry.Add<DefaultRingUpgradeItem>();
}
