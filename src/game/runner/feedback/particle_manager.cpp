/*
 * Starts and stops a character's particle effects on request. The methods go through three small
 * helpers that skip an effect the character lacks, so callers need no checks. Opposed effects are
 * handled in pairs: starting one smell or speed effect first stops its counterpart.
 */
#include "game/runner/feedback/particle_manager.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"

namespace {

using Effect = engine::Ref<engine::ParticleSystem>;

void Play(Effect effect) {
    if (effect) effect->Play();
}

void Stop(Effect effect) {
    if (effect) effect->Stop();
}

// Clear also removes the particles that are already out, so the effect vanishes at once instead of
// running out.
void StopAndClear(Effect effect) {
    Stop(effect);
    if (effect) effect->Clear();
}

}  // namespace

void ParticleManager::Describe(engine::Fields<ParticleManager>& fields) {
    ENGINE_FIELDS(fields, badSmellParticle, badFootPrintParticle, goodSmellParticle, speedUpParticle, speedDownParticle,
                  smokeParticle, hairChangeParticle, showerParticle, mudParticle, iceSlideParticle);
}

void ParticleManager::StartHairChangerParticle() {
    Play(hairChangeParticle);
}

void ParticleManager::StartShowerParticle() {
    Play(showerParticle);
}

void ParticleManager::StartMudParticle() {
    Play(mudParticle);
}

void ParticleManager::SmokeParticle() {
    Play(smokeParticle);
}

void ParticleManager::StartBadFootPrint() {
    Play(badFootPrintParticle);
}

void ParticleManager::StartBadSmell() {
    // A plain Stop, without the Clear that the speed and ice effects get.
    Stop(goodSmellParticle);
    Play(badSmellParticle);
}

void ParticleManager::StartGoodSmell() {
    Stop(badSmellParticle);
    Play(goodSmellParticle);
}

void ParticleManager::StopBadSmall() {
    Stop(badSmellParticle);
}

void ParticleManager::SlideOnIce() {
    Play(iceSlideParticle);
}

void ParticleManager::SlideFinishedOnIce() {
    StopAndClear(iceSlideParticle);
}

void ParticleManager::StartSpeedParticles(bool speedBoost) {
    // With speedBoost true, the slow-down effect is cleared and the speed-up effect plays; with
    // false it is the other way round. The two are therefore not left playing together.
    StopAndClear(speedBoost ? speedDownParticle : speedUpParticle);
    Play(speedBoost ? speedUpParticle : speedDownParticle);
}

void ParticleManager::StopSpeedParticle() {
    // Both are stopped, so the caller need not know which one was started.
    StopAndClear(speedUpParticle);
    StopAndClear(speedDownParticle);
}
