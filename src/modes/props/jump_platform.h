#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

/// A pad that throws the runner into the air.
class JumpPlatform : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(PlatformType, dress, pool);

    static void Describe(engine::Fields<JumpPlatform>& fields);

    void OnPlayerPass();
    /// Of the runner that the pad is meant for.
    float GetSpeedMultiplier() const;
    /// For level design: works out the path of the jump, which is drawn while `showPath` is set.
    const std::vector<engine::Vec3>& UpdateJumpPoints();

    float jumpForce = 0;         ///< The upward speed at take-off.
    float forwardBackForce = 0;  ///< The share of the forward speed lost in the air.
    float downForceRatio = 1;    ///< On gravity, on the way down.

private:
    void OnCreate() override;
    void OnFrame() override;

    // What the path assumes of the runner.
    PlatformType platformType = PlatformType::dress;
    float moveSpeed = 8.2f;
    float gravity = 9.8f;
    bool showPath = false;

    std::vector<engine::Vec3> points;
    engine::Ref<engine::Animator> platformAnim;
};
