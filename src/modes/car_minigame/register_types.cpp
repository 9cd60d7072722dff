/*
 * Registers the car mode's components and data types with the engine's registry, in three groups:
 * the car with its data, the parts of its body, and the gates with their doors.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/car_minigame/car_controller.h"
#include "modes/car_minigame/car_doors.h"
#include "modes/car_minigame/car_manager.h"
#include "modes/car_minigame/car_surface.h"
#include "modes/car_minigame/fancy_maker.h"

// Car_Extensions lies inside MiniGames::CarMiniGame, so its short name is found only after the
// first directive.
void Game::RegisterCarTypes(engine::Registry& registry) {
    using namespace MiniGames::CarMiniGame;
    using namespace Car_Extensions;
    using namespace Doors;

    registry.Add<CarController, RazivaRevorevu::Scripts::Player::Wheel, CarManager, ColorListData, StickerDoorData>();
    registry.Add<CarPainter, CarWasher, CarDirtyMaker, Mud, FancyMaker, Ornaments>();
    registry.Add<CarGateGroup, WashingDoor, StripeDoor, FlowerDoor, BalloonsGetter, CansGetter, PaintingDoor,
                 StickerDoor>();
}
