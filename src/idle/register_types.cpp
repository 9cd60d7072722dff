/*
 * Hands the idle area's types to the engine's registry in one call, grouped by the part of the
 * game they serve. A type is named here as a template argument, so a misspelt or removed one stops
 * the build instead of failing while the game runs.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "idle/ad_items/cash_idle_ad_item.h"
#include "idle/ad_items/otopark_idle_ad_item.h"
#include "idle/ad_items/pet_idle_ad_item.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/dog.h"
#include "idle/extras/garage.h"
#include "idle/extras/idle_cake_area.h"
#include "idle/extras/idle_car_area.h"
#include "idle/extras/multiplier.h"
#include "idle/extras/multiplier_button.h"
#include "idle/house/idle_house.h"
#include "idle/house/idle_manager.h"
#include "idle/house/idle_upgrade_item.h"
#include "idle/house/stays_in_view.h"
#include "idle/house/upgrade_item_counter.h"
#include "idle/saga/saga_door.h"
#include "idle/saga/saga_manager.h"
#include "idle/saga/saga_node.h"
#include "idle/saga/saga_road.h"
#include "idle/walk/idle_controller.h"
#include "idle/walk/idle_stack_manager.h"
#include "idle/walk/money_spline.h"

// The panels and popups of the idle HUD are not among these types; a new component of the house,
// saga or walk groups belongs in its group's line.
void Game::RegisterIdleTypes(engine::Registry& registry) {
    registry.Add<IdleManager, IdleHouse, IdleUpgradeItem, UpgradeItemCounter, CountDownIdleArea>();
    registry.Add<StaysInView, KeepsViewClear, StaysOffFigures>();
    registry.Add<SagaManager, SagaRoadGenerator, SagaRoad, SagaNode, SagaDoor, SinksBelowView>();
    registry.Add<IdleController, IdleStackManager, MoneySpline>();
    // The function is a member of namespace Game, so `Idle::` is looked up there first and means
    // `Game::Idle::`.
    registry.Add<Idle::IdleUpgradeWithAd, Idle::AdItems::CashIdleAdItem, Idle::AdItems::OtoparkIdleAdItem,
                 Idle::AdItems::PetIdleAdItem>();
    registry.Add<Multiplier, MultiplierButton, Dog, DogType, IdleCakeArea>();
    registry.Add<Garage, Idle::IdleCarArea, CarAdItem, CarManagerForIdle>();
}
