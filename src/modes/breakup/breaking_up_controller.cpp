/*
 * Runs the bride's chase frame by frame. SetStages finds the manager under the stages' parent,
 * hands it the stage list and takes the groom from it, so it must come before StartPlaying, which
 * starts his run too. While she is active, OnFrame either moves her forward or pushes her back
 * after a hit, then tells the groom how far away she is. Win and Lost both clear isActive, which
 * ends the frame work, and report through OnFinishGame and PlayerFinished.
 */
#include "modes/breakup/breaking_up_controller.h"

#include "engine/camera/camera_rig.h"
#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/stage/stage_base.h"
#include "modes/breakup/breaking_up_manager.h"

namespace MiniGames::BreakingUp {

namespace {

using BoostType = SpeedChangeDoor::BoostType;

constexpr float kCatchDistance = 3;
constexpr float kFarDistance = 15;  ///< From here on the groom's zone is at its smallest.
/// She is not pushed back out of this stage or one before it.
constexpr std::size_t kStartStage = 1;

/// Half a gate's depth along the road: once its near side is within the camera's clearing it goes whole, as a gate half
/// faded about the bride would hang before the camera as a ghost.
constexpr float kHalfDepth = 0.6f;

constexpr float kSpeedPerBoost = 0.1f;
constexpr float kRampTime = 1;
constexpr float kBoostTime = 2;

constexpr float kPounceHeight = 1;
constexpr float kPounceTime = 0.5f;
constexpr float kCryTime = 2;

// With a speed of 5 and a boost of 2, Multiply gives 10, Divide 2.5, Add 5.2 and the last case
// 4.8. Only the subtraction has a floor: a boost of 60 would take 5 down to -1, and gives 0.
float Boosted(float speed, float boost, BoostType type) {
    switch (type) {
        case BoostType::Multiply: return speed * boost;
        case BoostType::Divide: return speed / boost;
        case BoostType::Add: return speed + boost * kSpeedPerBoost;
        default: return std::max(speed - boost * kSpeedPerBoost, 0.0f);
    }
}

}  // namespace

void BreakingUpController::Describe(engine::Fields<BreakingUpController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, movingBackDistanceAfterAHit, movingBackSpeedMultiplier);
}

void BreakingUpController::SetCamera() {
    GameManager::Instance().Cameras().SetBrakingUpCamera(tracker);
}

void BreakingUpController::SetStages(const Stages& stages) {
    SplineControllerBase::SetStages(stages);
    const engine::Object& level = *stages.front()->Owner().Parent();
    _breakingUpManager = level.GetBelow<BreakingUpManager>();
    // Initialize drops the last stage from _currentStages itself, so her road and the groom's end
    // at the same stage.
    _breakingUpManager->Initialize(_currentStages);
    _breakingUpManager->Lost.Subscribe(this, &BreakingUpController::Lost);
    followTarget = _breakingUpManager->Groom();

    clearables.clear();
    const int gate = engine::Scene::LayerNamed("Gate");
    const int obstacle = engine::Scene::LayerNamed("Obstacle");
    for (const auto& stage : stages) {
        stage->Owner().ForEachBelow<engine::BoxCollider>(engine::Hidden::Skip, [&](engine::BoxCollider& box) {
            const int layer = box.Owner().Layer();
            if (layer == gate || layer == obstacle) clearables.emplace_back(&box.Owner(), true);
        });
    }
}

void BreakingUpController::StartPlaying() {
    SplineControllerBase::StartPlaying();
    GameManager::Instance().Cameras().SetBrakingUpGameplayCamera(tracker);
    _breakingUpManager->StartMiniGame();
}

void BreakingUpController::OnFrame() {
    if (!isActive || _currentSpeed == 0) return;
    if (!_isRoadFinished) Chase();
    UpdateJumpForce();
}

void BreakingUpController::Chase() {
    ClearWhatIsNear();
    if (movingBack) {
        // The catch is looked for only on a frame in which Move returns false, and not while she
        // is being pushed back.
        MoveBack();
    } else if (!Move() && DistanceToGroom() < kCatchDistance) {
        return Win();
    }
    UpdateOffset(1);
    MoveHorizontal(false);
    CheckSeparatorCollision();
    // Measured in a straight line from where she was hit, so on a bend she may travel a little
    // farther along the road than the set distance.
    if (movingBack && glm::distance(Owner().Position(), lastFramePos) >= movingBackDistanceAfterAHit) FinishMoveBack();
    followTarget->UpdateDistance(DistanceToGroom(), kCatchDistance, kFarDistance);
}

void BreakingUpController::ClearWhatIsNear() {
    const std::optional<float> clearing = engine::ClearingReach();
    if (!clearing) return;
    const float reach = *clearing;
    for (auto& [thing, shown] : clearables) {
        // With a reach of 5, a gate at z 5.7 has its near side at 5.1 and stays; at 5.5 its near
        // side is at 4.9 and it goes.
        const bool ahead = thing && thing->Position().z - kHalfDepth > reach;
        if (!thing || ahead == shown) continue;
        shown = !shown;
        thing->ForEachBelow<engine::Renderer>(engine::Hidden::Include,
                                              [on = shown](engine::Renderer& part) { part.SetEnabled(on); });
    }
}

float BreakingUpController::DistanceToGroom() const {
    return glm::distance(Owner().Position(), followTarget->Owner().Position());
}

// Obstacles.

void BreakingUpController::SlowDown() {
    movingBack = true;
    lastFramePos = Owner().Position();
}

void BreakingUpController::MoveBack() {
    const float step = data->moveSpeed * movingBackSpeedMultiplier * _speedMultiplier * engine::Time::Delta();
    if (_totalTravel >= step) return TravelTo(_totalTravel - step);
    // At the start of the first stages the push ends early, however little of the distance she has
    // covered.
    if (_splineIndex <= kStartStage) return FinishMoveBack();

    // Back over a stage's start: that stage is closed, the one before is started again and she is
    // set at its very end. With 0.1 travelled and a step of 0.3, the other 0.2 is not carried
    // over.
    _currentStages[_splineIndex]->FinishStage();
    StageBase& previous = *_currentStages[--_splineIndex];
    previous.StartStage();
    currentSpline = previous.RoadSpline();
    TravelTo(currentSpline->Length());
}

void BreakingUpController::FinishMoveBack() {
    movingBack = false;
    OnMoveBackFinished.Raise();
}

// Gates and ice.

void BreakingUpController::SpeedChange(float boost, BoostType type) {
    const float newSpeed = Boosted(_currentSpeed, boost, type);
    if (newSpeed == _currentSpeed) return;
    speedChange.Stop();
    speedChange = StartRoutine(ChangeSpeedForAWhile(newSpeed));
}

engine::Routine BreakingUpController::ChangeSpeedForAWhile(float newSpeed) {
    OnSpeedChangedStarted.Raise(_currentSpeed <= newSpeed);
    RampSpeedTo(newSpeed);
    // One second of ramp and two at the new speed; the way back takes another second and ends at
    // the data's speed, not at the one she had before the gate.
    co_await engine::Seconds(kRampTime + kBoostTime);
    OnSpeedChangeStopped.Raise();
    RampSpeedTo(data->moveSpeed);
}

void BreakingUpController::RampSpeedTo(float speed) {
    // Two ramps at once would both write _currentSpeed.
    speedRamp.Kill();
    speedRamp = engine::Tweens::To(this, _currentSpeed, speed, kRampTime).SetEase(engine::Ease::Linear);
}

void BreakingUpController::Slide() {
    SplineControllerBase::Slide();
    LoseGrip();
}

void BreakingUpController::DontSlide() {
    SplineControllerBase::DontSlide();
    SetSpeedMultiplier(1);
    RestoreGrip();
}

// The two endings.

void BreakingUpController::Win() {
    // A boost's streaks would smear the catch.
    if (speedChange.IsRunning()) {
        speedChange.Stop();
        // A stopped routine never reaches its own raise, so the listeners are told here.
        OnSpeedChangeStopped.Raise();
    }
    OnFinishGame.Raise(true);
    isActive = false;
    _breakingUpManager->Win();

    // The catch is the chase's payoff: it is seen from beside the two, big and in the middle.
    _breakingUpManager->ShowCatch();
    const engine::Vec3 landing = engine::Flat(followTarget->Character().Position() + Owner().Forward());
    player->SetForward(engine::Flat(landing - player->Position()));
    engine::Tweens::Jump(player, landing, kPounceHeight, 1, kPounceTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnJumped.Raise(); });
    // Called without waiting for the jump to land, unlike the loss, which waits out her crying.
    PlayerFinished(true);
}

void BreakingUpController::Lost() {
    isActive = false;
    _isRoadFinished = true;
    // Beaten in mid-jump, she comes down to cry.
    engine::Tweens::LocalMoveY(player, 0, kPounceTime).SetEase(engine::Ease::InQuad);
    OnFinishGame.Raise(false);
    engine::Tweens::Delay(this, kCryTime, [this] { PlayerFinished(false); });
}

}  // namespace MiniGames::BreakingUp
