/*
 * Turns contacts reported by the player's sensor into money changes, outfit changes, animations,
 * particles and calls on the controller of the current mode. Subscriptions are made in one place;
 * after that every handler runs from an event. Items first go through a switch on their
 * collectible type, while obstacles are sorted by which controller is active. Handlers share the
 * manager's controller references, and some of these are null outside their mode, so a handler
 * relies either on a check of its own or on the contact occurring only where its controller
 * exists.
 */
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/collectible/road_items.h"
#include "game/runner/feedback/particle_manager.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/gate/gate_base.h"
#include "game/runner/player/player_collision_detector.h"
#include "game/runner/player/player_manager.h"
#include "modes/breakup/breaking_up_controller.h"
#include "modes/car_minigame/car_controller.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/collectible_manager.h"
#include "modes/dress/dress_controller.h"
#include "modes/pool/pool_controller.h"
#include "modes/props/jump_platform.h"
#include "modes/props/wedding_swing.h"
#include "modes/stack/cake_and_ring_controllers.h"

namespace {

using GirlCategory = CollectibleManager::GirlCategory;

// Charged per obstacle hit while the dress controller is active; the other branches of
// PlayerHitObstacle take no money.
constexpr int kObstacleFine = 100;
// Seconds between two payments of a finished stack, so that the balance climbs in visible steps.
constexpr float kPayOutGap = 0.125f;

/// Not positive when no catalogue piece of the category is worn.
int WornID(AccessoryManager& accessories, GirlCategory category) {
    return CollectibleManager::instance().GetGirlCollectedItemID(accessories.GetCollectedItems(), category);
}

}  // namespace

// Controllers that may be absent are tested before their events are touched. The sensor itself is
// dereferenced without a test, so it has to be set before this runs. Calling this twice would ask
// for each subscription a second time.
void PlayerManager::SubscribeToSensor() {
    if (cakeController) cakeController->CakeStacksCompletedRoad.Subscribe(this, &PlayerManager::OnStacksCompletedRoad);
    if (ringController) ringController->RingStacksCompletedRoad.Subscribe(this, &PlayerManager::OnStacksCompletedRoad);

    PlayerCollisionDetector& sensor = *playerCollisionDetector;
    sensor.OnCollectibleCollected.Subscribe(this, &PlayerManager::ItemCollected);
    sensor.OnPassedFromGate.Subscribe(this, &PlayerManager::GatePassed);
    sensor.OnSmellPassed.Subscribe(this, &PlayerManager::OnSmellPassed);
    sensor.OnHairChangerPassed.Subscribe(this, &PlayerManager::OnHairColorChangerPassed);
    sensor.OnBadHairMakerPassed.Subscribe(this, &PlayerManager::OnBadVisualMaker);
    sensor.OnDressCleanerPassed.Subscribe(this, &PlayerManager::OnGoodVisualMaker);
    sensor.OnBadDressMakerPassed.Subscribe(this, &PlayerManager::OnBadVisualMaker);
    sensor.OnMudSoakedIn.Subscribe(this, &PlayerManager::CarSoakedIntoPit);
    sensor.OnObstacleHit.Subscribe(this, &PlayerManager::PlayerHitObstacle);
    sensor.OnStayUpgradeItem.Subscribe(this, &PlayerManager::OnPlayerStayUpgradeItem);
    sensor.OnExitUpgradeItem.Subscribe(this, &PlayerManager::OnPlayerExitUpgradeItem);
    sensor.OnUpgradeFinish.Subscribe(this, &PlayerManager::OnUpgradeComplete);
    sensor.OnEnterSwingPlatform.Subscribe(this, &PlayerManager::OnSwingPlatformEntered);
    sensor.OnHitJumpPlatform.Subscribe(this, &PlayerManager::OnHitJump);
    // Subscribed only when the controller exists, which is why OnPoolUpgraderEntered can use it
    // without a test.
    if (poolController) sensor.OnEnterPoolUpgrader.Subscribe(this, &PlayerManager::OnPoolUpgraderEntered);
    if (breakingUpController) SubscribeToChase();
}

// Called only when breakingUpController is set, so the reference taken here is valid.
void PlayerManager::SubscribeToChase() {
    BreakingUpController& chase = *breakingUpController;
    chase.OnMoveBackFinished.Subscribe(this, &PlayerManager::PlayerContinueMoving);
    chase.OnSpeedChangedStarted.Subscribe(this, &PlayerManager::StartSpeedChange);
    chase.OnSpeedChangeStopped.Subscribe(this, &PlayerManager::StopSpeedChange);
    chase.OnFinishGame.Subscribe(this, &PlayerManager::BreakingUpFinished);
    chase.OnJumped.Subscribe(this, &PlayerManager::JumpOnTo);
}

// If the balance check fails, nothing happens at all: the gate is not passed, no event goes out
// and no haptic plays. Otherwise the event is raised before the price is taken, so a listener
// reading the balance during the call still sees the amount before payment.
void PlayerManager::GatePassed(GateBase& gate) {
    if (!PlayerSaveData::CheckMoneyBalance(gate.Price())) return;
    gate.Pass();
    OnPassedFromGate.Raise(gate);
    UseMoney(gate.Price(), true);
    VibrationManager::StartHaptic(HapticType::SoftImpact);
}

// Of the two haptics of an item, its own in Collect and the one asked for here, only the first is felt.
void PlayerManager::ItemCollected(CollectibleItemBase& item) {
    // An item without a collectible has no type to switch on and is ignored. It is not collected
    // either.
    const CollectibleBase* visual = item.GetCollectible();
    if (!visual) return;
    switch (visual->collectibleType) {
        case CollectibleTypeBase::Currency: return CurrencyCollected(item);
        case CollectibleTypeBase::GirlDress:
        case CollectibleTypeBase::ManDress: return OutfitTouched(item, *visual);
        // The casts to a reference here and in the handlers below rely on the type tag matching
        // the item's class. A mismatch throws std::bad_cast rather than giving null.
        case CollectibleTypeBase::Stack: return StackCollected(dynamic_cast<StackItemBase&>(item));
        case CollectibleTypeBase::Key: return KeyCollected(item);
    }
}

// A tax item takes its price and anything else adds it, so Price() is read as a plain amount and
// the sign comes from the branch. Both changes count as made on the road.
void PlayerManager::CurrencyCollected(CollectibleItemBase& item) {
    if (dynamic_cast<CurrencyCollectibleItem&>(item).IsTax()) {
        PlayHitParticle();
        UseMoney(item.Price(), true);
        VibrationManager::StartHaptic(HapticType::HeavyImpact);
    } else {
        AddMoney(item.Price(), true);
        VibrationManager::StartHaptic(HapticType::SoftImpact);
    }
    // Collect comes last, so the haptic chosen above is requested ahead of the item's own.
    item.Collect();
}

void PlayerManager::OutfitTouched(CollectibleItemBase& item, const CollectibleBase& piece) {
    if (PlayerSaveData::CheckMoneyBalance(item.Price())) {
        // Collect comes first here, so the item's own haptic is requested before the soft one.
        item.Collect();
        VibrationManager::StartHaptic(HapticType::SoftImpact);
        if (piece.collectibleType == CollectibleTypeBase::ManDress) {
            // A man's piece is only announced and this character's outfit stays as it is; a girl's
            // piece is put on directly.
            OnManDressCollected.Raise(piece.ID(), item.UsesGoodVersion());
        } else {
            OpenAccessory(piece.ID(), item.UsesGoodVersion());
        }
        UseMoney(item.Price(), true);
    }
    // Outside the balance check on purpose of order: the turn also plays when the piece could not
    // be bought.
    if (GameManager::Instance().UseItemTurn()) AnimationController->TurnCharacter();
}

void PlayerManager::StackCollected(StackItemBase& item) {
    switch (item.StackType()) {
        case StackCollectibleTypes::Cake:
            // Each case collects the item before handing it to its controller, so the controller
            // receives an item that is already collected.
            item.Collect();
            cakeController->OnCakeStack(dynamic_cast<CakeStackItem&>(item));
            break;
        case StackCollectibleTypes::Ring:
            item.Collect();
            ringController->OnRingStack(dynamic_cast<RingStackItem&>(item));
            break;
        case StackCollectibleTypes::Pool:
            item.Collect();
            poolController->OnCharacterStack();
            break;
        // Leaves before the haptic, so a stack type without a case gives no feedback and stays
        // uncollected.
        default: return;
    }
    VibrationManager::StartHaptic(HapticType::SoftImpact);
}

void PlayerManager::OnStacksCompletedRoad(const std::vector<int>& prices) {
    StartRoutine(PayOut(prices));
}

// Takes the prices by value because the routine outlives the call that started it, and the
// caller's vector may be gone after the first wait. Three prices are paid at about 0, 0.125 and
// 0.25 seconds.
engine::Routine PlayerManager::PayOut(std::vector<int> prices) {
    for (const int price : prices) {
        AddMoney(price, true);
        co_await engine::Seconds(kPayOutGap);
    }
}

void PlayerManager::KeyCollected(CollectibleItemBase& item) {
    PlayerSaveData::IncreaseKeyCount();
    engine::Log::Info("Key collected");
    VibrationManager::StartHaptic(HapticType::SoftImpact);
    item.Collect();
}

void PlayerManager::PlayerHitObstacle(const std::vector<engine::Ref<engine::Collider>>& colliders) {
    const SplineControllerBase* active = controllerBase.Get();
    // Needed for the comparisons below: with no active controller, null would equal the null
    // reference of an absent controller, and that one would then be called.
    if (!active) return;

    if (active == cakeController.Get()) cakeController->OnCakeHitObstacle();
    if (active == ringController.Get()) ringController->OnRingHitObstacle();
    if (active == breakingUpController.Get()) {
        breakingUpController->SlowDown();
        AnimationController->Hit();
    }
    if (active == poolController.Get()) {
        // The colliders are switched off before the controller reacts, so the same obstacle cannot
        // be hit again.
        for (const auto& collider : colliders) collider->SetEnabled(false);
        poolController->OnPlayerHitObstacle();
    }
    if (active == dressController.Get()) {
        UseMoney(kObstacleFine, true);
        PlayHitParticle();
        AnimationController->HitObstalceWalking();
        dressController->OnPlayerHitObstacle();
    }
}

void PlayerManager::PlayHitParticle() {
    if (hitParticle) hitParticle->Play();
}

void PlayerManager::OnSmellPassed(bool isGood) {
    isGood ? StartGoodSmell() : StartBadSmell();
}

// Uses the hair variant matching what is worn, from the men's or the girls' lookup depending on
// the model. A result of zero or less means there is nothing to change, so neither haptic nor
// particles play.
void PlayerManager::OnHairColorChangerPassed() {
    const CollectibleManager& catalogue = CollectibleManager::instance();
    const std::vector<int>& worn = accessoryManager->GetCollectedItems();
    const int hair = isManPrefab ? catalogue.GetMenHairVariant(worn) : catalogue.GetGirlHairVariant(worn);
    if (hair <= 0) return;

    VibrationManager::StartHaptic(HapticType::Success);
    OpenAccessory(hair, true);
    if (!isManPrefab) particleManager->StartHairChangerParticle();
}

// Keeps a worn piece and switches it to its bad version: with hair 12 on, piece 12 is opened again
// with isGood false. With no hair a random bad one is used, and with no dress the bad starting
// outfit.
void PlayerManager::OnBadVisualMaker() {
    VibrationManager::StartHaptic(HapticType::Failure);
    const int hair = WornID(*accessoryManager, GirlCategory::Hair);
    OpenAccessory(hair > 0 ? hair : CollectibleManager::instance().GetRandomBadHair(), false);
    // Looked up only after the hair has been opened, so it reflects the outfit as it stands then.
    const int dress = WornID(*accessoryManager, GirlCategory::Dress);
    dress > 0 ? OpenAccessory(dress, false) : accessoryManager->OpenBadStartAccessorys();
    particleManager->StartMudParticle();
}

// The counterpart of OnBadVisualMaker: worn pieces go to their good version and missing ones are
// filled with the good starting hair or dress. It also ends a bad smell.
void PlayerManager::OnGoodVisualMaker() {
    VibrationManager::StartHaptic(HapticType::LightImpact);
    const int hair = WornID(*accessoryManager, GirlCategory::Hair);
    hair > 0 ? OpenAccessory(hair, true) : accessoryManager->OpenGoodStartHair();
    const int dress = WornID(*accessoryManager, GirlCategory::Dress);
    dress > 0 ? OpenAccessory(dress, true) : accessoryManager->OpenGoodStartDress();
    StopBadSmell();
    particleManager->StartShowerParticle();
}

void PlayerManager::CarSoakedIntoPit(bool isDirt) {
    // The sensor is subscribed in every mode, so the type is tested before carController is used.
    if (activeType == ControllerType::car) carController->PitIn(isDirt);
}

void PlayerManager::OnHitJump(JumpPlatform& pad) {
    controllerBase->Jump(pad.jumpForce, pad.forwardBackForce, pad.downForceRatio);
}

void PlayerManager::OnSwingPlatformEntered(WeddingSwing& swing) {
    // Only the exit state ends the swing; any other state starts it. Both branches use
    // dressController untested, so swings belong in levels that have one.
    if (swing.collisionState == WeddingSwing::SwingState::exit) {
        AnimationController->StopSwing();
        dressController->StopSwing();
    } else {
        AnimationController->StartSwing();
        dressController->StartSwing(swing);
    }
}

void PlayerManager::OnPoolUpgraderEntered(PoolUpgraderBase& upgrader) {
    poolController->UpgradePool(upgrader);
}

void PlayerManager::JumpOnTo() {
    particleManager->SmokeParticle();
}

void PlayerManager::StartSpeedChange(bool isBoost) {
    particleManager->StartSpeedParticles(isBoost);
    AnimationController->SpeedChanged(isBoost);
}

void PlayerManager::StopSpeedChange() {
    particleManager->StopSpeedParticle();
    AnimationController->SpeedNormalize();
}

void PlayerManager::BreakingUpFinished(bool isSuccess) {
    isSuccess ? AnimationController->JumpOver() : AnimationController->StartFinalAction(FinalAction::Cry);
}

void PlayerManager::IceSlideStart() {
    AnimationController->SlideOnIce();
    controllerBase->Slide();
    particleManager->SlideOnIce();
}

// Normal movement is resumed before the sliding animation is finished and the controller gets its
// sideways speed back.
void PlayerManager::IceSlideStop() {
    PlayerContinueMoving();
    AnimationController->FinishSliding();
    controllerBase->DontSlide();
    particleManager->SlideFinishedOnIce();
}

// Landing on the road and landing on top ground are treated alike: both turn the wind effect off
// and resume moving.
void PlayerManager::OnControllerAirStateChanged(AirState state) {
    const bool flying = state == AirState::onAir;
    GameManager::Instance().Cameras().SetWindFXState(flying);
    flying ? AnimationController->StartFall() : PlayerContinueMoving();
}
