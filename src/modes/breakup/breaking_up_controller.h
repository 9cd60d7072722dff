#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "game/runner/player/spline_controller_base.h"
#include "modes/breakup/speed_gates.h"

namespace MiniGames::BreakingUp {

class BreakingUpManager;
class RunFromWeddingController;

/// The bride's run after the groom. She wins by coming close to him, and loses when he reaches the end of the road.
class BreakingUpController : public SplineControllerBase {
public:
    static void Describe(engine::Fields<BreakingUpController>& fields);

    engine::Event<> OnMoveBackFinished;
    engine::Event<bool> OnSpeedChangedStarted;  ///< True when she speeds up.
    engine::Event<> OnSpeedChangeStopped;
    engine::Event<bool> OnFinishGame;  ///< True when the groom was caught.
    engine::Event<> OnJumped;          ///< She has landed on him.

    void SetCamera() override;
    void SetStages(const Stages& stages) override;
    void StartPlaying() override;
    void Slide() override;
    void DontSlide() override;

    /// Pushes her back along the road.
    void SlowDown();
    void SpeedChange(float boost, SpeedChangeDoor::BoostType type);

    bool IsMovingBack() const { return movingBack; }

private:
    void OnFrame() override;

    void Chase();
    /// Shows each gate and obstacle whole until the camera's clearing reaches it, and nothing of it while it is within.
    void ClearWhatIsNear();
    float DistanceToGroom() const;
    void MoveBack();
    void FinishMoveBack();
    engine::Routine ChangeSpeedForAWhile(float newSpeed);
    void RampSpeedTo(float speed);
    void Win();
    void Lost();

    float movingBackDistanceAfterAHit = 0;
    float movingBackSpeedMultiplier = 1.2f;  ///< On the data's speed, whatever a gate has made of hers.

    engine::Ref<BreakingUpManager> _breakingUpManager;
    engine::Ref<RunFromWeddingController> followTarget;
    bool movingBack = false;
    engine::Vec3 lastFramePos;  ///< Where the obstacle was hit.
    engine::RoutineHandle speedChange;
    engine::Tween speedRamp;
    /// Gates and obstacles, and whether they are drawn. A push back may bring one back out of the clearing.
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> clearables;
};

}  // namespace MiniGames::BreakingUp
