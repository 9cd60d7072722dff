/*
 * Makes the dress components and catalogue data known to the engine's registry, grouped by the
 * header they come from.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/dress/accessories.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/collectible_manager.h"
#include "modes/dress/dress_controller.h"
#include "modes/dress/platform_markers.h"
#include "modes/dress/wedding_controller.h"

void Game::RegisterDressTypes(engine::Registry& registry) {
    registry.Add<DressController, WeddingController>();
    registry.Add<AccessoryManager, GirlAccessory, ManAccessory, AccessoryDisableHelper, AccessoryActiverHelper>();
    // CollectibleDataBase is not listed, as its entries are held by value inside the two data
    // types.
    registry.Add<CollectibleManager, GirlCollectibleData, ManCollectibleData>();
    registry.Add<PlatformAccessoriesType, PlatformGroupType>();
}
