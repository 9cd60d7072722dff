/*
 * Runs one character: its look, money, outfit, animations and movement along the road. SetPlayers
 * picks a controller by the level mode and keeps it in `controllerBase`; StartControl, StopControl
 * and PlayerContinueMoving work through it, so SetPlayers must come first. The controller takes
 * care of playing the road, while AnimationController gets the matching walk or stop from here.
 * Money changes go through AddMoney, which updates the saved balance and then tells the
 * subscribers.
 */
#include "game/runner/player/player_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "game/flow/game_manager.h"
#include "game/runner/feedback/particle_manager.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "game/runner/player/player_collision_detector.h"
#include "game/save/counting.h"
#include "idle/walk/idle_controller.h"
#include "idle/walk/idle_stack_manager.h"
#include "idle/walk/money_spline.h"
#include "modes/breakup/breaking_up_controller.h"
#include "modes/car_minigame/car_controller.h"
#include "modes/dress/accessories.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/dress_controller.h"
#include "modes/dress/wedding_controller.h"
#include "modes/pool/pool_controller.h"
#include "modes/stack/cake_and_ring_controllers.h"

namespace {

constexpr int kTestMoney = 500;
constexpr float kArmFadeTime = 1;
constexpr float kWeddingTurnTime = 0.6f;
constexpr float kKissDelay = 1;

}  // namespace

void CharacterData::Describe(engine::Fields<CharacterData>& fields) {
    ENGINE_FIELDS(fields, type, renderer);
}

void CharacterData::SetRendererState(bool state) const {
    state ? ShowWithAccessoryHelpers(*renderer) : renderer->Hide();
}

void PlayerManager::Describe(engine::Fields<PlayerManager>& fields) {
    ENGINE_FIELDS(fields, activeType, dressController, weddingController, breakingUpController, carController,
                  cakeController, ringController, poolController);
    ENGINE_FIELDS(fields, playerCollisionDetector, AnimationController, accessoryManager, particleManager,
                  characterTypes, hitParticle);
    ENGINE_FIELDS(fields, idleController, idleStackManager, IdleMoneySpline, perUpgradeTime, perUpgradeCurrency);
}

// A man's manager skips SubscribeToSensor. The ice events are separate: SetPlayers subscribes to
// them for man and girl alike.
void PlayerManager::OnFirstFrame() {
    ShowLook();
    AnimationController->SetIsMan(activeType);
    if (!IsManManager() && playerCollisionDetector) SubscribeToSensor();
}

// Hides every look before showing the wanted one, so a look chosen earlier does not stay visible.
// If no entry matches, none is shown, and the search for a ManAccessory covers the whole owner
// instead of one model.
void PlayerManager::ShowLook() {
    for (const CharacterData& look : characterTypes) look.SetRendererState(false);
    const CharacterTypes wanted = GameManager::Instance().CharacterTypeOf(activeType);
    const auto shown = std::ranges::find(characterTypes, wanted, &CharacterData::type);
    if (shown != characterTypes.end()) shown->SetRendererState(true);

    const engine::Object& model = shown != characterTypes.end() ? *shown->renderer->Parent() : Owner();
    // Hidden objects count too, so an accessory that is not being worn still marks the model as a
    // man's.
    isManPrefab = model.FindBelow<ManAccessory>(engine::Hidden::Include) != nullptr;
}

void PlayerManager::OnFrame() {
    if (engine::Input::WasKeyPressed(engine::Key::G)) AddMoney(kTestMoney, true);
}

// The road.

void PlayerManager::SetPlayers(engine::Ref<FinishController> finishController,
                               const std::vector<engine::Ref<StageBase>>& stages) {
    // Closing comes before opening, since the controller chosen below may be among those closed
    // here; its character is shown again afterwards.
    for (const auto& controller : Owner().AllBelow<SplineControllerBase>()) controller->CloseControllerVisual();
    lastGameMoney = 0;

    controllerBase = OpenControllerOf(GameManager::Instance().GetLevelMode());
    controllerBase->Character().Show();
    controllerBase->AirStateChanged.Subscribe(this, &PlayerManager::OnControllerAirStateChanged);
    controllerBase->SetManager(*this);
    controllerBase->SetCamera();
    controllerBase->SetFinishController(finishController);
    controllerBase->SetStages(stages);

    playerCollisionDetector->EnterIce.Subscribe(this, &PlayerManager::IceSlideStart);
    playerCollisionDetector->ExitIce.Subscribe(this, &PlayerManager::IceSlideStop);
}

// Choosing also prepares: the stack modes show their hand, and the car mode changes `activeType`.
// Modes without a case, such as GirlDress and ManDress, share the dress controller, which is first
// set for a man or a girl.
SplineControllerBase& PlayerManager::OpenControllerOf(LevelMode mode) {
    using DressType = DressController::DressControllerType;
    switch (mode) {
        // Once the type is car, StartUpLayerAnim plays no arm animation, because it answers only
        // to man and girl.
        case LevelMode::WeddingCar: activeType = ControllerType::car; return *carController;
        case LevelMode::CakeStack: cakeController->ShowHand(); return *cakeController;
        case LevelMode::RingStack: ringController->ShowHand(); return *ringController;
        case LevelMode::Wedding: return *weddingController;
        case LevelMode::Pool: return *poolController;
        case LevelMode::BreakingUp: return *breakingUpController;
        default:
            dressController->SetDressControllerType(IsManManager() ? DressType::menDress : DressType::girlDress);
            return *dressController;
    }
}

// With `startMove` false the controller starts playing but the move animation is left alone;
// PlayerContinueMoving can start it later.
void PlayerManager::StartControl(bool startMove) {
    if (startMove) PlayerContinueMoving();
    controllerBase->StartPlaying();
}

void PlayerManager::StopControl() {
    AnimationController->StopWalk();
    controllerBase->StopPlaying();
}

void PlayerManager::PlayerContinueMoving() {
    AnimationController->StartMove(controllerBase->DefaultMoveType());
}

// Until SetPlayers has chosen a controller, the manager's own object stands in for the character.
engine::Transform& PlayerManager::GetPlayerTransform() const {
    return controllerBase ? controllerBase->Character() : Owner();
}

// Only the dress controller is asked. Without one the answer is false, even while another
// controller runs the road.
bool PlayerManager::IsActive() const {
    return dressController && dressController->IsActive();
}

// Money.

void PlayerManager::AddMoney(int change, bool isLastGameMoney) {
    // Only flagged changes count towards the tally of the road; the saved balance takes them all.
    if (isLastGameMoney) lastGameMoney = SaturatingAdd(*lastGameMoney, change);
    PlayerSaveData::AddMoney(change);
    // Raised after the save, so the balance passed on is read with the change already handed in.
    OnPlayerMoneyChanged.Raise(change, GetMoney());
}

// The sign of `price` does not matter: 30 and -30 both go on as -30, and 0 changes nothing but
// still raises the event. With `isInGameUse`, a tally of 100 drops to 70 for a price of 30.
void PlayerManager::UseMoney(int price, bool isInGameUse) {
    AddMoney(price > 0 ? -price : price, isInGameUse);
}

int PlayerManager::GetMoney() const {
    return PlayerSaveData::GetMoney();
}

// The tally restarts at 0 in SetPlayers, so it covers the time since the road was last set up.
// Flagged spending lowers it too.
int PlayerManager::GetLastGameMoney() {
    engine::Log::Info("last game money {}", *lastGameMoney);
    return *lastGameMoney;
}

// Outfits.

void PlayerManager::OpenAccessory(int id, bool isGood) {
    accessoryManager->OpenAccessory(id, isGood);
}

void PlayerManager::OpenMenWeddingAccessorys() {
    accessoryManager->OpenMenWeddingAccessorys();
}

// A man's and a girl's items are saved through separate calls. LoadCollectibles must choose by the
// same test, or one would be dressed from the other's items.
void PlayerManager::SaveCollectibles() {
    IsManManager() ? accessoryManager->SaveManCollectedItems() : accessoryManager->SaveGirlCollectedItems();
}

void PlayerManager::LoadCollectibles() {
    IsManManager() ? accessoryManager->LoadManCollectedItems() : accessoryManager->LoadGirlCollectedItems();
}

void PlayerManager::CloseCollectibles() {
    accessoryManager->CloseAllAccessorys();
}

// Animations and effects.

void PlayerManager::StartManDressAnim() {
    AnimationController->StartManDress();
}

void PlayerManager::StartSagaWalk() {
    AnimationController->StartWalk();
}

void PlayerManager::StoptSagaWalk() {
    AnimationController->StopWalk();
}

void PlayerManager::StartUpLayerAnim() {
    if (activeType == ControllerType::man) AnimationController->StartManArmLayer();
    if (activeType == ControllerType::girl) AnimationController->StartGirlArmLayer();
}

void PlayerManager::StopUpLayerAnim() {
    AnimationController->StopUpLayer(kArmFadeTime);
}

void PlayerManager::StartWeddingFinal() {
    StartRoutine(WeddingFinal());
}

// Man and girl turn in opposite directions. TurnModel does not wait for its tween: the turn takes
// 0.6 seconds and the kiss starts 1 second after it began, so the model has stood still for about
// 0.4 seconds by then.
engine::Routine PlayerManager::WeddingFinal() {
    AnimationController->StopWalk();
    TurnModel(IsManManager() ? 90 : -90);
    co_await engine::Seconds(kKissDelay);
    AnimationController->StartFinalAction(FinalAction::Kiss);
}

void PlayerManager::ResetWeddingFinal() {
    TurnModel(0);
}

// `yaw` is a target angle and not a step, which is why ResetWeddingFinal can undo both 90 and -90
// with 0. The turn is applied to the animator's object, not to the controller's character.
void PlayerManager::TurnModel(float yaw) {
    engine::Tweens::Rotate(AnimationController->Anim().Owner(), {0, yaw, 0}, kWeddingTurnTime);
}

void PlayerManager::StartBadFootPrint() {
    particleManager->StartBadFootPrint();
}

void PlayerManager::StartGoodSmell() {
    particleManager->StartGoodSmell();
}

void PlayerManager::StartBadSmell() {
    particleManager->StartBadSmell();
}

void PlayerManager::StopBadSmell() {
    particleManager->StopBadSmall();
}
