/*
 * Adds the runner's types to the engine registry from one function, grouped by area: level, stage,
 * player, gate, collectibles, then camera and feedback. Components go in beside data types such as
 * LevelData, and StageBase beside FinishController, which is built on it. A type listed here needs
 * its header among the includes.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/collectible/outfit_items.h"
#include "game/runner/collectible/pool_guest.h"
#include "game/runner/feedback/particle_manager.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "game/runner/feedback/price_tag.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/gate/wedding_gate.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/level.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/level/runtime_level_creator.h"
#include "game/runner/player/controller_data.h"
#include "game/runner/player/player_collision_detector.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/finish_controller.h"
#include "game/runner/stage/junction_data.h"
#include "game/runner/stage/road_decorations.h"

// The alias and the using directive are local to this function: collectibles can be named bare,
// while names such as LevelData stay qualified.
void Game::RegisterRunnerTypes(engine::Registry& registry) {
    namespace Scripts = RazivaRevorevu::Scripts;
    using namespace Scripts::Collectible;

    registry.Add<LevelManager, RuntimeLevelCreator, Level, LoopData, Scripts::Level::LevelData>();
    registry.Add<Scripts::Stage::StageSaveData, CollectibleNameData>();
    registry.Add<StageBase, FinishController, RotatingPlatform, MaterialOffsetUpdater, JunctionData>();
    // Declares no Describe of its own, unlike the two other components that share its header.
    registry.Add<ShownUntilRoadEnd>();
    registry.Add<PlayerManager, PlayerCollisionDetector, Scripts::Player::ControllerData>();
    registry.Add<GateBase, GateGroupBase, WeddingGate, WeddingGateGroupBase, Scripts::Gate::IconVisiualType>();
    registry.Add<CollectibleBase, CollectibleAnim, CollectibleEffectZone, CurrencyCollectibleItem, KeyCollectibleItem,
                 DressCollectibleItem, ManDressCollectibleItem, ManDressDoorManager, StackItemBase, PoolCollectibleItem,
                 PoolCharacterManager>();
    registry.Add<CameraController, PlayerAnimationController, ParticleManager, VibrationManager, PriceTag>();
}
