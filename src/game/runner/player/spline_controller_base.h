#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"
#include "game/runner/player/controller_data.h"

namespace engine {
class CapsuleCollider;
struct SplineSample;
}  // namespace engine

namespace RazivaRevorevu::Scripts::Player {

/// Carries a character along the level's road. Its own object, the carrier, travels exactly on the spline; the
/// character and the cameras' follow points sit on it at the sideways offset. It has no frame step: each mode's
/// controller calls the steps it needs, in its own order.
class SplineControllerBase : public engine::Component {
public:
    using Stages = std::vector<engine::Ref<StageBase>>;

    static void Describe(engine::Fields<SplineControllerBase>& fields);

    engine::Event<PlayerManager&> OnReachedSplineEnd;
    /// The mode's finale is over and the camera goes on to the idle area: at the latest, as the road's end is reached.
    engine::Event<> OnFinaleOver;
    engine::Event<bool> PlayerFailed;  ///< The level ends before the road does; true for a success.
    engine::Event<AirState> AirStateChanged;

    /// Hides the mode's own visuals: by default, the character.
    virtual void CloseControllerVisual() { player->Hide(); }
    /// Points the mode's camera at its targets.
    virtual void SetCamera() = 0;
    void SetManager(PlayerManager& manager);
    void SetFinishController(engine::Ref<FinishController> finish) { _finishController = finish; }
    /// Puts the carrier at the start of the road.
    virtual void SetStages(const Stages& stages);

    virtual void StartPlaying();
    virtual void StopPlaying() { isActive = false; }
    virtual void Slide();
    virtual void DontSlide();
    /// `backForce` is the share of the forward speed lost in the air; `downRatio` scales gravity on the way down.
    virtual void Jump(float jumpForce, float backForce, float downRatio);
    /// Moves the carrier under the character.
    void ResetOffsetPosition();
    void PlayerFinished(bool isSuccess) { PlayerFailed.Raise(isSuccess); }

    engine::Transform& Character() const { return *player; }
    const ControllerData& Data() const { return *data; }
    MoveType DefaultMoveType() const { return defaultMoveType; }
    bool IsActive() const { return isActive; }
    bool IsRoadFinished() const { return _isRoadFinished; }
    AirState GetAirState() const { return airState; }
    /// Where the drag has asked the character to be.
    float TargetOffset() const { return _offset; }
    float ForwardSpeed() const { return _currentSpeed * _speedMultiplier; }

protected:
    void OnDestroy() override;

    /// At the end of SetStages.
    virtual void OnInit() {}
    virtual void OnReachFinal();
    virtual void Fire_OnReachedSplineEnd();
    virtual void UpdateRotation(engine::Transform& target, const engine::SplineSample& sample);
    /// After every sideways placement.
    virtual void SlideUpdate() {}
    virtual void SetLookDirection();
    virtual void UpdateJumpForce();

    void InitVars();
    void InitSplines(const Stages& stages);
    void PositionPlayerInitially(float startDistance);

    /// Whether a mode's frame step has anything to do.
    bool IsMoving() const { return isActive && _currentSpeed != 0 && !_isRoadFinished; }
    /// One step forward. True when it reached the end of the road.
    bool Move();
    /// Puts the carrier that far along the current spline.
    void TravelTo(float distance);
    /// False after the last stage.
    bool GetNextSpline();
    void SetFinalPose();
    float GetNextStepDistance() const { return ForwardSpeed() * engine::Time::Delta(); }
    float GetSplineFinishDistance() const;

    /// Adds this frame's drag to the target offset.
    void UpdateOffset(float multiplier);
    /// Moves the target offset by `change` within the road's limits, as this frame's drag.
    void Steer(float change);
    /// Eases the character towards the target offset, or with `force` puts it there, with the trackers and the look.
    void MoveHorizontal(bool force);
    /// The same for a character that no tracker follows.
    void EaseToOffset();
    void CheckSeparatorCollision();
    void ResetOffsets();
    /// On ice the character is slow to follow the drag, and looks the other way.
    void LoseGrip();
    /// The look and the sideways easing as the data gives them.
    void RestoreGrip();
    /// Narrows the look's clamps and the road's limits on each side.
    void NarrowGrip(float lookBy, float roadBy);
    void SetSliding(bool sliding, float sidewaysSpeed);
    void SetLookMultiplier(float multiplier) { _lookDirectionMultiplier = multiplier; }
    void SetLookEasing(float easing) { _localLookLerp = easing; }
    void SetLookClamps(float min, float max) {
        _lookRotationClampX = min;
        _lookRotationClampY = max;
    }
    /// The yaw that the look eases back to.
    void SetLookRest(float yaw) { _lerpTo = yaw; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    /// Also the one that a jump under way restores when it lands.
    void HoldSpeedMultiplier(float multiplier) { _speedMultiplier = _jumpSpeedMultiplier = multiplier; }
    void SetOffsetLimits(float min, float max) {
        _minOffset = min;
        _maxOffset = max;
    }
    void SetTargetOffset(float offset) { _offset = offset; }
    /// Where the character is shown, without moving it; the target stays.
    void SetShownOffset(float offset) { _currentOffset = offset; }
    /// The character and its target are both at this offset.
    void PlaceAtOffset(float offset) { _offset = _currentOffset = offset; }
    void CentreOffsets() { PlaceAtOffset(0); }

    void ChangeAirState(AirState state);
    /// The distance down to top ground.
    std::optional<float> CheckTopGround() const;
    /// The character's height while in the air, else 0.
    float JumpHeight() const;

    engine::Ref<engine::Transform> player;    ///< The character, a child of the carrier.
    engine::Ref<engine::Transform> tracker;   ///< Follows a share of the character's offset.
    engine::Ref<engine::Transform> tracker2;  ///< Follows all of it.
    engine::Asset<ControllerData> data;
    MoveType defaultMoveType = MoveType::Walk;

    engine::Ref<PlayerManager> _manager;
    engine::Ref<FinishController> _finishController;
    engine::Ref<engine::CapsuleCollider> playerCollider;
    bool isActive = false;
    bool _isRoadFinished = false;

    Stages _currentStages;
    std::size_t _splineIndex = 0;
    engine::Ref<engine::Spline> currentSpline;
    double _percent = 0;
    float _totalTravel = 0;  ///< On the current spline.
    float _currentSpeed = 0;
    float _speedMultiplier = 1;

    bool _getInput = false;
    bool _isSliding = false;
    float _offset = 0;         ///< The target.
    float _currentOffset = 0;  ///< What is shown.
    float _delta = 0;          ///< This frame's drag, as a change of offset.
    float _minOffset = 0;
    float _maxOffset = 0;
    float _horizontalCurrentSpeed = 0;
    float _horizontalMoveLerpSpeed = 0;

    float _rotation = 0;  ///< The look yaw.
    float _lerpTo = 0;    ///< Where the look yaw comes to rest.
    float _lookDirectionMultiplier = 0;
    float _localLookLerp = 0;
    float _lookRotationClampX = 0;
    float _lookRotationClampY = 0;

    AirState airState = AirState::onGround;
    float _gravity = 9.8f;
    float _currentYSpeed = 0;
    float _jumpSpeedMultiplier = 1;  ///< Restored at landing.
    float _downRatio = 1;
    bool _isFallTopGround = false;  ///< The fall began by walking off top ground.

private:
    void Fly();
    void Land(AirState ground);
    static bool IsSeparateToRight(const engine::Collider& separator, engine::Vec3 origin);
    float GetSeparatorOffset(const engine::Collider& separator) const;
};

}  // namespace RazivaRevorevu::Scripts::Player
