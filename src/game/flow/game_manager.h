#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/host/input.h"
#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"
#include "idle/payable_with_ad.h"

class ABController;
class SagaManager;
namespace Vornic::Utility::GenericUtilities {
class DynamicSettings;
}

/// What the two of a couple do at a level's end.
struct FinalActionSet {
    static void Describe(engine::Fields<FinalActionSet>& fields);

    FinalAction girlFinalAction = FinalAction::Argue;
    FinalAction manFinalAction = FinalAction::Argue;
};

/// The scene's hub and the only owner of the game state: Loading once, then round and round through Saga, Menu,
/// Gameplay (with a visit to Chest when three keys are in hand) and a finish panel.
class GameManager : public engine::Component {
public:
    // Declared in game_enums.h, so that naming one does not take this header.
    using LevelMode = ::LevelMode;
    using GameTheme = ::GameTheme;
    using FinalAction = ::FinalAction;
    using CharacterTypes = ::CharacterTypes;

    using Payable = Game::Idle::IPayableWithAd;
    using RewardedList = std::vector<Game::Idle::RewardedInfo>;
    using Picture = engine::Asset<engine::Sprite>;

    static void Describe(engine::Fields<GameManager>& fields);
    /// Throws in a scene without one.
    static GameManager& Instance() { return **current; }
    static bool Exists() { return static_cast<bool>(*current); }

    engine::Event<GameState, GameState> OnGameStateChanged;  ///< The old state and the new one.
    engine::Event<int, engine::Transform&> OnPlayerCurrenyChanged;
    engine::Event<> OnPlayerStartIdle;
    engine::Event<> OnPlayerArrivedBonusLevel;
    engine::Event<> OnPlayerCompletedHouse;
    /// The arguments of these three are those of the requests below.
    engine::Event<Payable&, std::string_view> OnItemAdsRequest;
    engine::Event<Payable&, std::string_view, Picture, std::string_view, float> OnItemAdsRequestFromRewardedArea;
    engine::Event<Payable&, std::string_view, Picture, std::string_view, const RewardedList&, float>
        OnItemAdsRequestFromRewardedAreaWithList;

    GameState CurrentGameState() const { return currentGameState; }
    bool IsLoadingFinished() const;
    LevelMode GetLevelMode() const { return levelMode; }
    void UpdateLevelMode(LevelMode mode) { levelMode = mode; }
    GameTheme GetGameTheme() const { return gameTheme; }
    /// Whether an idle area follows the road.
    bool IsIdleLevel() const { return levelMode != LevelMode::BreakingUp; }
    bool UseItemTurn() const { return useItemTurn; }
    CharacterTypes CharacterTypeOf(ControllerType character) const;
    /// One of the scene's sets for that ending, at random.
    FinalActionSet GetFinalAction(bool isSuccess) const;

    LevelManager& Levels() const { return *levelManager; }
    GameplayController& Gameplay() const { return *gameplayController; }
    CameraController& Cameras() const;

    bool IsVibrationEnabled() const;
    void SetVibrationEnabled(bool enabled);

    // The road of a level.

    void InitializeAfterLoading();
    /// Raises the event even when the state stays the same.
    void ChangeCurrentGameState(GameState newGameState);
    void StartGameplay();
    void StartBonusLevel();
    void SkipBonusLevel();
    void StartWeddingCamera();
    /// Another car has been unlocked: the bride changes into it.
    void ChangedCarType();
    void RetryGameplay();
    /// Passes a lost level as if it had been won, but for its outfits.
    void ContinueFailGameplay();
    void FullyFinishGameplay(std::string_view gameScreen);

    // The key-chest room.

    void OnChestRewardedEarned();
    void OnChestADSSuccess() { isChestADSSuccess = true; }
    void OnChestCompleted();

    // From the level to the screens.

    void CurrenyCollected(int curreny, engine::Transform& player) { OnPlayerCurrenyChanged.Raise(curreny, player); }
    void OnIdleLevelStarted() { OnPlayerStartIdle.Raise(); }
    void OnUpgradeItemAdsRequest(Payable& item, std::string_view adName);
    void OnUpgradeItemAdsRequestFromRewardedArea(Payable& item, std::string_view adName, Picture sprite,
                                                 std::string_view text, float WHMultiplier);
    void OnUpgradeItemAdsRequestFromRewardedAreaWithList(Payable& item, std::string_view adName, Picture sprite,
                                                         std::string_view text, const RewardedList& allUpgradeList,
                                                         float WHMultiplier);

    // From the screens to the idle area.

    /// Gives back the walking that each of the three requests stops.
    void ClosedAdRewardeds();
    void ExitIdleArea();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static void SetABDataFromRemote();
    static void VibrationSettingChanged(bool enabled);

    void OnSagaComplete();
    void OnArrivedBonusLevel() { OnPlayerArrivedBonusLevel.Raise(); }
    void OnMiniGameFinished();
    void GameplayController_OnGameplayFinished(bool success);
    void OnInterComplete();
    void OnLoopFinished();
    void GoNextTheme();
    void CalculateGameTheme();
    engine::Routine UnlockChestReward();
    void DynamicSettings_OnTestFinished(bool testPassed);
    void DebugConsole_PanelVisibilityChanged(bool isVisible);

    static inline engine::RunStatic<engine::Ref<GameManager>> current;

    engine::Ref<GameplayController> gameplayController;
    engine::Ref<Vornic::Utility::GenericUtilities::DynamicSettings> dynamicSettings;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<SagaManager> sagaManager;
    engine::Ref<ABController> abController;
    bool useItemTurn = false;  ///< The bride twirls whenever she touches an outfit item.
    engine::Key badSmellParticle = engine::Key::None;
    engine::Key badFootPrintParticle = engine::Key::None;
    std::vector<FinalActionSet> successFinalActions;
    std::vector<FinalActionSet> failFinalActions;
    CharacterTypes girlCharacterType = CharacterTypes::Normal;
    CharacterTypes manCharacterType = CharacterTypes::Normal;

    LevelMode levelMode = LevelMode::GirlDress;
    GameTheme gameTheme = GameTheme::Classic;
    GameState currentGameState = GameState::None;
    bool isChestRewardEarned = false;
    bool isChestADSSuccess = false;
};
