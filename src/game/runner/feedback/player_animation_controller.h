#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"
#include "game/game_enums.h"

namespace engine {
class SpineLean;
}

/// Drives a character's animator by its parameters, and leans the spine into a slide on ice.
class PlayerAnimationController : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerAnimationController>& fields);

    engine::Animator& Anim() const { return *anim; }

    void SetIsMan(ControllerType activeType);
    void StartMove(MoveType moveType) { moveType == MoveType::Run ? StartRun() : StartWalk(); }
    void StartWalk() { Trigger("Walk"); }
    void StartRun() { Trigger("Run"); }
    void StopWalk() { Trigger("Stop"); }
    void StartFall() { Trigger("Fall"); }
    void GetDownGround() { Trigger("GetDown"); }
    void HitObstalceWalking() { Trigger("WalkHitObstacle"); }
    void Hit() { Trigger("GetHit"); }
    void JumpOver() { Trigger("JumpOver"); }
    void TurnCharacter() { Trigger("Turn"); }
    void StartHello() { Trigger("Hello"); }
    void KissHot() { Trigger("KissHot"); }
    void StartSwing() { Trigger("StartSwing"); }
    void StopSwing() { StartWalk(); }
    void SkateOnIce() { Trigger("IceSki"); }
    void StartPoolAnim() { Trigger("StartPool"); }
    void SetPoolIsCheer(bool isCheer);
    /// One of the groom's poses for a new piece, at random.
    void StartManDress();
    void StartFinalAction(FinalAction action);

    /// Changes add up until SpeedNormalize.
    void SpeedChanged(bool isBoost);
    void SpeedNormalize();

    /// The arm layers hold the couple's hands together.
    void StartManArmLayer();
    void StartGirlArmLayer();
    void LayerUpdate(float weight);
    void StopUpLayer(float time);

    void SlideOnIce();
    void FinishSliding();

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    void Trigger(std::string_view name);
    engine::Routine GetHitSoon();
    void FadeLean(float weight);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpineLean> ik;  ///< Without one the character does not lean.
    float weightEdge = 0;               ///< How far to the side the spine's target goes.
    int manDressAnimCount = 5;
    float getHitDelay = 1.3f;

    bool slide = false;
    float previousSlideX = 0;
    engine::Tween leanFade;
};
