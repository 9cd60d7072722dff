/*
 * Holds the props of the chase: doors that answer only to the groom, arrow gates that scroll their
 * texture, gates that change the bride's speed, a pair of gates that take sides at random, and the
 * woman who kisses the groom at the start. A speed gate writes its label once, on its first frame,
 * and when passed goes through the level manager to the bride's controller, which does the actual
 * speed change.
 */
#include "modes/breakup/props.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "modes/breakup/breaking_up_controller.h"
#include "modes/breakup/run_from_wedding_controller.h"

namespace {

constexpr float kOpenAngle = 90;
constexpr float kOpenTime = 1;
constexpr float kCloseTime = 0.7f;

constexpr int kArrowSlot = 1;
// In the order of BoostType, which indexes it: a new kind needs its symbol at the same place.
constexpr std::array kBoostSymbols{"x", "÷", "+", "-"};
constexpr float kLabelScale = 10;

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
    engine::Tweens::LocalRotate(rightDoor, {}, kCloseTime).SetEase(engine::Ease::InCirc).OnComplete([this] {
        closingParticle->Play();
    });
}

void ArrowGate::Describe(engine::Fields<ArrowGate>& fields) {
    fields.Base<GateBase>();
    ENGINE_FIELDS(fields, renderer);
}

void ArrowGate::OnFrame() {
    // The offset grows by one a second and is drawn at exactly 1 before it starts over, which on a
    // repeating texture looks the same as 0.
    time = std::min(time + engine::Time::Delta(), 1.0f);
    renderer->Overrides(kArrowSlot).SetVector("_MainTex_ST", {1, 1, 0, time});
    if (time == 1) time = 0;
}

void SpeedChangeDoor::Describe(engine::Fields<SpeedChangeDoor>& fields) {
    fields.Base<ArrowGate>();
    ENGINE_FIELDS(fields, multiplierText, speedBoost, type);
}

void SpeedChangeDoor::OnFirstFrame() {
    const char* symbol = kBoostSymbols.at(static_cast<std::size_t>(type));
    // A boost of 1.5 reads 15, and the rounding is upwards: 0.25 gives 2.5 and reads 3.
    multiplierText->SetText(fmt::format("{}{}", symbol, engine::CeilToInt(speedBoost * kLabelScale)));
}

void SpeedChangeDoor::Pass() {
    GameManager::Instance().Levels().Girl()->Owner().GetBelow<BreakingUpController>().SpeedChange(speedBoost, type);
    GateBase::Pass();
}

void BreakUpGateGroup::OnFirstFrame() {
    if (gates.size() < 2) return;
    engine::Vec3 left = gates[0]->Owner().LocalPosition();
    engine::Vec3 right = gates[1]->Owner().LocalPosition();
    // Only the first gate's side is tested. With the gates at 2 and -2 the two are exchanged, and
    // left holds -2.
    if (left.x > 0) std::swap(left, right);

    const auto onLeft = static_cast<std::size_t>(engine::Random().Range(0, 2));
    // Both places were read before either gate moves, so the second does not pick up the first
    // one's new place.
    gates[onLeft]->Owner().SetLocalPosition(left);
    gates[1 - onLeft]->Owner().SetLocalPosition(right);
}

void RedWomanController::Describe(engine::Fields<RedWomanController>& fields) {
    ENGINE_FIELDS(fields, activeType, animationController);
}

void RedWomanController::OnFirstFrame() {
    animationController->SetIsMan(activeType);
    animationController->KissHot();
}
