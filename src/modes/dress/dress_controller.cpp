/*
 * Drives either the bride or the groom through a dress-up level, depending on dressControllerType.
 * Each frame moves the carrier along the road. The groom's controller then only checks whether he
 * has arrived, while the bride's also handles steering, jumps and stumbles. A swing ride goes
 * through StartSwing, SitDown and StopSwing: steering is first locked while she is centred, then
 * turned into roll of the swing, and finally given back to the road.
 */
#include "modes/dress/dress_controller.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/stage/stage_base.h"
#include "modes/props/wedding_swing.h"

namespace RazivaRevorevu::Scripts::Player {

namespace {

constexpr float kStumbleSpeedMultiplier = 0.5f;
constexpr float kStumbleTime = 0.5f;
// Added to the multiplier when a swing starts and taken off when it stops: 1.2 becomes 1.4, then
// 1.2 again.
constexpr float kSwingSpeedGain = 0.2f;

}  // namespace

void DressController::Describe(engine::Fields<DressController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, dressControllerType, manDressTransform, manRide, steerMark, maxSwingAngle, swingLerp,
                  dressSpeedMultiplier);
}

void DressController::SetCamera() {
    // The groom's controller leaves the camera alone, so only the bride's tracker is ever set as
    // its target here.
    if (dressControllerType != DressControllerType::girlDress) return;
    const GameManager& game = GameManager::Instance();
    const bool alone = game.GetLevelMode() == LevelMode::GirlDress || game.GetLevelMode() == LevelMode::BonusLevel;
    alone ? game.Cameras().SetGirlDressCameraTargets(tracker) : game.Cameras().SetManDressCameraTargets(tracker);
}

void DressController::OnInit() {
    SetSpeedMultiplier(dressSpeedMultiplier);
    // A swing takes the riders onto its moving part, and that under this, mid-run: each gets its room now.
    std::size_t swings = 0;
    for (const auto& stage : _currentStages) {
        stage->Owner().ForEachBelow<WeddingSwing>(engine::Hidden::Include, [&swings](WeddingSwing& swing) {
            if (swing.swingParent) swing.swingParent->ReserveChildren(3);
            ++swings;
        });
    }
    // Room for the moving part of each swing, which stays under this object after its ride, and
    // for the player and two trackers when they come back. Hidden swings are counted too.
    Owner().ReserveChildren(swings + 3);
    if (dressControllerType != DressControllerType::menDress) {
        // The groom, facing her from his cloud in the middle of the picture, could be taken for the one steered.
        if (steerMark && GameManager::Instance().GetLevelMode() == LevelMode::ManDress) steerMark->Show();
        return;
    }

    player->SetLocalPosition(manDressTransform->LocalPosition());
    player->SetLocalRotation(manDressTransform->LocalRotation());
    player->SetLocalScale(manDressTransform->LocalScale());
    player->SetParent(manDressTransform.Get());
    if (manRide) manRide->Show();
}

void DressController::OnFrame() {
    if (!IsMoving()) return;
    const bool atRoadEnd = Move();
    if (dressControllerType == DressControllerType::menDress) return CheckManFinalPosition();
    if (atRoadEnd) {
        if (steerMark) steerMark->Hide();
        return;
    }

    // During a stumble the sideways steps are skipped, but the jump and the separator check below
    // still run.
    if (!isOnObstacleTween) {
        UpdateOffset(1);
        isOnSwingControl ? SteerSwing() : MoveHorizontal(false);
    }
    UpdateJumpForce();
    GameManager::Instance().Cameras().SetJumpCameraHeight(JumpHeight());
    CheckSeparatorCollision();
}

void DressController::CheckManFinalPosition() {
    // Once set, the point is applied every frame, which holds him still in the world although he
    // hangs under a carrier that may go on moving.
    if (manTargetPosition) return player->SetPosition(*manTargetPosition);

    const float roadLeft = glm::distance(Owner().Position(), _currentStages.back()->RoadSpline().PositionAt(1));
    // Compares his lead with the straight distance left to the end of the last stage. With a lead
    // of 8 he is let through at 7 left, but not at 10.
    if (manDressTransform->LocalPosition().z < roadLeft) return;

    const engine::SplineSample end = currentSpline->Evaluate(1);
    // A positive dot product puts him beyond the plane across the road's end. Only its sign
    // matters.
    const bool isPastEnd = glm::dot(engine::Normalized(player->Position() - end.position), end.forward) > 0;
    if (isPastEnd) manTargetPosition = player->Position();
}

void DressController::OnPlayerHitObstacle() {
    // A second hit during a stumble is ignored, so two tweens never compete for the speed.
    if (isOnObstacleTween) return;
    isOnObstacleTween = true;
    SetSpeedMultiplier(kStumbleSpeedMultiplier);
    VibrationManager::StartHaptic(HapticType::Failure);

    // A jump taken in mid-stumble must not bring the stumble's speed back when it lands.
    const auto setSpeed = [this](float multiplier) { HoldSpeedMultiplier(multiplier); };
    engine::Tweens::Value(this, kStumbleSpeedMultiplier, dressSpeedMultiplier, kStumbleTime, setSpeed)
        .OnComplete([this] { isOnObstacleTween = false; });
}

void DressController::StartSwing(WeddingSwing& swing) {
    if (currentSwing || !IsMoving()) return;
    currentSwing = swing;
    const engine::Vec3 seat = swing.girlSitTransform->Position();
    swingStartHeight = seat.y;
    // Set before ForwardSpeed() is read below, so that the time to the seat is worked out after
    // the gain.
    SetSpeedMultiplier(_speedMultiplier + kSwingSpeedGain);
    _getInput = false;

    // A seat 6 ahead at speed 12 gives 0.5. A seat already passed gives 0, not a negative time.
    const float timeToSeat = std::max((seat.z - Owner().Position().z) / ForwardSpeed(), 0.0f);
    const auto setOffset = [this](float offset) {
        SetTargetOffset(offset);
        MoveHorizontal(true);
    };
    // Brings her to offset 0, the middle of the road, by the time she reaches the seat.
    seating = engine::Tweens::Value(this, _offset, 0, timeToSeat, setOffset).DieWith(swing);
    seating.OnComplete([this] { SitDown(); });
}

// The riders go under the moving part and the part under the carrier, so the swing travels with
// her and its roll tilts them all.
void DressController::SitDown() {
    engine::Object& movingPart = *currentSwing->swingParent;
    for (const auto& rider : {player, tracker, tracker2}) rider->SetParent(&movingPart);
    movingPart.SetParent(&Owner());
    _getInput = true;
    isOnSwingControl = true;
}

void DressController::SteerSwing() {
    engine::Object& movingPart = *currentSwing->swingParent;
    const engine::Vec3 angles = movingPart.LocalAngles();
    // Only the roll follows the steering: an offset of 0.5 with a maxSwingAngle of 30 asks for 15
    // degrees. The Lerp below lets the swing lag behind it.
    const engine::Quat wanted = engine::Euler(angles.x, angles.y, _offset * maxSwingAngle);
    movingPart.SetLocalRotation(engine::Lerp(movingPart.LocalRotation(), wanted, engine::Time::Delta() * swingLerp));
}

void DressController::StopSwing() {
    if (!currentSwing) return;
    // The ride may stop before she is seated. Without this, SitDown could still run later and use
    // currentSwing after it is cleared.
    seating.Kill();
    _getInput = true;
    isOnSwingControl = false;
    SetSpeedMultiplier(_speedMultiplier - kSwingSpeedGain);

    for (const auto& rider : {player, tracker, tracker2}) rider->SetParent(&Owner());
    // Takes back the height gained or lost on the swing: a seat that was at 1.0 and is now at 1.4
    // moves her down by 0.4. It needs currentSwing, so it comes before the reset below.
    player->Translate(engine::kUp * (swingStartHeight - currentSwing->girlSitTransform->Position().y));
    // Steering goes on from where she left the swing, not from the offset that was rolling it.
    SetShownOffset(player->LocalPosition().x);
    // The trackers were tilted and lifted along with the swing, so they are levelled again under
    // the carrier.
    for (const auto& point : {tracker, tracker2}) {
        point->SetLocalAngles({});
        point->SetLocalY(0);
    }
    currentSwing->swingParent->Hide();
    currentSwing = nullptr;
}

void DressController::Slide() {
    SplineControllerBase::Slide();
    LoseGrip();
}

void DressController::DontSlide() {
    SplineControllerBase::DontSlide();
    RestoreGrip();
    // Goes back to the level's dress speed, whatever multiplier was in force during the slide.
    SetSpeedMultiplier(dressSpeedMultiplier);
}

}  // namespace RazivaRevorevu::Scripts::Player
