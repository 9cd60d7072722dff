/*
 * Declares classes without defining them, so that a header can hold a pointer, a reference or an
 * engine::Ref to one without including its header, as gameplay_controller.h does with
 * LevelManager. Code that calls a member or needs the size must include the full definition. The
 * using declarations come last because each needs its name declared first, and they put the short
 * names into the global scope of whatever includes this header.
 */
#pragma once

// The classes of the game and the engine that many headers mention. Those of the runner's namespaces get their short
// names here, so that no code has to spell the namespaces out.

namespace engine {
// A declaration has to sit in the same namespace as the definition. In another one it would name a
// second, unrelated type that stays incomplete.
class Animator;
class Button;
class Camera;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Spline;
class SpriteRenderer;
class VirtualCamera;
class WorldText;
class Material;
class Mesh;
class Sprite;
}  // namespace engine

// These belong to the global namespace, so they need no using declaration further down.
class AccessoryManager;
class CameraController;
class GameManager;
class GameplayController;
class IdleManager;
class IdleUpgradeItem;
class JumpPlatform;
class MoneySpline;
class ParticleManager;
class PlayerAnimationController;
class PlayerManager;
class PoolUpgraderBase;
class PriceTag;
class WeddingSwing;

namespace MiniGames::BreakingUp {
class BreakingUpController;
}

namespace RazivaRevorevu::Scripts {
// A class added to these namespaces gets its short name only with a using declaration of its own
// below. That name must then be free in the global scope, or the two declarations clash.
class FinishController;

namespace Collectible {
class CollectibleBase;
class CollectibleItemBase;
class CurrencyCollectibleItem;
class KeyCollectibleItem;
class PoolCharacterManager;
class StackItemBase;
}  // namespace Collectible

namespace Gate {
class GateBase;
class GateGroupBase;
}  // namespace Gate

namespace Level {
// The class shares the name of its namespace. At global scope `Level` means the class, through the
// using declaration, but inside a sibling namespace such as Collectible it finds the namespace
// first, and the class has to be written `Level::Level`.
class Level;
class LevelManager;
class LevelSaveData;
class PlayerSaveData;
class RuntimeLevelCreator;
// Keep `struct` or `class` the same as in the definition. The language accepts a mismatch, but
// some compilers warn about it, and some ABIs put the keyword into symbol names, where a mismatch
// can break linking.
struct CollectibleSaveData;
struct LoopData;
struct MiniGame;
}  // namespace Level

namespace Player {
class CarController;
class CakeController;
class DressController;
class IdleController;
class IdleStackManager;
class PlayerCollisionDetector;
class RingController;
class PoolController;
class SplineControllerBase;
class WeddingController;
}  // namespace Player

namespace Stage {
class StageBase;
}  // namespace Stage
}  // namespace RazivaRevorevu::Scripts

using MiniGames::BreakingUp::BreakingUpController;
using RazivaRevorevu::Scripts::FinishController;
using RazivaRevorevu::Scripts::Collectible::CollectibleBase;
using RazivaRevorevu::Scripts::Collectible::CollectibleItemBase;
using RazivaRevorevu::Scripts::Collectible::CurrencyCollectibleItem;
using RazivaRevorevu::Scripts::Collectible::KeyCollectibleItem;
using RazivaRevorevu::Scripts::Collectible::PoolCharacterManager;
using RazivaRevorevu::Scripts::Collectible::StackItemBase;
using RazivaRevorevu::Scripts::Gate::GateBase;
using RazivaRevorevu::Scripts::Gate::GateGroupBase;
using RazivaRevorevu::Scripts::Level::CollectibleSaveData;
using RazivaRevorevu::Scripts::Level::Level;
using RazivaRevorevu::Scripts::Level::LevelManager;
using RazivaRevorevu::Scripts::Level::LevelSaveData;
using RazivaRevorevu::Scripts::Level::LoopData;
using RazivaRevorevu::Scripts::Level::MiniGame;
using RazivaRevorevu::Scripts::Level::PlayerSaveData;
using RazivaRevorevu::Scripts::Level::RuntimeLevelCreator;
using RazivaRevorevu::Scripts::Player::CakeController;
using RazivaRevorevu::Scripts::Player::CarController;
using RazivaRevorevu::Scripts::Player::DressController;
using RazivaRevorevu::Scripts::Player::IdleController;
using RazivaRevorevu::Scripts::Player::IdleStackManager;
using RazivaRevorevu::Scripts::Player::PlayerCollisionDetector;
using RazivaRevorevu::Scripts::Player::PoolController;
using RazivaRevorevu::Scripts::Player::RingController;
using RazivaRevorevu::Scripts::Player::SplineControllerBase;
using RazivaRevorevu::Scripts::Player::WeddingController;
using RazivaRevorevu::Scripts::Stage::StageBase;
