#pragma once

#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"

/// One look of a character.
struct CharacterData {
    static void Describe(engine::Fields<CharacterData>& fields);

    void SetRendererState(bool state) const;

    CharacterTypes type = CharacterTypes::Normal;
    engine::Ref<engine::Object> renderer;
};

/// The hub of one character. It picks the controller of the level's mode and turns the sensor's contacts into money,
/// outfits and jumps. A character holds only the controllers it needs: the saga map's token has none.
class PlayerManager : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerManager>& fields);

    engine::Event<GateBase&> OnPassedFromGate;
    engine::Event<int, int> OnPlayerMoneyChanged;  ///< The change and the new balance.
    engine::Event<> OnUpgradeCompleted;            ///< The character has left the idle area.
    engine::Event<int, bool> OnManDressCollected;  ///< The piece's id, and whether it is the good version.
    engine::Event<> IdleMoneyCompleted;

    // The road.

    /// Puts the controller of the level's mode on the road. `finishController` is null in most modes.
    void SetPlayers(engine::Ref<FinishController> finishController, const std::vector<engine::Ref<StageBase>>& stages);
    void StartControl(bool startMove);
    void StopControl();

    /// Null until SetPlayers.
    engine::Ref<SplineControllerBase> ControllerBase() const { return controllerBase; }
    engine::Transform& GetPlayerTransform() const;
    ControllerType ActiveType() const { return activeType; }
    void UpdateControlType(ControllerType type) { activeType = type; }
    bool IsManManager() const { return activeType == ControllerType::man; }
    /// Walking in a dress-up level.
    bool IsActive() const;

    // Money.

    /// `isLastGameMoney` counts the change as made on the road.
    void AddMoney(int change, bool isLastGameMoney);
    void UseMoney(int price, bool isInGameUse);
    int GetMoney() const;
    /// What was gained and lost on the road in this level.
    static int GetLastGameMoney();

    // The idle area, in player_manager_idle.cpp.

    void StartIdleControl(engine::Vec3 idleForward);
    /// These three do nothing before the character has arrived or after she has left.
    void ContinueIdleControl();
    void StopIdleControl();
    void ExitIdleArea();
    bool IsInIdleArea() const { return isInIdleArea; }
    /// Money that was not made on the road. The pile grows with it.
    void AddRewardedMoney(int amount);

    // Outfits.

    AccessoryManager& Accessories() const { return *accessoryManager; }
    void OpenAccessory(int id, bool isGood);
    void OpenMenWeddingAccessorys();
    void SaveCollectibles();
    void LoadCollectibles();
    void CloseCollectibles();

    // Animations and effects.

    PlayerAnimationController& Animation() const { return *AnimationController; }
    ParticleManager& Particles() const { return *particleManager; }
    void StartManDressAnim();
    void StartSagaWalk();
    void StoptSagaWalk();
    void StartUpLayerAnim();
    void StopUpLayerAnim();
    /// Stops, turns to the partner and kisses.
    void StartWeddingFinal();
    void ResetWeddingFinal();
    void StartBadFootPrint();
    void StartGoodSmell();
    void StartBadSmell();
    void StopBadSmell();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    SplineControllerBase& OpenControllerOf(LevelMode mode);
    void ShowLook();
    void PlayerContinueMoving();
    engine::Routine WeddingFinal();
    void TurnModel(float yaw);

    // What the contacts do, in player_manager_contacts.cpp.
    void SubscribeToSensor();
    void SubscribeToChase();
    void GatePassed(GateBase& gate);
    void ItemCollected(CollectibleItemBase& item);
    void CurrencyCollected(CollectibleItemBase& item);
    void OutfitTouched(CollectibleItemBase& item, const CollectibleBase& piece);
    void StackCollected(StackItemBase& item);
    void OnStacksCompletedRoad(const std::vector<int>& prices);
    engine::Routine PayOut(std::vector<int> prices);
    void KeyCollected(CollectibleItemBase& item);
    void PlayerHitObstacle(const std::vector<engine::Ref<engine::Collider>>& colliders);
    void PlayHitParticle();
    void OnSmellPassed(bool isGood);
    void OnHairColorChangerPassed();
    void OnBadVisualMaker();
    void OnGoodVisualMaker();
    void CarSoakedIntoPit(bool isDirt);
    void OnHitJump(JumpPlatform& pad);
    void OnSwingPlatformEntered(WeddingSwing& swing);
    void OnPoolUpgraderEntered(PoolUpgraderBase& upgrader);
    void JumpOnTo();
    void StartSpeedChange(bool isBoost);
    void StopSpeedChange();
    void BreakingUpFinished(bool isSuccess);
    void IceSlideStart();
    void IceSlideStop();
    void OnControllerAirStateChanged(AirState state);

    void OnPlayerStayUpgradeItem(IdleUpgradeItem& item);
    void PayInto(IdleUpgradeItem& item, int amount);
    void OnPlayerExitUpgradeItem(IdleUpgradeItem& item);
    void OnUpgradeComplete(engine::Vec3 finishPoint);

    static inline engine::RunStatic<int> lastGameMoney;

    ControllerType activeType = ControllerType::girl;
    engine::Ref<CarController> carController;
    engine::Ref<CakeController> cakeController;
    engine::Ref<RingController> ringController;
    engine::Ref<DressController> dressController;
    engine::Ref<WeddingController> weddingController;
    engine::Ref<PoolController> poolController;
    engine::Ref<BreakingUpController> breakingUpController;
    engine::Ref<PlayerCollisionDetector> playerCollisionDetector;
    engine::Ref<PlayerAnimationController> AnimationController;
    engine::Ref<AccessoryManager> accessoryManager;
    engine::Ref<ParticleManager> particleManager;
    std::vector<CharacterData> characterTypes;  ///< Empty for a character with only one look.
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<IdleController> idleController;
    engine::Ref<IdleStackManager> idleStackManager;
    engine::Ref<MoneySpline> IdleMoneySpline;
    float perUpgradeTime = 0.11f;  ///< Between two payments into a room.
    int perUpgradeCurrency = 70;

    engine::Ref<SplineControllerBase> controllerBase;
    float lastUpgradeTime = 0;
    bool isInIdleArea = false;
    bool isManPrefab = false;  ///< The model carries the groom's pieces.
};
