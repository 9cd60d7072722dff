#include "modes/dress/wedding_controller.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/finish_controller.h"
#include "modes/venue/wedding_manager.h"

namespace RazivaRevorevu::Scripts::Player {

namespace {

constexpr float kAisleSpeedMultiplier = 1.1f;
constexpr float kIdleRoadSpeedMultiplier = 0.7f;
constexpr float kCentringRate = 5;
constexpr float kKissTime = 2.5f;
constexpr float kAltarHoldTime = 1.1f;

}  // namespace

void WeddingController::Describe(engine::Fields<WeddingController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, weddingCollider, weddingTrackeOffset, startOffset, min, max);
}

void WeddingController::SetCamera() {
    if (_manager->ActiveType() != ControllerType::girl) return;
    if (weddingCollider) weddingCollider->Show();
    GameManager::Instance().Cameras().SetWeddingCameraTargets(tracker);
}

void WeddingController::OnInit() {
    SetTargetOffset(startOffset);
    SetSpeedMultiplier(kAisleSpeedMultiplier);
    PlaceSideways(true);
    _manager->StartUpLayerAnim();
}

void WeddingController::StartPlaying() {
    SplineControllerBase::StartPlaying();
    SetOffsetLimits(min, max);
}

void WeddingController::OnFrame() {
    if (!IsMoving()) return;
    Move();
    if (!isActive) return;  // The idle area has taken the bride over.

    if (roadCompleted) {
        SetTargetOffset(engine::Lerp(_offset, 0.0f, engine::Time::Delta() * kCentringRate));
    } else {
        UpdateOffset(1);
    }
    PlaceSideways(false);
    _manager->Owner().SetUp(engine::kUp);
}

void WeddingController::PlaceSideways(bool force) {
    MoveHorizontal(force);
    tracker->SetLocalX(tracker->LocalPosition().x + weddingTrackeOffset);
}

void WeddingController::OnReachFinal() {
    if (isKissCompleted) return SplineControllerBase::OnReachFinal();
    if (roadCompleted) {
        StartRoutine(KissAndWalkOn());
        return;
    }
    // The groom stays behind at the altar and the bride walks on alone: a reach as wide as the two of them would go
    // on touching, from beside her, what only she passes on the finish road and in the idle area.
    if (weddingCollider) weddingCollider->Hide();
    _manager->StopUpLayerAnim();
    GameManager::Instance().StartWeddingCamera();
    if (const engine::Ref<WeddingManager> venue = GameManager::Instance().Levels().Venue()) venue->CloseAirBursts();
    roadCompleted = true;
    _delta = 0;  // The last drag would go on turning the head.
    ContinueControl(_manager->IsManManager() ? _finishController->manRoad : _finishController->girlRoad);
}

engine::Routine WeddingController::KissAndWalkOn() {
    _isRoadFinished = true;
    isKissCompleted = true;
    _manager->StartWeddingFinal();
    co_await engine::Seconds(kKissTime);
    if (_manager->IsManManager()) co_return;

    SetSpeedMultiplier(kIdleRoadSpeedMultiplier);
    _isRoadFinished = false;
    _manager->ResetWeddingFinal();
    _manager->StartSagaWalk();
    ContinueControl(_finishController->idleRoad);

    // The altar's camera stays a moment while she sets off under the arch: held longer, its picture would be of the
    // groom alone at the altar while she walks away behind it. The garden then comes with a cut to its
    // camera: a blend would draw back over the altar with the garden beyond it, before the wedding is over.
    co_await engine::Seconds(kAltarHoldTime);
    OnFinaleOver.Raise();
    CameraController& cameras = GameManager::Instance().Cameras();
    cameras.SetTargets(CameraType::Idle, Owner());
    cameras.ActivateCamera(CameraType::Idle, 0);
    if (const engine::Ref<WeddingManager> venue = GameManager::Instance().Levels().Venue()) venue->CloseAltarSides();
}

void WeddingController::ContinueControl(engine::Ref<engine::Spline> road) {
    currentSpline = road;
    const engine::SplineSample nearest = road->Project(Owner().Position());
    const engine::Vec3 toRoad = engine::Flat(nearest.position - Owner().Position());
    const float shift = glm::dot(toRoad, nearest.right) > 0 ? -glm::length(toRoad) : glm::length(toRoad);

    Move();
    PlaceAtOffset(player->LocalPosition().x + shift);
    player->SetLocalX(_offset);
}

}  // namespace RazivaRevorevu::Scripts::Player
