/*
 * Drives the wedding car along its spline and turns what happens on the road into speed, steering
 * and looks. Each moving frame applies the base class's movement and then poses the wheels and
 * body from the resulting rotation. Pits ask CarManager for mud or a wash, and CarManager's
 * WaitFor event comes back here to slow the car for any wash, whether from a pit or a door. Speed
 * changes start from the multiplier stored on the first frame. At the end of the road the car is
 * saved and then put away.
 */
#include "modes/car_minigame/car_controller.h"

#include "engine/describe/fields.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/vibration_manager.h"
#include "modes/car_minigame/car_manager.h"
#include "modes/car_minigame/car_surface.h"
#include "utilities/toolbox/vorn_helpers.h"

namespace RazivaRevorevu::Scripts::Player {

using Vornic::Utility::GenericUtilities::VornHelpers::Math::ReMap;

namespace {

constexpr float kMudSpreadTime = 2;
constexpr float kPitWashTime = 1;
/// How long after leaving a pit the car still counts as being in it.
constexpr float kPitExitTime = 1;

constexpr float kIceEdgeMargin = 1.25f;
constexpr float kIceExtraYaw = 10;
constexpr float kStraightenLookLerp = 3;
constexpr float kStraightenTime = 1;
/// Once the garden's camera is well into its swing up from the car, the empty car is put away: the garden's car park
/// shows the car that was just decorated, and its first picture has no second one at its foot.
constexpr float kParkedAtTheGate = 0.4f;

}  // namespace

void Wheel::Describe(engine::Fields<Wheel>& fields) {
    ENGINE_FIELDS(fields, side);
}

void CarController::Describe(engine::Fields<CarController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, carManager, driver, mudSpeedMultiplier, washSpeedMultiplier, wheelMaxRotate, mainBodyMaxRot,
                  mudEnterAnimTime);
}

void CarController::SetCamera() {
    GameManager::Instance().Cameras().SetCarCameraTargets(tracker);
}

void CarController::OnFirstFrame() {
    carManager->WaitFor.Subscribe(this, &CarController::OnExtensionEnter);
    // Pits and washes assign a multiple of this value and do not multiply the current speed. Their
    // effects therefore never pile up: the last one to write decides.
    initialSpeedMultiplier = _speedMultiplier;
}

// CarManager calls this after it builds a body, as the old wheels and body went with the previous
// one. One wheel is kept for each side; if several share a side, the last one found is used.
void CarController::InitializeCarRefs() {
    for (const auto& wheel : carManager->Owner().AllBelow<Wheel>()) {
        (wheel->side == Wheel::WheelSide::Left ? leftWheel : rightWheel) = wheel->Owner();
    }
    bodyPart = carManager->Owner().GetBelow<MiniGames::CarMiniGame::Car_Extensions::CarWasher>().Owner();
    InitVars();
}

void CarController::OnFrame() {
    if (!IsMoving() || Move()) return;
    UpdateOffset(1);
    MoveHorizontal(false);
    MoveBodyParts();
    CheckSeparatorCollision();
    UpdateJumpForce();
}

void CarController::MoveBodyParts() {
    if (!bodyPart) return;
    // Steering runs from -1 to 1 over the look range. With clamps of -30 and 30, a rotation of 15
    // gives 0.5, so a mainBodyMaxRot of 10 rolls the body by 5 degrees. The other two axes keep
    // their angles.
    const float steering = ReMap(_rotation, data->lookRotationClamp.x, data->lookRotationClamp.y, -1, 1);
    const engine::Vec3 body = bodyPart->LocalAngles();
    bodyPart->SetLocalAngles({body.x, body.y, steering * mainBodyMaxRot});
    for (const auto& wheel : {leftWheel, rightWheel}) {
        const engine::Vec3 angles = wheel->LocalAngles();
        wheel->SetLocalAngles({angles.x, steering * wheelMaxRotate, angles.z});
    }
}

void CarController::Fire_OnReachedSplineEnd() {
    // Saved before the base class handles the end. After the unsubscribe, a wash can no longer
    // change this car's speed.
    carManager->SaveCar();
    carManager->WaitFor.Unsubscribe(this);
    driver->Hide();
    engine::Tweens::Delay(this, kParkedAtTheGate, [this] { CloseControllerVisual(); });
    SplineControllerBase::Fire_OnReachedSplineEnd();
}

// Ice.

void CarController::Slide() {
    SplineControllerBase::Slide();
    SetLookMultiplier(-data->lookDirectionMultiplier);
    // Ice narrows the road on both sides: limits of -4 and 4 become -2.75 and 2.75.
    SetOffsetLimits(data->clampLimitMin + kIceEdgeMargin, data->clampLimitMax - kIceEdgeMargin);
}

// The nose points away from the side of the road that the car is on.
void CarController::SlideUpdate() {
    if (!_isSliding) return;
    SetLookClamps(data->lookRotationClamp.x - kIceExtraYaw, data->lookRotationClamp.y + kIceExtraYaw);
    SetLookEasing(data->localLookLerp);
    // The turn grows with the distance from the middle. With an offset of 2, a maximum of 4 and
    // _lookRotationClampX at -40, the nose rests at -20.
    SetLookRest(std::abs(_currentOffset) / _maxOffset *
                (_currentOffset >= 0 ? _lookRotationClampX : _lookRotationClampY));
}

void CarController::DontSlide() {
    SplineControllerBase::DontSlide();
    ResetOffsets();
    RestoreGrip();
    SetLookRest(0);
    SetLookEasing(kStraightenLookLerp);
    // The gentler easing lasts only while the nose swings back to 0. If the car slides again
    // within that second, this late call does no harm, because SlideUpdate sets the same easing.
    engine::Tweens::Delay(this, kStraightenTime, [this] { SetLookEasing(data->localLookLerp); });
}

// Pits and washes.

void CarController::PitIn(bool isDirtPit) {
    // The flag is cleared a second after the exit, so another trigger within that second runs the
    // exit branch again and does not start a new pit.
    if (isInMud) {
        VibrationManager::Stop();
        engine::Tweens::Delay(this, kPitExitTime, [this] { isInMud = false; });
        carManager->StartMugExitAnim(isDirtPit);
        SetSpeedMultiplier(initialSpeedMultiplier);
    } else {
        isInMud = true;
        VibrationManager::AdvancedPattern();
        carManager->StartMugEnterAnim(isDirtPit);
        SetSpeedMultiplier(initialSpeedMultiplier * mudSpeedMultiplier);
        StartRoutine(Soak(isDirtPit));
    }
}

engine::Routine CarController::Soak(bool isDirtPit) {
    // The mud or the wash starts only once the entry animation has had its time, while the slower
    // speed applies from the moment of entry.
    co_await engine::Seconds(mudEnterAnimTime);
    if (isDirtPit) {
        carManager->AddExtension(CarModifyType::Mud, kMudSpreadTime);
    } else {
        carManager->AddExtension(CarModifyType::WashIt, kPitWashTime);
    }
}

void CarController::OnExtensionEnter(float time, CarModifyType type) {
    if (type == CarModifyType::WashIt) StartRoutine(SlowForWash(time));
}

engine::Routine CarController::SlowForWash(float time) {
    SetSpeedMultiplier(initialSpeedMultiplier * washSpeedMultiplier);
    co_await engine::Seconds(time);
    SetSpeedMultiplier(initialSpeedMultiplier);
}

}  // namespace RazivaRevorevu::Scripts::Player
