/*
 * Drives the game's state machine and connects the saga, the road level, the chest room and the
 * ads. The first frame subscribes to the other controllers and enters Loading;
 * InitializeAfterLoading then applies the remote values and opens the saga. A completed saga
 * builds a level and shows the menu, StartGameplay runs it, and the gameplay controller's event
 * leads to a finish state. FullyFinishGameplay records progress and shows an interstitial, whose
 * closing returns to the saga. Every state change passes through ChangeCurrentGameState, which
 * tells the listeners.
 */
#include "game/flow/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/debug/console.h"
#include "engine/describe/fields.h"
#include "engine/engine.h"
#include "engine/render/render_settings.h"
#include "engine/storage/preferences.h"
#include "game/analytics/quenfel_adapter.h"
#include "game/config/remote_configs.h"
#include "game/flow/game_marketing.h"
#include "game/flow/gameplay_controller.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/save/chest_reward_data.h"
#include "game/save/level_save_data.h"
#include "game/save/player_save_data.h"
#include "idle/saga/saga_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "modes/car_minigame/car_save_data.h"
#include "modes/stack/stack_save_data.h"
#include "utilities/services/dynamic_settings.h"

using Vornic::MarketingSDK::Core::MarketingSDK;

namespace {

constexpr std::string_view kVibrationKey = "IsVibrationEnabled";
constexpr int kKeysForChestRoom = 3;
constexpr float kChestRewardDelay = 1;

}  // namespace

void FinalActionSet::Describe(engine::Fields<FinalActionSet>& fields) {
    ENGINE_FIELDS(fields, girlFinalAction, manFinalAction);
}

void GameManager::Describe(engine::Fields<GameManager>& fields) {
    ENGINE_FIELDS(fields, gameplayController, dynamicSettings, levelManager, sagaManager, abController, useItemTurn,
                  badSmellParticle, badFootPrintParticle, successFinalActions, failFinalActions, girlCharacterType,
                  manCharacterType);
}

void GameManager::OnCreate() {
    *current = this;
    // Subscribed on creation, so opening the console can already pause the game before the first
    // frame.
    engine::Console::VisibilityChanged().Subscribe(this, &GameManager::DebugConsole_PanelVisibilityChanged);
    GameReports::UpdateLevel(LevelSaveData::GetLevelNumber());
}

void GameManager::OnFirstFrame() {
    levelManager->OnLoopFinished.Subscribe(this, &GameManager::OnLoopFinished);
    levelManager->OnMiniGameFinished.Subscribe(this, &GameManager::OnMiniGameFinished);
    gameplayController->OnGameplayFinished.Subscribe(this, &GameManager::GameplayController_OnGameplayFinished);
    dynamicSettings->OnTestFinished.Subscribe(this, &GameManager::DynamicSettings_OnTestFinished);
    sagaManager->SagaCompleted.Subscribe(this, &GameManager::OnSagaComplete);
    sagaManager->ArrivedBonusLevel.Subscribe(this, &GameManager::OnArrivedBonusLevel);

    // Applies the stored setting directly, because SetVibrationEnabled returns early when the
    // value is unchanged.
    VibrationSettingChanged(IsVibrationEnabled());
    GameAds::HideBanner();
    ChangeCurrentGameState(GameState::Loading);
    // Until this runs the theme is the default Classic; from here it follows the saved index.
    CalculateGameTheme();
}

void GameManager::OnFrame() {
    if (engine::Input::WasKeyPressed(badSmellParticle)) levelManager->StartBadSmell();
    if (engine::Input::WasKeyPressed(badFootPrintParticle)) levelManager->StartBadFootPrint();
}

// The order matters. The A/B controller has no loops until UpdateABData has run, so that comes
// before the loop data is initialized, and InitSaga comes before the state change because entering
// Saga calls StartSaga at once.
void GameManager::InitializeAfterLoading() {
    engine::Application::SetFrameRateCap(*RemoteConfigs::TargetFrameRate);
    if (auto* remoteConfig = MarketingSDK::RemoteConfig()) remoteConfig->SetLoadingCompleted();
    dynamicSettings->Initialize(*RemoteConfigs::PerformanceMinFPS, 0);
    SetABDataFromRemote();
    abController->UpdateABData(*RemoteConfigs::CurrentABID);
    levelManager->InitializeLevelLoopData();
    sagaManager->InitSaga();
    ChangeCurrentGameState(GameState::Saga);
}

void GameManager::SetABDataFromRemote() {
    QuenfelAdapter::SetABDataFromRemote();
}

bool GameManager::IsLoadingFinished() const {
    return currentGameState != GameState::None && currentGameState != GameState::Loading;
}

// Anything other than man gets the girl's type.
CharacterTypes GameManager::CharacterTypeOf(ControllerType character) const {
    return character == ControllerType::man ? manCharacterType : girlCharacterType;
}

FinalActionSet GameManager::GetFinalAction(bool isSuccess) const {
    return engine::Random().Pick(isSuccess ? successFinalActions : failFinalActions);
}

CameraController& GameManager::Cameras() const {
    return gameplayController->Cameras();
}

bool GameManager::IsVibrationEnabled() const {
    // Vibration is on until the player turns it off, as a missing key reads as 1.
    return engine::Preferences::GetInt(kVibrationKey, 1) == 1;
}

void GameManager::SetVibrationEnabled(bool enabled) {
    if (enabled == IsVibrationEnabled()) return;
    engine::Preferences::SetInt(kVibrationKey, enabled ? 1 : 0);
    VibrationSettingChanged(enabled);
}

void GameManager::VibrationSettingChanged(bool enabled) {
    VibrationManager::SetHapticsActive(enabled);
}

// The field is set before the event is raised, so a listener that asks for the current state gets
// the new one. Entering Saga also starts it, after the event; callers that want the saga only need
// to change the state.
void GameManager::ChangeCurrentGameState(GameState newGameState) {
    const GameState oldState = std::exchange(currentGameState, newGameState);
    OnGameStateChanged.Raise(oldState, newGameState);
    if (newGameState == GameState::Saga) sagaManager->StartSaga();
}

// The level is created before Menu is announced, so listeners to that change find it built.
void GameManager::OnSagaComplete() {
    sagaManager->CloseSaga();
    gameplayController->CreateCurrentLevel();
    ChangeCurrentGameState(GameState::Menu);
}

void GameManager::StartGameplay() {
    gameplayController->StartGameplay();
    ChangeCurrentGameState(GameState::Gameplay);
}

// Takes the same steps as OnSagaComplete, but with the bonus level in place of the current one.
void GameManager::StartBonusLevel() {
    sagaManager->CloseSaga();
    gameplayController->CreateBonusLevel();
    ChangeCurrentGameState(GameState::Menu);
}

// Ends the loop as if the bonus level had been played, then restarts the saga directly. No state
// event is raised, no ad is shown and the total level count stays as it is.
void GameManager::SkipBonusLevel() {
    OnLoopFinished();
    sagaManager->StartSaga();
}

void GameManager::StartWeddingCamera() {
    Cameras().StartWeddinFinalCamera();
}

void GameManager::ChangedCarType() {
    engine::Log::Info("ChangedCarType");
    levelManager->LevelPlayerVisualChanged();
}

void GameManager::OnMiniGameFinished() {
    engine::Log::Info("OnMiniGameFinished {}", PlayerSaveData::GetKeyCount());
    // With 2 keys nothing happens and the state stays; with 3 the chest room opens.
    if (PlayerSaveData::GetKeyCount() < kKeysForChestRoom) return;

    // Both flags belong to one visit and are cleared on entry, so an earlier reward or watched ad
    // does not carry over. The keys are spent here too, not when the room is left.
    isChestRewardEarned = false;
    isChestADSSuccess = false;
    PlayerSaveData::ResetKeyCount();
    ChangeCurrentGameState(GameState::Chest);
}

void GameManager::OnChestRewardedEarned() {
    engine::Log::Info("OnChestRewardedEarned");
    isChestRewardEarned = true;
}

void GameManager::OnChestCompleted() {
    engine::Log::Info("OnChestCompleted");
    // The reward is added a second later by the routine, so the state change below does not wait
    // for it.
    if (isChestRewardEarned) StartRoutine(UnlockChestReward());
    // The interstitial is left out if OnChestADSSuccess was called during this visit, or if no
    // idle area follows the road.
    if (!isChestADSSuccess && IsIdleLevel()) levelManager->ShowRunnerEndInter();
    // Sets the state without StartGameplay, so the level in progress resumes and the gameplay
    // controller is not started a second time.
    ChangeCurrentGameState(GameState::Gameplay);
    OnPlayerStartIdle.Raise();
}

engine::Routine GameManager::UnlockChestReward() {
    co_await engine::Seconds(kChestRewardDelay);
    ChestRewardData::IncreaseReward();
}

void GameManager::GameplayController_OnGameplayFinished(bool success) {
    ChangeCurrentGameState(success ? GameState::FinishSuccess : GameState::FinishFail);
}

// Rebuilds the same level and goes straight to the menu, without the saga, an ad or a change to
// the level count.
void GameManager::RetryGameplay() {
    gameplayController->CreateCurrentLevel();
    ChangeCurrentGameState(GameState::Menu);
}

void GameManager::ContinueFailGameplay() {
    levelManager->OnCompleteMiniGame();
    FullyFinishGameplay("finish_fail");
}

void GameManager::FullyFinishGameplay(std::string_view gameScreen) {
    // A bonus level closes the loop and is left out of the total; every other level adds one to
    // it.
    if (levelMode == LevelMode::BonusLevel) {
        OnLoopFinished();
    } else {
        LevelSaveData::IncreaseTotalLevelCount();
    }
    // Only this callback leads back to the saga, so ShowInterstitial has to call it for the game
    // to move on. Progress has already been recorded by then.
    const auto onClosed = [this] { OnInterComplete(); };
    GameAds::ShowInterstitial(this, onClosed, "level_finish", gameScreen);
}

void GameManager::OnInterComplete() {
    ChangeCurrentGameState(GameState::Saga);
}

// Reached from the level manager's event, from a skipped bonus level and from a finished one.
// Clears what was collected during the loop before moving on to the next theme.
void GameManager::OnLoopFinished() {
    PlayerSaveData::ClearGirlSaveData();
    PlayerSaveData::ClearManSaveData();
    CakeSaveData::ClearCakeSaveData();
    MiniGames::CarMiniGame::CarSaveData::ClearData();
    GoNextTheme();
}

void GameManager::GoNextTheme() {
    LevelSaveData::IncreaseTheme(kActiveThemeCount);
    CalculateGameTheme();
}

void GameManager::CalculateGameTheme() {
    // An index at or above the count wraps round: with 3 active themes, index 4 gives theme 1. The
    // active themes must therefore be the first values of GameTheme.
    gameTheme = static_cast<GameTheme>(LevelSaveData::GetThemeIndex() % kActiveThemeCount);
}

// This and the two requests below first tell the screens, then stop the walking in the idle area.
// Each needs a later ClosedAdRewardeds, or the player stays unable to walk.
void GameManager::OnUpgradeItemAdsRequest(Payable& item, std::string_view adName) {
    OnItemAdsRequest.Raise(item, adName);
    levelManager->IdleControllerStatus(false);
}

void GameManager::OnUpgradeItemAdsRequestFromRewardedArea(Payable& item, std::string_view adName, Picture sprite,
                                                          std::string_view text, float WHMultiplier) {
    OnItemAdsRequestFromRewardedArea.Raise(item, adName, std::move(sprite), text, WHMultiplier);
    levelManager->IdleControllerStatus(false);
}

void GameManager::OnUpgradeItemAdsRequestFromRewardedAreaWithList(Payable& item, std::string_view adName,
                                                                  Picture sprite, std::string_view text,
                                                                  const RewardedList& allUpgradeList,
                                                                  float WHMultiplier) {
    // The list is passed on by reference and still belongs to the caller, so a listener that needs
    // it later has to copy it.
    OnItemAdsRequestFromRewardedAreaWithList.Raise(item, adName, std::move(sprite), text, allUpgradeList, WHMultiplier);
    levelManager->IdleControllerStatus(false);
}

void GameManager::ClosedAdRewardeds() {
    levelManager->IdleControllerStatus(true);
}

void GameManager::ExitIdleArea() {
    levelManager->ExitIdleArea();
}

// A failed performance test turns shadows off; a passed one leaves the render settings alone.
void GameManager::DynamicSettings_OnTestFinished(bool testPassed) {
    if (!testPassed) engine::RenderSettings::Current().shadows = false;
}

void GameManager::DebugConsole_PanelVisibilityChanged(bool isVisible) {
    // Opening the console freezes game time, and closing it sets the scale to 1 whatever it was
    // before.
    engine::Time::SetScale(isVisible ? 0 : 1);
}
