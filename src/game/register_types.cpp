/*
 * Enters the game's types in the engine's registry: a few for the flow, the settings and the
 * adapter directly, the others through one function for each folder. A folder's types are left out
 * unless its function is called from here.
 */
#include "game/register_types.h"

#include "engine/debug/console.h"
#include "engine/describe/registry.h"
#include "game/analytics/quenfel_adapter.h"
#include "game/config/remote_configs.h"
#include "game/debug/debug_options.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_controller.h"

void Game::RegisterTypes(engine::Registry& registry) {
    registry.Add<GameManager, GameplayController, ABController, RemoteConfigs>();
    registry.AddFactory<QuenfelAdapter, Vornic::Quenfel::Core::IQuenfelAdapter>(QuenfelAdapter::kAdapterName);
    // Only the lambda is handed over now. DebugOptions::Current() is evaluated when it runs, after
    // the first scene.
    registry.OnLoad(engine::LoadMoment::AfterFirstScene, [] { engine::Console::AddSheet(DebugOptions::Current()); });

    RegisterScreenTypes(registry);
    RegisterRunnerTypes(registry);
    RegisterIdleTypes(registry);
    RegisterCarTypes(registry);
    RegisterStackTypes(registry);
    RegisterDressTypes(registry);
    RegisterPoolTypes(registry);
    RegisterBreakupTypes(registry);
    RegisterVenueTypes(registry);
    RegisterPropTypes(registry);
}
