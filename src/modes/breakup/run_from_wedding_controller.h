#pragma once

#include <vector>

#include "game/runner/player/spline_controller_base.h"

class AccessoryBase;

namespace MiniGames::BreakingUp {

/// The runaway groom. He steers himself: he weaves, dodges obstacles, and gets faster as the chase goes on.
class RunFromWeddingController : public SplineControllerBase {
public:
    static void Describe(engine::Fields<RunFromWeddingController>& fields);

    engine::Event<> ReachedFinish;

    void CloseControllerVisual() override {}
    void SetCamera() override {}
    /// He starts from where he stands.
    void SetStages(const Stages& stages) override;
    void StartRun();
    void Stamble();
    /// Colours the zone round him, which grows as the bride's distance goes from `max` to `min`.
    void UpdateDistance(float currentDistance, float min, float max);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnReachFinal() override { WaveAndRun(); }
    void Slide() override;
    void DontSlide() override;

    void Run();
    void CheckObstacles();
    /// Takes him sideways by this frame's weave step, and pauses the weave once the stretch is run.
    void Weave();
    /// A pause between two sideways stretches; then the next one, the other way.
    engine::Routine WaitToWeave();
    void SpeedUpWhenDue();
    void WaveAndRun();

    float speedUpMultiplier = 1;
    float timeToSpeedUp = 1;
    float speedUpAfterSeconds = 5;  ///< Between two speed-ups.
    ControllerType activeGender = ControllerType::man;
    engine::Ref<engine::MeshRenderer> catchZone;
    float minZoneSizeValue = 0;
    float maxZoneSizeValue = 1;
    engine::Color farestColor;
    engine::Color nearestColor;
    engine::Color middleColor;
    engine::Ref<AccessoryManager> accessoryManager;
    std::vector<engine::Ref<AccessoryBase>> accessories;
    float maxHorizontalDistance = 1;  ///< Of one sideways stretch.
    float timeToWaitNextHorizontalMove = 0;
    engine::Ref<PlayerAnimationController> animController;
    engine::Ref<ParticleManager> particleManager;

    bool isWeaving = false;
    float weaveDirection = 1;
    float weaveStepSpeed = 0;  ///< This frame's step, as a share of the sideways speed.
    float weaveTravel = 0;     ///< Of the current stretch.
    float nextWeaveDistance = 0;
    float pauseTimer = 0;
    engine::RoutineHandle weaveWait;
    bool runningFromObstacle = false;
    bool runFromGirl = false;  ///< He has won, and is running off.
    float lastTime = 0;        ///< Of the last speed-up.
};

}  // namespace MiniGames::BreakingUp
