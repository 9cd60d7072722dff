/*
 * Runs the gates of the chase: arrows scroll across them, a speed-changing door writes its own
 * label, and a pair of gates takes its sides at random. Passing such a door hands its boost and
 * type to the BreakingUpController below the level's current bride, and then the base gate does
 * its part.
 */
#include "modes/breakup/speed_gates.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "modes/breakup/breaking_up_controller.h"

namespace {

constexpr int kArrowSlot = 1;
// Indexed by BoostType, so the order has to stay Multiply, Divide, Add, Sub.
constexpr std::array kBoostSymbols{"x", "÷", "+", "-"};
constexpr float kLabelScale = 10;

}  // namespace

void ArrowGate::Describe(engine::Fields<ArrowGate>& fields) {
    fields.Base<GateBase>();
    ENGINE_FIELDS(fields, renderer, multiplierText, speedBoost);
}

void ArrowGate::OnFrame() {
    // The cap lets the wrap below compare with exactly 1: from 0.99, a step of 0.02 gives 1 and
    // not 1.01, and the next frame counts from 0.
    time = std::min(time + engine::Time::Delta(), 1.0f);
    renderer->Overrides(kArrowSlot).SetVector("_MainTex_ST", {1, 1, 0, time});
    if (time == 1) time = 0;
}

void SpeedUpDoor::Describe(engine::Fields<SpeedUpDoor>& fields) {
    fields.Base<ArrowGate>();
    ENGINE_FIELDS(fields, typeSprite);
}

void SpeedChangeDoor::Describe(engine::Fields<SpeedChangeDoor>& fields) {
    fields.Base<ArrowGate>();
    ENGINE_FIELDS(fields, type);
}

void SpeedChangeDoor::OnFirstFrame() {
    const char* symbol = kBoostSymbols.at(static_cast<std::size_t>(type));
    // Rounds up: an Add boost of 0.25 gives 2.5 and reads "+3".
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
    if (left.x > 0) std::swap(left, right);

    // Has to be 0 or 1, since 1 - onLeft picks the other gate.
    const auto onLeft = static_cast<std::size_t>(engine::Random().Range(0, 2));
    gates[onLeft]->Owner().SetLocalPosition(left);
    gates[1 - onLeft]->Owner().SetLocalPosition(right);
}
