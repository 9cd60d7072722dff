/*
 * Passes haptic requests to the host once IfSwitchedOn has found a manager and both switches on.
 * Single haptics then go through PlayAfterGap, where the two kinds of request keep separate
 * clocks, so neither holds the other back.
 */
#include "game/runner/feedback/vibration_manager.h"

#include "engine/describe/fields.h"
#include "game/debug/debug_options.h"
#include "game/save/player_save_data.h"

namespace {

void PlayAfterGap(HapticType type, float& lastTime, float gap) {
    // With a gap of 0.07, a haptic at 1.00 drops a request at 1.05 and lets one at 1.10 play. A
    // dropped request does not move the clock, so a steady stream still gets through.
    if (engine::Time::Now() - lastTime <= gap) return;
    lastTime = engine::Time::Now();
    engine::RunHost().haptics.Play(type);
}

}  // namespace

void WaveForm::Describe(engine::Fields<WaveForm>& fields) {
    ENGINE_FIELDS(fields, pattern, amplitudes);
}

void AdvancedHapticData::Describe(engine::Fields<AdvancedHapticData>& fields) {
    ENGINE_FIELDS(fields, WaveFormAsset);
}

void VibrationManager::Describe(engine::Fields<VibrationManager>& fields) {
    ENGINE_FIELDS(fields, hapticWaitTime, DemoItems);
}

VibrationManager* VibrationManager::IfSwitchedOn() {
    return *hapticsActive && PlayerSaveData::GetHapticState() ? instance->Get() : nullptr;
}

void VibrationManager::StartHaptic(HapticType type) {
    if (auto* self = IfSwitchedOn()) PlayAfterGap(type, self->lastHapticTime, self->hapticWaitTime);
}

void VibrationManager::StartHapticWithWaitTime(HapticType type) {
    auto* self = IfSwitchedOn();
    if (self) PlayAfterGap(type, self->lastHapticWaitTime, DebugOptions::Current().PitHapticWaitTime);
}

void VibrationManager::AdvancedPattern() {
    const auto* self = IfSwitchedOn();
    // Just the first item is played, and an empty list plays nothing.
    if (!self || self->DemoItems.empty()) return;
    const WaveForm& wave = self->DemoItems.front().WaveFormAsset;
    engine::RunHost().haptics.PlayPattern(wave.pattern, wave.amplitudes);
}

void VibrationManager::Stop() {
    if (IfSwitchedOn()) engine::RunHost().haptics.Stop();
}
