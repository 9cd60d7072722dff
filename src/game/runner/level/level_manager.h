#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/runner/level/loop_data.h"

class WeddingManager;

namespace RazivaRevorevu::Scripts::Level {

/// Builds the level of the stored position with its characters, follows it to its end, and moves the position on.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::Fields<LevelManager>& fields);

    engine::Event<> OnLoopFinished;
    /// The road has ended, at its end or early.
    engine::Event<> OnMiniGameFinished;
    engine::Event<Level&> OnLevelStarted;
    /// Once a level: whether it was won, and whether the finish waits the default delay.
    engine::Event<Level&, bool, bool> OnLevelFinished;

    void InitializeLevelLoopData();
    const LoopData& GetCurrentLoop() const;
    const LoopData& GetNextLoop(const LoopData& current) const;
    const MiniGame& GetCurrentMiniGame() const;
    int GetMiniGameIndex() const;
    /// The bonus level goes by the id of the level before it.
    std::string_view GetCurrentLevelID() const;

    void PrepareCurrentLevel();
    void PrepareBonusLevel();
    void PreparePrevLevel();
    void StartLevel();
    /// Started and not yet finished.
    bool IsLevelRunning() const { return isLevelStarted && !isLevelCompleted; }
    /// Whether a level is built, started or not, and has not finished.
    bool HasUnfinishedLevel() const { return activeLevel && !isLevelCompleted; }
    /// Does nothing for a level that has finished.
    void CompleteLevel(bool isSuccess, bool defaultDelay);
    void OnCompleteMiniGame();

    /// Who walks in the idle area: the bride, or in the modes where she carries or drives, the area's own walker.
    PlayerManager& IdleWalker() const;
    void IdleControllerStatus(bool enable);
    void ExitIdleArea();

    void ShowRunnerEndInter();
    void LevelPlayerVisualChanged();
    void StartBadSmell();
    void StartBadFootPrint();
    engine::Vec3 GetEndPointOfLevel() const;

    engine::Ref<Level> ActiveLevel() const { return activeLevel; }
    engine::Ref<PlayerManager> Girl() const { return girlManager; }
    /// Only the Wedding and ManDress levels have one.
    engine::Ref<PlayerManager> Man() const { return manManager; }
    engine::Ref<WeddingManager> Venue() const { return weddingManager; }

private:
    void CreateLevelRuntime(const MiniGame& game, std::string_view levelName);
    void CreatePlayers();
    void CheckLevelKeyState();
    void CheckCollectibleLoad();
    void CheckCollectibleSave();
    void DestroyLevel();
    void ForActivePlayers(void (PlayerManager::*action)());

    void PlayerCompletedRoad(PlayerManager& player);
    engine::Routine ShowRunnerEndInterSoon();
    engine::Routine BuildStagesAhead(MiniGame next);
    void ReachedIdle(engine::Vec3 forward);
    void PlayerFinishedLevel(bool isSuccess);
    void OnPlayerUpgradeCompete();
    void OnPlayerMoneyChanged(int collected, int balance);
    void OnGatePassed(GateBase& gate);
    void OnManDressCollected(int id, bool isGood);
    void Fire_OnLevelFinished(bool success, bool defaultDelay);

    engine::Ref<RuntimeLevelCreator> runtimeLevelCreator;
    engine::Ref<WeddingManager> weddingManager;
    engine::Asset<LoopData> bonusLevel;  ///< Its first mini-game is the bonus level.

    std::vector<engine::Asset<LoopData>> allLoops;
    engine::Ref<Level> activeLevel;
    MiniGame currentMiniGame;
    engine::Ref<PlayerManager> manManager;
    engine::Ref<PlayerManager> girlManager;
    bool isLevelStarted = false;
    bool isLevelCompleted = false;
};

}  // namespace RazivaRevorevu::Scripts::Level
