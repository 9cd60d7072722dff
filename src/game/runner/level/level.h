#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace RazivaRevorevu::Scripts::Level {

/// The root of a built level. It holds the stages and platforms, and turns the bride's events into the level's.
class Level : public engine::Component {
public:
    engine::Event<PlayerManager&> OnPlayerFinishedRoad;
    engine::Event<bool> OnPlayerFinish;            ///< Before the road's end; true for a success.
    engine::Event<int, int> OnPlayerMoneyChanged;  ///< The change and the new balance.
    engine::Event<> OnLevelUpgradeCompleted;

    /// `finish` is null in the modes without a finish platform, and `idle` in the break-up chase.
    void Initialize(std::vector<engine::Ref<StageBase>> stages, engine::Ref<FinishController> finish,
                    engine::Ref<IdleManager> idle);
    /// `manManager` is null in most modes.
    void SetPlayers(PlayerManager& girlManager, PlayerManager* manManager);
    void StartGirlControl();
    void StartManControl(bool startMove);

    void UpdateCollectiblePriceTags(int balance);
    /// Swaps one coin of the middle stages for a key. It gives up when it keeps drawing stages without coins.
    void AddKey();

    bool IsKeyLevel() const { return isKeyLevel; }
    const std::vector<engine::Ref<StageBase>>& Stages() const { return currentStages; }
    engine::Ref<FinishController> GetFinishController() const { return finishController; }
    engine::Ref<IdleManager> GetIdleManager() const { return idleManager; }

    // On the idle area. The last three act on its own walker.
    engine::Vec3 GetIdleForward() const;
    void StartIdlePlayer(engine::Vec3 forward);
    void StartIdleAreaUpgrade();
    void UpdateCakeArea();
    void UpdateCarArea();
    /// Switches its rewarded offers off.
    void CloseIdleArea();
    void StartIdleControl();
    void StopIdleControl();
    void ExitIdleArea();

private:
    void OnFrame() override;
    void OnDisable() override;

    /// What belongs to the idle area stays out of the picture until the bride's finale is over: its renderers, particle
    /// systems and canvases are switched off, and nothing else of it changes.
    void HideNextArea();
    void ShowNextArea();

    void RelayWalkerEvents(PlayerManager& walker);

    bool isKeyLevel = false;
    engine::Ref<IdleManager> idleManager;
    engine::Ref<FinishController> finishController;
    std::vector<engine::Ref<StageBase>> currentStages;
    engine::Ref<PlayerManager> _manManager;
    engine::Ref<PlayerManager> _girlManager;
    std::vector<engine::Ref<engine::Component>> hiddenAhead;  ///< What `HideNextArea` switched off.
    /// Once the level has started, what the idle area builds for itself then, such as the cars in its car park, is
    /// hidden too.
    bool isHidingOnStart = false;
    int maxKeyIteration = 25;
    int currentKeyIteration = 0;
};

}  // namespace RazivaRevorevu::Scripts::Level
