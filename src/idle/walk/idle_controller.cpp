#include "idle/walk/idle_controller.h"

#include "engine/describe/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "utilities/input/input_handler.h"

using Vornic::Utility::GenericUtilities::InputHandler;

namespace RazivaRevorevu::Scripts::Player {

namespace {

constexpr float kControlDelay = 0.1f;
constexpr float kArrivalDistance = 1;

}  // namespace

void IdleController::Describe(engine::Fields<IdleController>& fields) {
    ENGINE_FIELDS(fields, controller, anim, playerCollider, moveSpeed, turnSpeed);
}

void IdleController::StartIdle(engine::Vec3 heading) {
    idleForward = heading;
    // The flag follows the animation as it is: a finger still down from the road keeps her walking, and a walk
    // left playing with the flag cleared would never be stopped.
    isWalkStarted = InputHandler::GetMouseButton();
    isWalkStarted ? anim->StartWalk() : anim->StopWalk();
    StartIdleController();
    StartIdleCamera();
}

void IdleController::StartIdleController() {
    // The walk's flag is left as it stands: it follows the animation (see SetWalking).
    playerMoveDir = {};
    controller->SetEnabled(true);
    playerCollider->SetTrigger(false);
    StartRoutine(ActivateControl());
}

engine::Routine IdleController::ActivateControl() {
    co_await engine::Seconds(kControlDelay);
    controlIsActive = true;
}

void IdleController::StartIdleCamera() {
    GameManager::Instance().Cameras().SetIdleCameraTargets(Owner());
}

void IdleController::StopIdleController() {
    controlIsActive = false;
    // The touch may end while control is off, and its end would then be missed: she would walk on the spot.
    SetWalking(false);
}

void IdleController::EndIdle() {
    StopAllRoutines();
    StopIdleController();
}

void IdleController::MoveFinishPosition(engine::Vec3 target) {
    EndIdle();
    StartRoutine(FinalMove(target));
}

engine::Routine IdleController::FinalMove(engine::Vec3 target) {
    engine::Vec3 way = engine::Flat(target - Owner().Position());
    while (glm::length(way) > kArrivalDistance) {
        // She walks her way to the finish rather than glide there, and stands once she is there.
        SetWalking(true);
        Walk(engine::Normalized(engine::Flat(way)));
        co_await engine::EndOfFrame();
        way = target - Owner().Position();
    }
    SetWalking(false);
}

void IdleController::OnFrame() {
    if (!controlIsActive) return;
    const bool held = InputHandler::GetMouseButton();
    // Following the held state, not only the frames where the touch begins and ends, so that an end that falls
    // while control is off (an offer, the moment before control comes on) cannot leave her walking on the spot.
    SetWalking(held);
    if (held) Walk(ConvertInputDirection({InputHandler::GetJoystickInput(), 0}));
}

engine::Vec3 IdleController::ConvertInputDirection(engine::Vec3 inputDirection) const {
    const float angle = engine::SignedAngle(engine::kForward, engine::Normalized(idleForward), engine::kUp);
    const engine::Vec3 level{inputDirection.x, 0, inputDirection.y};
    return engine::Normalized(engine::AngleAxis(angle, engine::kUp) * level);
}

void IdleController::Walk(engine::Vec3 desired) {
    playerMoveDir = engine::Lerp(playerMoveDir, desired, engine::Time::Delta() * turnSpeed);
    Owner().SetForward(playerMoveDir);
    controller->SimpleMove(moveSpeed * playerMoveDir);
}

void IdleController::SetWalking(bool walking) {
    if (std::exchange(isWalkStarted, walking) == walking) return;
    walking ? anim->StartWalk() : anim->StopWalk();
}

}  // namespace RazivaRevorevu::Scripts::Player
