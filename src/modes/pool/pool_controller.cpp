/*
 * Drives the ride while the bride is moving: along the road, then sideways, then the pool's height
 * and tilt, and last the camera. A change between road and water road switches the steering
 * limits, speed and cheering together. Contacts change the guests in `activePool`, whose events
 * come back here to swap it for its neighbour in `pools`. The end of a road is reached twice, on
 * the level's road and then on the finish platform's, and `isLevelRoadCompleted` tells the two
 * apart.
 */
#include "modes/pool/pool_controller.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/layers.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/stage/finish_controller.h"
#include "modes/dress/platform_markers.h"

namespace RazivaRevorevu::Scripts::Player {

using engine::Time::Delta;

namespace {

constexpr float kInputFactor = 1.3f;
constexpr float kCentringRate = 5;
constexpr float kSinkSpeed = 2;
constexpr float kRightingFactor = 2;

constexpr float kMaxExtraCameraDistance = 7;
constexpr float kCameraLeaveSpeed = 5;
constexpr float kCameraReturnSpeed = 6;

constexpr float kBounceDistance = 3.5f;
constexpr float kBounceTime = 0.32f;  ///< Each way.
constexpr float kFinishWait = 1.3f;

// Casts from one unit above the part, so that water level with it or slightly over it is still
// hit. Empty when there is no water road below.
std::optional<engine::RayHit> WaterRoadUnder(const engine::Transform& part) {
    const engine::Ray down{part.Position() + engine::kUp, -engine::kUp};
    return engine::Physics::Raycast(down, engine::Physics::kUnlimited, engine::MaskOf(Layers::WaterRoad));
}

}  // namespace

void ColorType::Describe(engine::Fields<ColorType>& fields) {
    ENGINE_FIELDS(fields, colorType, colorMaterial);
}

void PoolController::Describe(engine::Fields<PoolController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, roadMinOffset, roadMaxOffet, waterRoadMinOffset, waterRoadMaxOffet, rotateLerp, pools,
                  changeParticle, colorUpgrades, poolSpeedMultiplier, waterRoadSpeedMultiplier);
}

void PoolController::SetCamera() {
    GameManager::Instance().Cameras().SetPoolCameraTargets(tracker);
}

void PoolController::OnInit() {
    SpeedUpdate(poolSpeedMultiplier);
    for (const auto& pool : pools) {
        pool->PrepareGuests();
        pool->PoolCompleted.Subscribe(this, &PoolController::OnPoolCompleted);
        pool->PoolFail.Subscribe(this, &PoolController::OnPoolFail);
    }
    // `activePool` is one of `pools` from here on, which the search for its neighbours relies on.
    // The ride starts in the first with no guests.
    activePool = pools.at(0);
    activePool->OpenPool(0);
}

// The ride.

void PoolController::OnFrame() {
    if (!IsMoving()) return;
    // A bounce suspends only the movement along the road; steering, height and camera carry on
    // below.
    if (!isOnObstacleTween && Move()) return;

    // In the air the last ground still counts, so a jump off a water road keeps its speed, limits
    // and cheering until landing.
    if (airState != AirState::onAir) CheckWaterGround();
    if (isLevelRoadCompleted) {
        // Drifts back to the middle of the road without input: a frame of 0.02 s takes off a tenth
        // of the offset.
        SetTargetOffset(engine::Lerp(_offset, 0.0f, kCentringRate * Delta()));
    } else {
        UpdateOffset(kInputFactor);
    }
    MoveHorizontal(false);
    if (airState != AirState::onAir) UpdateHorizontalPosition();
    UpdateJumpForce();
    UpdateCamera();
    activePool->UpdatePlayerOffset(player->LocalPosition().x);
}

void PoolController::CheckWaterGround() {
    // Nothing is set again while the ground stays the same; what follows runs once for each
    // change.
    if (WaterRoadUnder(Owner()).has_value() == isOnWaterRoad) return;
    isOnWaterRoad = !isOnWaterRoad;
    SetOffsetLimits(isOnWaterRoad ? waterRoadMinOffset : roadMinOffset,
                    isOnWaterRoad ? waterRoadMaxOffet : roadMaxOffet);
    SpeedUpdate(isOnWaterRoad ? waterRoadSpeedMultiplier : poolSpeedMultiplier);
    isCheering = isOnWaterRoad;
    ShowRide();
    GameManager::Instance().Cameras().SetWindFXState(isOnWaterRoad);
}

void PoolController::ShowRide() {
    activePool->UpdateIsCheer(isCheering);
    activePool->SetWaterParticleState(isOnWaterRoad);
}

void PoolController::UpdateHorizontalPosition() {
    if (!isOnWaterRoad) {
        // Sinks at a steady speed and stops at the local zero: from a height of 1 that takes half
        // a second.
        player->SetLocalY(std::max(player->LocalPosition().y - kSinkSpeed * Delta(), 0.0f));
        player->SetUp(engine::Lerp(player->Up(), engine::kUp, kRightingFactor * rotateLerp * Delta()));
    } else if (const auto water = WaterRoadUnder(*player)) {
        // The ray is cast under the pool itself, not under the owner as for `isOnWaterRoad`, so
        // the height follows the water where the pool has been steered. If it misses, height and
        // tilt stay as they are.
        player->SetPosition(water->point);
        player->SetUp(engine::Lerp(player->Up(), water->normal, rotateLerp * Delta()));
    }
}

void PoolController::UpdateCamera() {
    // The camera draws back to the full 7 in 1.4 s on a water road, and returns in a little under
    // 1.2 s.
    const float change = (isOnWaterRoad ? kCameraLeaveSpeed : -kCameraReturnSpeed) * Delta();
    currentExtraCameraDistance = engine::Clamp(currentExtraCameraDistance + change, 0, kMaxExtraCameraDistance);

    CameraController& cameras = GameManager::Instance().Cameras();
    cameras.SetJumpCameraHeight(JumpHeight());
    cameras.SetCameraDistance(currentExtraCameraDistance);
}

// The first call moves the ride on to the finish platform's spline; the second ends it. The base
// class's own handling is put off until the wait is over.
void PoolController::OnReachFinal() {
    if (isLevelRoadCompleted) {
        _isRoadFinished = true;
        StartRoutine(WaitForFinish());
        return;
    }
    isLevelRoadCompleted = true;
    currentSpline = _finishController->girlRoad;
    isCheering = true;
    ShowRide();
}

engine::Routine PoolController::WaitForFinish() {
    co_await engine::Seconds(kFinishWait);
    // Named with its class, because a plain call would reach the override above and start this
    // wait again.
    SplineControllerBase::OnReachFinal();
    // The garden's camera, which the game has just switched to, comes with a cut: a blend would draw back over the
    // party with the garden beyond its banner.
    CameraController& cameras = GameManager::Instance().Cameras();
    if (cameras.ActiveCameraType() != CameraType::Idle) co_return;
    cameras.ActivateCamera(CameraType::Idle, 0);
    // The party's sign would stand at the foot of the garden's picture, under the garden.
    PlatformAccessoriesType::CloseAll(_finishController->Owner());
}

// Contacts.

void PoolController::OnCharacterStack() {
    activePool->AddStack();
}

void PoolController::OnPlayerHitObstacle() {
    // Further hits are ignored until the bounce ends, so one collision costs one guest at most.
    if (isOnObstacleTween) return;
    activePool->LoseStack();
    isOnObstacleTween = true;
    // Goes back along z and returns to where it began: from z 20, facing straight along z, to 16.5
    // and back in 0.64 s. The flag is cleared after both ways.
    engine::Tweens::MoveZ(player, player->Position().z - player->Forward().z * kBounceDistance, kBounceTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([this] { isOnObstacleTween = false; });
}

void PoolController::UpgradePool(PoolUpgraderBase& upgrader) {
    if (upgrader.upgraderType != PoolUpgraderBase::UpgraderType::color) return;
    // The cast throws if an upgrader marked as `color` is of another class. A colour without an
    // entry in `colorUpgrades` leaves the water as it is.
    const auto color = dynamic_cast<PoolColorUpgrader&>(upgrader).colorType;
    const auto upgrade = std::ranges::find(colorUpgrades, color, &ColorType::colorType);
    if (upgrade != colorUpgrades.end()) activePool->UpdateWaterColor(upgrade->colorMaterial);
}

// The chain of pools.

void PoolController::OnPoolCompleted(PlayerPool& pool) {
    const auto next = std::ranges::find(pools, activePool) + 1;
    // The last pool has no successor, so it stays open as it is.
    if (next == pools.end()) return;

    // The full slot count goes over as the number of guests, which takes in the one who was not
    // seated: a pool of 4 holding 3 opens the next with 4.
    SwitchPool(**next, pool.DisablePool());
    // From here `activePool` is the new pool and `pool` the old one, whose turn and water carry
    // over.
    activePool->Owner().SetLocalRotation(pool.Owner().LocalRotation());
    activePool->UpdateWaterColor(pool.GetWaterMaterial());
    changeParticle->Owner().SetPosition(activePool->Owner().Position());
    changeParticle->Play();
}

void PoolController::OnPoolFail(PlayerPool& pool) {
    const auto failed = std::ranges::find(pools, &pool, &engine::Ref<PlayerPool>::Get);
    // The smallest pool has nothing to fall back to and rides on empty.
    if (failed == pools.begin()) return;

    pool.DisablePool();
    PlayerPool& smaller = **(failed - 1);
    // The smaller pool opens full, so the very next guest completes it and brings the larger one
    // back.
    SwitchPool(smaller, smaller.SlotCount());
}

void PoolController::SwitchPool(PlayerPool& pool, int guests) {
    activePool = pool;
    pool.OpenPool(guests);
    // The pool taken over rides on as the one before it did; else it would neither splash on a water road nor cheer.
    ShowRide();
}

}  // namespace RazivaRevorevu::Scripts::Player
