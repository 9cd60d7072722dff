#include "game/runner/stage/road_decorations.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

void RotatingPlatform::Describe(engine::Fields<RotatingPlatform>& fields) {
    ENGINE_FIELDS(fields, turnSpeed, groundPlatform, turnPlatform);
}

void RotatingPlatform::UpdateMaterial(const engine::Asset<engine::Material>& material) {
    groundPlatform->SetMaterial(material);
    turnPlatform->SetMaterial(material);
}

void RotatingPlatform::OnFrame() {
    turnPlatform->Owner().Rotate(engine::kForward, turnSpeed * engine::Time::Delta());
}

void MaterialOffsetUpdater::Describe(engine::Fields<MaterialOffsetUpdater>& fields) {
    ENGINE_FIELDS(fields, speed);
}

void MaterialOffsetUpdater::OnCreate() {
    constexpr float kRestartDelay = 0.1f;
    auto* particle = Owner().Find<engine::ParticleSystem>();
    if (!particle) return;

    mat = particle->SharedMaterial();
    particle->Stop();
    engine::Tweens::Delay(particle, kRestartDelay, [particle] { particle->Play(); });
}

void MaterialOffsetUpdater::OnAfterFrame() {
    currentOfset += speed * engine::Time::Delta();
    if (mat) mat->SetTextureOffset({0, currentOfset});
}
