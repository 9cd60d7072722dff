/*
 * Swings two door leaves open when the groom's collider enters the trigger and shut when it
 * leaves, ignoring every other collider.
 */
#include "modes/breakup/automatic_door.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "modes/breakup/run_from_wedding_controller.h"

namespace {

constexpr float kOpenAngle = 90;
constexpr float kOpenTime = 1;
constexpr float kCloseTime = 0.7f;

// The collider may sit on a child of the groom, so his controller is looked for up the hierarchy.
bool IsGroom(const engine::Collider& collider) {
    return collider.Owner().FindAbove<MiniGames::BreakingUp::RunFromWeddingController>() != nullptr;
}

}  // namespace

void AutomaticDoor::Describe(engine::Fields<AutomaticDoor>& fields) {
    ENGINE_FIELDS(fields, leftDoor, rightDoor, closingParticle);
}

void AutomaticDoor::OnTriggerEnter(engine::Collider& other) {
    if (!IsGroom(other)) return;
    engine::Tweens::LocalRotate(leftDoor, {0, -kOpenAngle, 0}, kOpenTime).SetEase(engine::Ease::OutSine);
    engine::Tweens::LocalRotate(rightDoor, {0, kOpenAngle, 0}, kOpenTime).SetEase(engine::Ease::OutSine);
}

void AutomaticDoor::OnTriggerExit(engine::Collider& other) {
    if (!IsGroom(other)) return;
    engine::Tweens::LocalRotate(leftDoor, {}, kCloseTime).SetEase(engine::Ease::InCirc);
    // Both leaves take the same 0.7 seconds, so the end of the right one's turn marks both as
    // shut.
    engine::Tweens::LocalRotate(rightDoor, {}, kCloseTime).SetEase(engine::Ease::InCirc).OnComplete([this] {
        closingParticle->Play();
    });
}
