/*
 * Plays the pad's animation as a runner passes and, for level design, works out the path of the
 * jump and draws it. The path is kept in `points` and drawn from there, so changed settings show
 * only once `UpdateJumpPoints` has run again.
 */
#include "modes/props/jump_platform.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"

void JumpPlatform::Describe(engine::Fields<JumpPlatform>& fields) {
    ENGINE_FIELDS(fields, platformType, jumpForce, forwardBackForce, downForceRatio, moveSpeed, gravity, showPath);
}

void JumpPlatform::OnCreate() {
    platformAnim = Owner().FindBelow<engine::Animator>();
}

void JumpPlatform::OnPlayerPass() {
    if (platformAnim) platformAnim->SetTrigger("Jump");
}

float JumpPlatform::GetSpeedMultiplier() const {
    // The runners' own speed multipliers on the road.
    constexpr float kDressMultiplier = 1.2f;
    constexpr float kPoolMultiplier = 1.8f;
    switch (platformType) {
        case PlatformType::dress: return kDressMultiplier;
        case PlatformType::pool: return kPoolMultiplier;
    }
    return 1;
}

const std::vector<engine::Vec3>& JumpPlatform::UpdateJumpPoints() {
    constexpr float kStep = 1.0f / 60;
    // With a speed of 8.2, the pool's 1.8 and a loss of 0.5, this gives 7.38.
    const float forwardSpeed = moveSpeed * GetSpeedMultiplier() * (1 - forwardBackForce);
    engine::Log::Info("jump forwrad speedd {}", forwardSpeed);

    const engine::Vec3 forward = Owner().Forward();
    // The path starts at the pad's near edge: a collider 4 deep puts it 2 behind the centre.
    points = {Owner().Position() - forward * (Owner().Get<engine::BoxCollider>().Size().z / 2)};
    float upSpeed = jumpForce;
    // The time is that of a jump with equal gravity both ways: 4.9 up against 9.8 gives 1 s, about
    // 60 steps. A `downForceRatio` above 1 therefore carries the path below its starting height.
    for (float timeLeft = 2 * jumpForce / gravity; timeLeft > 0; timeLeft -= kStep) {
        points.push_back(points.back() + (engine::kUp * upSpeed + forward * forwardSpeed) * kStep);
        upSpeed -= (upSpeed >= 0 ? 1 : downForceRatio) * gravity * kStep;
    }
    return points;
}

void JumpPlatform::OnFrame() {
    if (!showPath) return;
    if (points.empty()) UpdateJumpPoints();
    for (std::size_t i = 1; i < points.size(); ++i) engine::DebugLines::Draw(points[i - 1], points[i], engine::kRed);
}
