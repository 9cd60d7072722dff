#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/flow/game_marketing.h"
#include "game/forward.h"

/// Starts and finishes the level, times its runner part and its idle part, and reports them to analytics.
class GameplayController : public engine::Component {
public:
    static void Describe(engine::Fields<GameplayController>& fields);

    engine::Event<bool> OnGameplayFinished;  ///< True when won.
    engine::Event<> OnGameplayReady;
    engine::Event<> OnGameplayStarted;

    CameraController& Cameras() const { return *cameraController; }

    void CreateCurrentLevel();
    void CreateBonusLevel();
    void StartGameplay();
    /// Reports the result at once and announces it after `delay` seconds of real time.
    void FinishGameplay(bool success, float delay, std::function<void()> onFinished = {});

private:
    void OnCreate() override;

    void StopGamePlayTimer();
    void OnLevelFinished(Level& level, bool isSuccess, bool isDefaultDelay);
    void LogPhaseEnd(std::string_view status, float seconds) const;

    engine::Ref<LevelManager> levelManager;
    engine::Ref<CameraController> cameraController;

    float _lastStartTime = 0;
    float _lastGamePlayFinishTime = 0;
    float _lastIdleFinishTime = 0;
    GameReports::Parameters idleEndParameters;  ///< Kept, with room for all three.
};
