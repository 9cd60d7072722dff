#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class CharacterController;
}

namespace RazivaRevorevu::Scripts::Player {

/// Walks a character about the idle area by the floating joystick. Up on the joystick is the area's heading.
class IdleController : public engine::Component {
public:
    static void Describe(engine::Fields<IdleController>& fields);

    void StartIdle(engine::Vec3 heading);
    /// Control comes on a moment later, even if it is stopped meanwhile: an offer may end before its stop has come.
    void StartIdleController();
    void StartIdleCamera();
    void StopIdleController();
    /// Stops control for good.
    void EndIdle();
    /// Stops control for good, and walks to the target.
    void MoveFinishPosition(engine::Vec3 target);

    bool IsControlActive() const { return controlIsActive; }
    engine::Vec3 ConvertInputDirection(engine::Vec3 inputDirection) const;

private:
    void OnFrame() override;

    engine::Routine ActivateControl();
    engine::Routine FinalMove(engine::Vec3 target);
    void Walk(engine::Vec3 desired);
    void SetWalking(bool walking);

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<PlayerAnimationController> anim;
    engine::Ref<engine::Collider> playerCollider;
    float moveSpeed = 6;
    float turnSpeed = 12;  ///< The rate a second at which the direction eases.

    bool controlIsActive = false;
    bool isWalkStarted = false;
    engine::Vec3 playerMoveDir;
    engine::Vec3 idleForward;
};

}  // namespace RazivaRevorevu::Scripts::Player
