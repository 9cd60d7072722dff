/*
 * Drives the groom along the road ahead of the bride. SetStages finds the stage he stands on and
 * StartRun sets him off; each frame of the chase then moves him, looks for obstacles, steers and,
 * when it is due, raises his speed. Sideways steps come from Weave, while CheckObstacles and the
 * WaitToWeave routine share its direction, distance and isWeaving, so one may take over from the
 * other. The bride's controller feeds UpdateDistance, and the run ends in Stamble when she catches
 * him or in WaveAndRun, whose ReachedFinish the manager turns into her loss.
 */
#include "modes/breakup/run_from_wedding_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline.h"
#include "game/layers.h"
#include "game/runner/feedback/particle_manager.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "game/runner/stage/stage_base.h"
#include "modes/dress/accessories.h"
#include "modes/dress/accessory_manager.h"
#include "modes/props/jump_platform.h"

namespace MiniGames::BreakingUp {

using engine::Vec3;

namespace {

constexpr float kMaxWeaveStep = 0.01f;  ///< In a frame, as a share of the sideways speed.
constexpr float kMinWeaveDistance = 1;
constexpr float kMaxDodgeDistance = 10;

constexpr float kRayHeight = 0.05f;
constexpr float kSightAhead = 10;
constexpr float kSightAside = 100;

constexpr float kLookNarrowingOnIce = 10;
constexpr float kLookLerpOnIce = 4;
constexpr float kRoadNarrowingOnIce = 1;

constexpr float kWaveTime = 2;

float DepthOf(const engine::Spline& spline) {
    return spline.LastPoint().z - spline.Point(0).z;
}

}  // namespace

void RunFromWeddingController::Describe(engine::Fields<RunFromWeddingController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, speedUpMultiplier, timeToSpeedUp, speedUpAfterSeconds, maxHorizontalDistance,
                  timeToWaitNextHorizontalMove);
    ENGINE_FIELDS(fields, catchZone, minZoneSizeValue, maxZoneSizeValue, farestColor, nearestColor, middleColor);
    ENGINE_FIELDS(fields, activeGender, accessoryManager, accessories, animController, particleManager);
}

void RunFromWeddingController::SetStages(const Stages& stages) {
    _currentStages = stages;
    PlaceAtOffset(player->LocalPosition().x);
    // These stand if the loop finds no stage that reaches as far as he is.
    _splineIndex = stages.size() - 1;
    _totalTravel = 0;

    const float distance = Owner().Position().z - stages.front()->RoadSpline().Point(0).z;
    float reached = 0;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const engine::Spline& road = stages[index]->RoadSpline();
        reached += DepthOf(road);
        if (reached < distance) continue;
        _splineIndex = index;
        // The depths before this stage are taken off. With straight roads 40 long and the groom at
        // 100, reached is 120 at index 2, and 100 - (120 - 40) puts him 20 along it.
        _totalTravel = index == 0 ? distance : distance - (reached - road.Length());
        break;
    }
    currentSpline = stages[_splineIndex]->RoadSpline();
    stages[_splineIndex]->StartStage();
    TravelTo(_totalTravel);
}

void RunFromWeddingController::OnFirstFrame() {
    if (catchZone) catchZone->PrepareOverrides(2);  // its colour and its size, which the chase sets each frame
    for (const auto& piece : accessories) accessoryManager->OpenAccessory(piece->GetAccessoryID(), true);
    animController->SetIsMan(activeGender);
    animController->KissHot();
}

void RunFromWeddingController::StartRun() {
    StartPlaying();
    animController->StartRun();
    lastTime = engine::Time::Now();
    weaveWait = StartRoutine(WaitToWeave());
}

void RunFromWeddingController::OnFrame() {
    if (IsMoving()) {
        Run();
    } else if (runFromGirl) {
        // After the wave he leaves the splines and runs straight on along his own forward
        // direction.
        Owner().Translate(Owner().Forward() * data->moveSpeed * _speedMultiplier * engine::Time::Delta());
    }
    UpdateJumpForce();
}

void RunFromWeddingController::Run() {
    if (Move()) return;
    CheckObstacles();
    // Drawn anew each frame, so his sideways pace is uneven; during a pause it stays at the 0 that
    // WaitToWeave set.
    if (isWeaving) weaveStepSpeed = engine::Random().Range(0.0f, kMaxWeaveStep);
    Weave();
    EaseToOffset();
    SpeedUpWhenDue();
}

void RunFromWeddingController::SpeedUpWhenDue() {
    if (engine::Time::Now() - lastTime < speedUpAfterSeconds) return;
    lastTime = engine::Time::Now();
    // Each raise builds on the last: with a multiplier of 1.2, a speed of 10 goes to 12 and then
    // to 14.4.
    engine::Tweens::To(this, _currentSpeed, _currentSpeed * speedUpMultiplier, timeToSpeedUp);
}

// Steering.

void RunFromWeddingController::CheckObstacles() {
    const Vec3 feet = engine::Flat(player->Position()) + engine::kUp * kRayHeight;
    const engine::LayerMask obstacles = engine::MaskOf(engine::Scene::LayerNamed("Obstacle"));
    const auto sees = [&](Vec3 direction, float reach) {
        return engine::Physics::Raycast({feet, direction}, reach, obstacles).has_value();
    };
    const float side = _currentOffset >= 0 ? 1 : -1;

    if (!runningFromObstacle && sees(Owner().Forward(), kSightAhead)) {
        // A pause still running would end later, turn him round and replace the dodge's distance.
        weaveWait.Stop();
        isWeaving = true;
        nextWeaveDistance = std::min(_maxOffset, kMaxDodgeDistance);
        // Away from the side he is on: at offset 2 he goes left, at -2 right, and at 0, which
        // counts as the right side, left.
        weaveDirection = -side;
        runningFromObstacle = true;
        return;
    }
    if (sees(Owner().Forward() + engine::kRight * side, kSightAside)) weaveDirection = _currentOffset <= 0 ? 1 : -1;
    runningFromObstacle = false;
}

void RunFromWeddingController::Weave() {
    const float step = weaveStepSpeed * _horizontalCurrentSpeed;
    Steer(step * weaveDirection);
    // Counts the way covered whichever way he steers, so a turn in the middle of a weave does not
    // give back distance.
    weaveTravel += step;
    if (isWeaving && weaveTravel >= nextWeaveDistance) weaveWait = StartRoutine(WaitToWeave());
}

engine::Routine RunFromWeddingController::WaitToWeave() {
    isWeaving = false;
    weaveTravel = 0;
    nextWeaveDistance = 0;
    weaveStepSpeed = 0;
    // The timer is a member, so time counted in a pause that a dodge cut short is credited to the
    // next one. With a wait of 1 second and 0.4 already counted, the next lasts about 0.6.
    while (pauseTimer <= timeToWaitNextHorizontalMove) {
        pauseTimer += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    pauseTimer = 0;
    isWeaving = true;
    weaveDirection = -weaveDirection;
    nextWeaveDistance = engine::Clamp(engine::Random().Range(kMinWeaveDistance, maxHorizontalDistance), 0, _maxOffset);
}

// Ice and jump pads.

void RunFromWeddingController::OnTriggerEnter(engine::Collider& other) {
    if (!IsMoving()) return;  // standing, before the chase or after it, he would start it sliding or launched
    const engine::Object& object = other.Owner();
    // A stretch of ice has a trigger at each edge and he passes through both, so the first one he enters starts his
    // slide and the next one ends it; leaving a trigger means nothing.
    if (object.Layer() == Layers::Ice) return _isSliding ? DontSlide() : Slide();

    if (auto* pad = object.Layer() == Layers::Jump ? object.Find<JumpPlatform>() : nullptr) {
        pad->OnPlayerPass();
        Jump(pad->jumpForce, pad->forwardBackForce, pad->downForceRatio);
    }
}

void RunFromWeddingController::Slide() {
    SetSliding(true, data->horizontalSpeed);
    LoseGrip();
    SetLookMultiplier(data->lookDirectionMultiplier * data->slideSensitivityMultplier);
    SetLookEasing(kLookLerpOnIce);
    NarrowGrip(kLookNarrowingOnIce, kRoadNarrowingOnIce);
    animController->SlideOnIce();
    particleManager->SlideOnIce();
}

void RunFromWeddingController::DontSlide() {
    SplineControllerBase::DontSlide();
    SetSpeedMultiplier(1);
    RestoreGrip();
    ResetOffsets();
    animController->FinishSliding();
    animController->StartRun();
    particleManager->SlideFinishedOnIce();
}

// The bride.

void RunFromWeddingController::UpdateDistance(float currentDistance, float min, float max) {
    // With 3 and 15 as the limits, 6 gives 0.25 and 9 gives 0.5; nearer than 3 is 0 and beyond 15
    // is 1.
    const float share = engine::Clamp01(engine::InverseLerp(min, max, currentDistance));
    engine::Color color =
        share < 0.5f ? engine::Lerp(nearestColor, middleColor, share) : engine::Lerp(middleColor, farestColor, share);
    color.b = 0;

    engine::MaterialProperties& zone = catchZone->Overrides();
    zone.SetColor("_Color", color);
    // The sizes are passed in reverse, so the zone is at its largest when she is closest.
    zone.SetFloat("_Factor", engine::Lerp(maxZoneSizeValue, minZoneSizeValue, share));
}

void RunFromWeddingController::Stamble() {
    animController->Anim().SetTrigger("Stumble");
    // Caught: the ring that told her how far he was has done its job.
    if (catchZone) catchZone->SetEnabled(false);
    _isRoadFinished = true;
    isActive = false;
}

void RunFromWeddingController::WaveAndRun() {
    _isRoadFinished = true;
    isActive = false;
    StopAllRoutines();
    CentreOffsets();
    player->SetLocalPosition({});
    player->SetLocalAngles({0, 180, 0});
    animController->Anim().SetTrigger("Wave");
    // Raised after he is centred, as the manager's answer is a camera cut that picks its side from
    // where he stands.
    ReachedFinish.Raise();

    engine::Tweens::Delay(this, kWaveTime, [this] {
        player->SetLocalAngles({});
        animController->StartRun();
        // Only now does OnFrame move him again, once the wave is over and he has turned back.
        runFromGirl = true;
    });
}

}  // namespace MiniGames::BreakingUp
