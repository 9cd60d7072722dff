/*
 * Animates pieces of road scenery frame by frame: a turning drum, a scrolling particle texture,
 * and a part that hides itself once the bride has arrived. The first two advance by speed times
 * frame time, so their pace does not depend on the frame rate. The last one reads the bride's
 * controller through the game manager and waits while either is absent.
 */
#include "game/runner/stage/road_decorations.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"

void RotatingPlatform::Describe(engine::Fields<RotatingPlatform>& fields) {
    ENGINE_FIELDS(fields, turnSpeed, groundPlatform, turnPlatform);
}

void RotatingPlatform::UpdateMaterial(const engine::Asset<engine::Material>& material) {
    groundPlatform->SetMaterial(material);
    turnPlatform->SetMaterial(material);
}

void RotatingPlatform::OnFrame() {
    // At a turnSpeed of 90, a frame of 0.02 seconds turns the drum by 1.8 degrees.
    turnPlatform->Owner().Rotate(engine::kForward, turnSpeed * engine::Time::Delta());
}

void MaterialOffsetUpdater::Describe(engine::Fields<MaterialOffsetUpdater>& fields) {
    ENGINE_FIELDS(fields, speed);
}

void MaterialOffsetUpdater::OnCreate() {
    constexpr float kRestartDelay = 0.1f;
    auto* particle = Owner().Find<engine::ParticleSystem>();
    // Without a particle system mat stays unset, and the frame step checks for that.
    if (!particle) return;

    mat = particle->SharedMaterial();
    particle->Stop();
    engine::Tweens::Delay(particle, kRestartDelay, [particle] { particle->Play(); });
}

void MaterialOffsetUpdater::OnAfterFrame() {
    currentOfset += speed * engine::Time::Delta();
    if (mat) mat->SetTextureOffset({0, currentOfset});
}

void ShownUntilRoadEnd::OnFrame() {
    if (!GameManager::Exists()) return;
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    if (!bride || !bride->ControllerBase()) return;
    // A level is built while the one before it ends: only a bride who stopped here has arrived.
    constexpr float kArrivedWithin = 2;
    const SplineControllerBase& controller = *bride->ControllerBase();
    const float distance = glm::distance(engine::Flat(controller.Owner().Position()), engine::Flat(Owner().Position()));
    // Tested before it is refreshed: an arrival seen in this frame hides the object in the next
    // one.
    if (hasArrived) Owner().SetActive(false);
    hasArrived = controller.IsRoadFinished() && distance < kArrivedWithin;
}
