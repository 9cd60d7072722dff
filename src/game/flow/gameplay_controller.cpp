/*
 * Takes a level through preparation, start and finish, and turns the steps into analytics reports.
 * The level manager's events lead back here: the end of the mini game closes the runner part, and
 * the end of the level closes the idle part and starts the delayed announcement. The parts are
 * measured between time stamps that earlier steps leave behind, so the order StartGameplay,
 * StopGamePlayTimer, FinishGameplay matters.
 */
#include "game/flow/gameplay_controller.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/tween/tween.h"
#include "game/flow/game_marketing.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/save/level_save_data.h"
#include "idle/house/idle_save_data.h"

using GameReports::LevelStatus;

namespace {

// Seconds from the end of the level to its announcement; OnLevelFinished takes this one when the
// default delay is asked for and the shorter one otherwise.
constexpr float kDelayAfterRoad = 1.75f;
constexpr float kDelayAfterIdle = 1;

}  // namespace

void GameplayController::Describe(engine::Fields<GameplayController>& fields) {
    ENGINE_FIELDS(fields, levelManager, cameraController);
}

void GameplayController::OnCreate() {
    idleEndParameters.reserve(3);
    levelManager->OnMiniGameFinished.Subscribe(this, &GameplayController::StopGamePlayTimer);
    levelManager->OnLevelFinished.Subscribe(this, &GameplayController::OnLevelFinished);
}

void GameplayController::CreateCurrentLevel() {
    // Preparation comes before the event because listeners read the level: the camera controller
    // picks its start camera from the level's mode at that moment.
    levelManager->PrepareCurrentLevel();
    OnGameplayReady.Raise();
}

void GameplayController::CreateBonusLevel() {
    levelManager->PrepareBonusLevel();
    OnGameplayReady.Raise();
}

void GameplayController::StartGameplay() {
    levelManager->StartLevel();
    _lastStartTime = engine::Time::Now();
    GameReports::LogLevelEvent(LevelSaveData::GetLevelNumber(), levelManager->GetCurrentLevelID(), LevelStatus::Start,
                               0);
    // Filled in place, so that starting a run asks nothing of the heap.
    idleEndParameters.assign({{"IdleAreaId", IdleSaveData::GetActiveHouseIndex()},
                              {"ProgressCount", LevelSaveData::GetLevelNumber()},
                              {"OpenedItemCount", *IdleSaveData::OpenedItemCount}});
    GameReports::LogEvent("IdleEnd", idleEndParameters);
    OnGameplayStarted.Raise();
}

void GameplayController::StopGamePlayTimer() {
    _lastGamePlayFinishTime = engine::Time::Now();
    LogPhaseEnd("RunnerEnd", _lastGamePlayFinishTime - _lastStartTime);
}

void GameplayController::OnLevelFinished(Level&, bool isSuccess, bool isDefaultDelay) {
    FinishGameplay(isSuccess, isDefaultDelay ? kDelayAfterRoad : kDelayAfterIdle);
}

void GameplayController::FinishGameplay(bool success, float delay, std::function<void()> onFinished) {
    _lastIdleFinishTime = engine::Time::Now();
    LogPhaseEnd("IdleEnd", _lastIdleFinishTime - _lastGamePlayFinishTime);
    // The time given here is that of the runner part alone. With a start at 10 s, the mini game
    // over at 40 s and the level over at 55 s, RunnerEnd reports 30, IdleEnd reports 15 and this
    // event reports 30.
    GameReports::LogLevelEvent(LevelSaveData::GetLevelNumber(), levelManager->GetCurrentLevelID(),
                               success ? LevelStatus::Success : LevelStatus::Fail,
                               _lastGamePlayFinishTime - _lastStartTime);

    // The callback moves into the lambda because it has to outlive this call. It runs before the
    // event is raised, so listeners find its work already done; an empty one is skipped.
    engine::Tweens::Delay(this, delay, [this, success, onFinished = std::move(onFinished)] {
        engine::Log::Info("FinishGameplay delayedd ");
        if (onFinished) onFinished();
        OnGameplayFinished.Raise(success);
        VibrationManager::StartHaptic(success ? HapticType::Success : HapticType::Failure);
    });
}

void GameplayController::LogPhaseEnd(std::string_view status, float seconds) const {
    // Level number and id are read at the time of the report, so this has to run while the
    // finished level is still the current one.
    GameReports::LogEvent("LevelEvent", {{"LevelProgressIndex", LevelSaveData::GetLevelNumber()},
                                         {"LevelID", std::string(levelManager->GetCurrentLevelID())},
                                         {"LevelStatus", std::string(status)},
                                         {"LevelTime", seconds}});
}
