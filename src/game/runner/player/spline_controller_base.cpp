/*
 * Carries the player along the splines of a list of stages, with separate handling of forward
 * travel, sideways offset and height. The owner transform follows the spline, while the player
 * below it holds the sideways and vertical shift and the trackers copy it. SetStages must come
 * before any travel, since it chooses the first spline; StartPlaying then loads speeds and limits
 * from the data. Sideways input changes a target offset that the shown offset eases towards.
 * Leaving the last spline stops play and raises the finish events.
 */
#include "game/runner/player/spline_controller_base.h"

#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "game/config/remote_configs.h"
#include "game/layers.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/stage_base.h"
#include "utilities/input/input_handler.h"

namespace RazivaRevorevu::Scripts::Player {

using engine::Vec3;
using Vornic::Utility::GenericUtilities::InputHandler;

namespace {

/// The share of the first spline that the carrier looks ahead at the start.
constexpr double kStartLookAhead = 0.005;
/// The ground ray starts this far above the feet, so that rounding never puts it under the surface they stand on.
constexpr float kGroundRayLift = 0.01f;
// Replaces localLookLerp on ice. At this rate the yaw closes only about one percent of its gap per
// second, so a turned body stays turned.
constexpr float kLookLerpOnIce = 0.01f;

}  // namespace

void ControllerData::Describe(engine::Fields<ControllerData>& fields) {
    ENGINE_FIELDS(fields, startDistance, clampLimitMin, clampLimitMax, trackerCoef, slideSensitivityMultplier,
                  moveSpeed, horizontalSpeed, horizontalMoveLerpSpeed, rotationLerpSpeed, lookRotationClamp,
                  lookDirectionMultiplier, localLookLerp, checkRadiusOffset, separatorHitBackForce);
}

void SplineControllerBase::Describe(engine::Fields<SplineControllerBase>& fields) {
    ENGINE_FIELDS(fields, player, tracker, tracker2, defaultMoveType);
    fields.Add("data", &SplineControllerBase::data).Required();
}

void SplineControllerBase::OnDestroy() {
    // Stops tweens on these transforms so that none runs on after the controller is gone.
    for (const auto& part : {player, tracker2, tracker}) engine::Tweens::Kill(part);
}

// Setting up.

void SplineControllerBase::SetManager(PlayerManager& manager) {
    _manager = manager;
}

// The order matters: positioning reads the spline chosen by InitSplines, and OnInit comes last so
// that it finds everything placed.
void SplineControllerBase::SetStages(const Stages& stages) {
    InitVars();
    InitSplines(stages);
    PositionPlayerInitially(data->startDistance);
    OnInit();
}

void SplineControllerBase::InitVars() {
    playerCollider = player->FindBelow<engine::CapsuleCollider>();
}

void SplineControllerBase::InitSplines(const Stages& stages) {
    _splineIndex = 0;
    _currentStages = stages;
    // The list must not be empty: at() throws before any stage is started.
    currentSpline = stages.at(0)->RoadSpline();
    stages.front()->StartStage();
    _offset = _currentOffset;
    player->SetLocalX(_currentOffset);
}

void SplineControllerBase::PositionPlayerInitially(float startDistance) {
    _totalTravel = startDistance;
    _percent = currentSpline->Travel(0, startDistance);
    for (engine::Transform* part : {&Owner(), &*tracker2, &*tracker}) {
        part->SetPosition(currentSpline->PositionAt(_percent));
        part->LookAt(currentSpline->PositionAt(_percent + kStartLookAhead));
    }
    // The tracker takes a share of the player's sideways shift: at x 2 and a coefficient of 0.5 it
    // sits at 1.
    tracker->SetLocalX(player->LocalPosition().x * data->trackerCoef);
}

// Also undoes what LoseGrip and NarrowGrip changed, because the limits and the grip are both
// reloaded from the data.
void SplineControllerBase::StartPlaying() {
    isActive = true;
    _getInput = true;
    _currentSpeed = data->moveSpeed;
    _horizontalCurrentSpeed = data->horizontalSpeed;
    _lerpTo = 0;
    ResetOffsets();
    RestoreGrip();
}

// Forward.

bool SplineControllerBase::Move() {
    const float step = GetNextStepDistance();
    // Returns true only when the road is over. GetNextSpline is reached only if the step does not
    // fit on the current spline, and it changes state even when it returns false.
    if (GetSplineFinishDistance() < step && !GetNextSpline()) {
        OnReachFinal();
        return true;
    }
    TravelTo(_totalTravel + step);
    return false;
}

void SplineControllerBase::TravelTo(float distance) {
    _totalTravel = distance;
    // Measured from the start of the spline each time, so rounding in _percent does not add up
    // over the frames.
    _percent = currentSpline->Travel(0, _totalTravel);
    const engine::SplineSample sample = currentSpline->Evaluate(_percent);
    Owner().SetPosition(sample.position);
    UpdateRotation(Owner(), sample);
}

float SplineControllerBase::GetSplineFinishDistance() const {
    return currentSpline->Length() * static_cast<float>(1 - _percent);
}

bool SplineControllerBase::GetNextSpline() {
    // Starting short of the next spline by what is left of this one carries the overshoot across.
    _totalTravel = -currentSpline->Length(_percent, 1);
    _percent = 0;
    if (++_splineIndex >= _currentStages.size()) {
        SetFinalPose();
        return false;
    }
    _currentStages[_splineIndex - 1]->FinishStage();
    currentSpline = _currentStages[_splineIndex]->RoadSpline();
    _currentStages[_splineIndex]->StartStage();
    return true;
}

// Sets the exact end position and direction, as TravelTo only eases the rotation and would leave
// it short of the final heading.
void SplineControllerBase::SetFinalPose() {
    const engine::SplineSample end = currentSpline->Evaluate(1);
    Owner().SetPosition(end.position);
    Owner().SetForward(end.forward);
    _totalTravel = 0;
}

void SplineControllerBase::UpdateRotation(engine::Transform& target, const engine::SplineSample& sample) {
    const float share = engine::Time::Delta() * data->rotationLerpSpeed;
    target.SetRotation(engine::Lerp(target.Rotation(), sample.Rotation(), share));
}

void SplineControllerBase::OnReachFinal() {
    // Play is stopped and the flag set before the events, so listeners find a controller that has
    // already finished.
    StopPlaying();
    _isRoadFinished = true;
    Fire_OnReachedSplineEnd();
}

void SplineControllerBase::Fire_OnReachedSplineEnd() {
    OnFinaleOver.Raise();
    OnReachedSplineEnd.Raise(*_manager);
}

// Sideways.

void SplineControllerBase::UpdateOffset(float multiplier) {
    if (!_getInput) return;
    const float drag = InputHandler::DeltaMouseInchesPosition().x;
    // The drag is a distance made since the last frame, not a speed, so it is not multiplied by
    // the frame time.
    _delta = *RemoteConfigs::ControlSensivity * drag * _horizontalCurrentSpeed * multiplier;
    // Only the offset is clamped. _delta keeps its full size, so the body still turns with the
    // drag at the edge of the road.
    _offset = engine::Clamp(_offset + _delta, _minOffset, _maxOffset);
}

// With force the shown offset jumps to the target; otherwise it closes a share of the gap, for
// example a tenth at a lerp speed of 5 and a 0.02 second frame.
void SplineControllerBase::MoveHorizontal(bool force) {
    const float share = engine::Time::Delta() * _horizontalMoveLerpSpeed;
    _currentOffset = force ? _offset : engine::Lerp(_currentOffset, _offset, share);

    player->SetLocalX(_currentOffset);
    tracker2->SetLocalPosition(player->LocalPosition());
    tracker->SetLocalPosition(player->LocalPosition() * Vec3(data->trackerCoef, 1, 1));
    SlideUpdate();
    SetLookDirection();
}

// Shifts the target by a given amount without reading input, sensitivity or _getInput; the clamp
// still holds.
void SplineControllerBase::Steer(float change) {
    _delta = change;
    _offset = engine::Clamp(_offset + change, _minOffset, _maxOffset);
}

// Unlike MoveHorizontal it leaves both trackers where they are and skips SlideUpdate.
void SplineControllerBase::EaseToOffset() {
    _currentOffset = engine::Lerp(_currentOffset, _offset, engine::Time::Delta() * _horizontalMoveLerpSpeed);
    player->SetLocalX(_currentOffset);
    SetLookDirection();
}

void SplineControllerBase::SetLookDirection() {
    // The change is added and clamped first, then eased towards _lerpTo. With a multiplier of 10,
    // a delta of 0.5 adds 5 degrees before easing.
    _rotation = engine::Clamp(_rotation + _delta * _lookDirectionMultiplier, _lookRotationClampX, _lookRotationClampY);
    _rotation = engine::Lerp(_rotation, _lerpTo, _localLookLerp * engine::Time::Delta());
    player->SetLocalAngles({Owner().LocalAngles().x, _rotation, 0});
}

void SplineControllerBase::ResetOffsets() {
    _minOffset = data->clampLimitMin;
    _maxOffset = data->clampLimitMax;
}

void SplineControllerBase::ResetOffsetPosition() {
    // Hands the sideways shift to the carrier first, so that the player's local x can go to 0
    // without the model jumping. At x 1.5 the carrier moves by 1.5.
    Owner().Translate(engine::kRight * player->LocalPosition().x);
    _delta = 0;
    _offset = 0;
    _rotation = 0;
    MoveHorizontal(true);
}

void SplineControllerBase::CheckSeparatorCollision() {
    const float radius = playerCollider->Radius() + data->checkRadiusOffset;
    std::array<engine::Collider*, 1> found{};
    if (engine::Physics::OverlapSphere(player->Position(), radius, found, engine::MaskOf(Layers::Separator)) == 0)
        return;

    const engine::Collider& separator = *found.front();
    const float halfWidth = engine::Project(separator.WorldBounds().Size(), Owner().Right()).x / 2;
    const float clearance = radius + data->separatorHitBackForce + halfWidth - GetSeparatorOffset(separator);
    _offset = IsSeparateToRight(separator, player->Position()) ? clearance : -clearance;
    // The new target is set at once, but the player is eased towards it.
    MoveHorizontal(false);
}

// True when the origin lies on the separator's own right side, so it is the player who is to the
// right. Exactly level with it counts as left.
bool SplineControllerBase::IsSeparateToRight(const engine::Collider& separator, Vec3 origin) {
    return glm::dot(engine::Normalized(origin - separator.Owner().Position()), separator.Owner().Right()) > 0;
}

float SplineControllerBase::GetSeparatorOffset(const engine::Collider& separator) const {
    return glm::length(engine::Project(separator.WorldBounds().center - Owner().Position(), Owner().Right()));
}

// Ice.

void SplineControllerBase::Slide() {
    SetSliding(true, data->horizontalSpeed * data->slideSensitivityMultplier);
}

void SplineControllerBase::DontSlide() {
    SetSliding(false, data->horizontalSpeed);
}

void SplineControllerBase::SetSliding(bool sliding, float sidewaysSpeed) {
    _isSliding = sliding;
    _horizontalCurrentSpeed = sidewaysSpeed;
}

void SplineControllerBase::LoseGrip() {
    // The minus turns the body against the drag while on ice.
    _lookDirectionMultiplier = -data->lookDirectionMultiplier * data->slideSensitivityMultplier;
    _localLookLerp = kLookLerpOnIce;
    // With a lerp speed of 10 and a slide multiplier of 4 this gives 5, so the player follows the
    // target half as fast.
    _horizontalMoveLerpSpeed = data->horizontalMoveLerpSpeed / data->slideSensitivityMultplier * 2;
}

void SplineControllerBase::NarrowGrip(float lookBy, float roadBy) {
    _lookRotationClampX += lookBy;
    _lookRotationClampY -= lookBy;
    _minOffset += roadBy;
    _maxOffset -= roadBy;
}

void SplineControllerBase::RestoreGrip() {
    _lookDirectionMultiplier = data->lookDirectionMultiplier;
    _localLookLerp = data->localLookLerp;
    _lookRotationClampX = data->lookRotationClamp.x;
    _lookRotationClampY = data->lookRotationClamp.y;
    _horizontalMoveLerpSpeed = data->horizontalMoveLerpSpeed;
}

// Up and down.

void SplineControllerBase::Jump(float jumpForce, float backForce, float downRatio) {
    if (airState == AirState::onAir) return;
    _currentYSpeed = jumpForce;
    _downRatio = std::max(downRatio, 1.0f);
    _jumpSpeedMultiplier = _speedMultiplier;
    _isFallTopGround = false;
    // The old multiplier was saved above and Land puts it back. A backForce of 0.25 leaves three
    // quarters of the forward speed in the air.
    _speedMultiplier *= 1 - backForce;
    ChangeAirState(AirState::onAir);
}

void SplineControllerBase::UpdateJumpForce() {
    if (airState == AirState::onAir) {
        Fly();
    } else if (airState == AirState::onTopGround && !CheckTopGround()) {
        // Marks a fall without a jump, for which Fly leaves out the extra downward ratio.
        _isFallTopGround = true;
        ChangeAirState(AirState::onAir);
    }
}

void SplineControllerBase::Fly() {
    float step = _currentYSpeed * engine::Time::Delta();
    // Only on the way down: a jump from top ground has that ground within its first step.
    const std::optional<float> topGround = _currentYSpeed <= 0 ? CheckTopGround() : std::nullopt;
    // Lands if this step would reach the surface: 0.1 above it with a step of -0.3, the step is
    // cut to -0.1 and the feet end exactly on it.
    if (topGround && *topGround <= -step) {
        step = -*topGround;
        Land(AirState::onTopGround);
    }

    // The ratio applies only while falling after a jump, so a value of 2 doubles the pull on the
    // way down and leaves the rise unchanged.
    const float ratio = !_isFallTopGround && _currentYSpeed < 0 ? _downRatio : 1;
    _currentYSpeed -= ratio * _gravity * engine::Time::Delta();

    const float height = player->LocalPosition().y + step;
    // The speed test keeps a jump that has just begun from landing in a frame without elapsed
    // time. Land raises its event before the new height is written below.
    if (height <= 0 && _currentYSpeed <= 0) Land(AirState::onGround);
    player->SetLocalY(std::max(height, 0.0f));
}

void SplineControllerBase::Land(AirState ground) {
    _currentYSpeed = 0;
    _speedMultiplier = _jumpSpeedMultiplier;
    ChangeAirState(ground);
}

void SplineControllerBase::ChangeAirState(AirState state) {
    airState = state;
    AirStateChanged.Raise(state);
}

// Gives the distance from the feet to the top ground beneath, with the lift taken off again: a hit
// at 0.31 returns 0.30. The ray has no length limit, so empty means no such ground at any depth.
std::optional<float> SplineControllerBase::CheckTopGround() const {
    const engine::Ray down{player->Position() + engine::kUp * kGroundRayLift, -engine::kUp};
    const auto hit = engine::Physics::Raycast(down, engine::Physics::kUnlimited,
                                              engine::MaskOf(engine::Scene::LayerNamed("TopGround")));
    return hit ? std::optional(hit->distance - kGroundRayLift) : std::nullopt;
}

// Zero on top ground as well, even though the player's local height is above the road there.
float SplineControllerBase::JumpHeight() const {
    return airState == AirState::onAir ? player->LocalPosition().y : 0;
}

}  // namespace RazivaRevorevu::Scripts::Player
