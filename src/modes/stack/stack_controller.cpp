#include "modes/stack/stack_controller.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera_rig.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/stage/stage_base.h"
#include "modes/stack/cake_props.h"
#include "modes/stack/stack_items.h"
#include "modes/stack/stack_piece.h"
#include "modes/stack/upgraders.h"

namespace RazivaRevorevu::Scripts::Player {

using engine::Vec3;

namespace {

/// Beyond this offset to the right, the line's worth stands beside the left hand at the road's end, as the picture ends
/// sooner on the right.
constexpr float kPopSwapOffset = 1.5f;
/// Beyond this offset to the right, what is earned pops beside the left hand: it pops well out from the hands.
constexpr float kEarnedSwapOffset = 0.8f;
/// Half a machine's depth along the road, its mat's left out: once its near side reaches the camera's clearing, the
/// pieces ahead of that are through it and it goes whole, as a gantry half faded among the pieces would hang before the
/// camera as a ghost, shadow and all.
constexpr float kMachineHalfDepth = 0.4f;
/// At the road's end the line's worth steps this far aside, out of the way of the bills that fly from the hands to the
/// money counter, and rises this far, clear of the wrist on its side.
constexpr float kTagAside = 1.4f;
constexpr float kTagRise = 0.6f;
/// How long the finished piece stands on show.
constexpr float kShowTime = 1.5f;
/// A push back ends inside the obstacle. It lasts a physics step longer, so that coming back is no new hit.
constexpr float kSettleTime = 0.025f;

void ShowAmount(engine::WorldText& label, int amount) {
    label.SetText(fmt::format("{} ", amount));
}

}  // namespace

void StackController::Describe(engine::Fields<StackController>& fields) {
    fields.Base<SplineControllerBase>();
    ENGINE_FIELDS(fields, hand, stackParent, stackCollider, disableParticle, tagText, earnedText, earnedAnim);
    ENGINE_FIELDS(fields, cakeSpeedMultiplier, stackSize, stackOffset, colliderOffset, lerpCurve, maxCurve);
    ENGINE_FIELDS(fields, scaleRatio, duration, delay, easy, hitBackDistance, hitBackTime, hitEasy);
}

// Setting out.

void StackController::CloseControllerVisual() {
    hand->Hide();
}

void StackController::SetStages(const Stages& stages) {
    SplineControllerBase::SetStages(stages);
    machinesAhead.clear();
    holesAhead.clear();
    loosePieces.clear();
    const int obstacle = engine::Scene::LayerNamed("Obstacle");
    for (const auto& stage : stages) {
        for (const auto& piece : stage->Owner().AllBelow<StackPiece>()) {
            lastCakeOnLevelZPlane = std::max(lastCakeOnLevelZPlane, piece->Owner().Position().z);
            loosePieces.emplace_back(piece);
        }
        const auto add = [this](engine::Component& machine) { machinesAhead.emplace_back(&machine.Owner()); };
        stage->Owner().ForEachBelow<CakeUpgrader>(engine::Hidden::Skip, add);
        stage->Owner().ForEachBelow<RingUpgrader>(engine::Hidden::Skip, add);
        // A belt of cakes lies across the road, too low for the camera to clear: it goes as a machine does.
        stage->Owner().ForEachBelow<CakeProductionLine>(engine::Hidden::Skip, [this](CakeProductionLine& line) {
            machinesAhead.emplace_back(line.Owner().Parent());
        });
        // An obstacle faded by the camera would still throw its shadow on the line.
        const auto sort = [this, obstacle](engine::BoxCollider& box) {
            if (box.Owner().Tag() == StackPiece::kHoleTag) holesAhead.emplace_back(&box);
            if (box.Owner().Layer() == obstacle) machinesAhead.emplace_back(&box.Owner());
        };
        stage->Owner().ForEachBelow<engine::BoxCollider>(engine::Hidden::Skip, sort);
    }
}

void StackController::PutAwayPassedMachines() {
    const std::optional<float> clearing = engine::ClearingReach();
    if (!clearing) return;
    const float reach = *clearing;
    std::erase_if(machinesAhead, [reach](const engine::Ref<engine::Object>& machine) {
        if (!machine) return true;
        if (machine->Position().z - kMachineHalfDepth > reach) return false;
        // Its mat and its fire lie too low for the camera to clear, and a push back must not bring it back into the
        // picture. Its trigger stays, for the pieces still to come; an obstacle's, for a push back.
        machine->ForEachBelow<engine::Renderer>(engine::Hidden::Include,
                                                [](engine::Renderer& part) { part.SetEnabled(false); });
        machine->ForEachBelow<engine::ParticleSystem>(engine::Hidden::Include, [](engine::ParticleSystem& fire) {
            fire.Stop();
            fire.Clear();
        });
        return true;
    });
    PutAwayPassedHoles();
    PutAwayMissedPieces();
}

void StackController::PutAwayMissedPieces() {
    // A piece that the line has gone by, behind the near side of the hands' piece, lies on beside the hands and would
    // pass through a sleeve, too close for the camera to clear, since pieces never fade. It goes, and is picked up no
    // more, as a passed hole swallows no more.
    const float rear = stackParent->Position().z + stackSize / 2;
    std::erase_if(loosePieces, [this, rear](const engine::Ref<StackPiece>& piece) {
        if (!piece) return true;
        if (std::ranges::find(stacks, piece) != stacks.end()) return true;
        if (piece->Owner().Position().z + stackSize / 2 > rear) return false;
        // The item that it lies in goes with it, its mark on the road too.
        const auto* item = piece->Owner().FindAbove<Collectible::PieceItem>();
        (item ? item->Owner() : piece->Owner()).SetActive(false);
        return true;
    });
}

void StackController::PutAwayPassedHoles() {
    // Once a hole's mouth lies behind the near side of the hands' piece, the line is past it: its rim, lying too low
    // for the camera to clear, would fill the picture under the hands. It goes, and swallows nothing more, so that what
    // is drawn and what acts agree even through a push back.
    const float rear = stackParent->Position().z + stackSize / 2;
    std::erase_if(holesAhead, [rear](const engine::Ref<engine::BoxCollider>& mouth) {
        if (!mouth) return true;
        if (mouth->WorldBounds().Max().z > rear) return false;
        mouth->Owner().ForEachBelow<engine::Renderer>(engine::Hidden::Include,
                                                      [](engine::Renderer& part) { part.SetEnabled(false); });
        mouth->SetEnabled(false);
        return true;
    });
}

void StackController::OnInit() {
    SetSpeedMultiplier(cakeSpeedMultiplier);
    engine::Object& tag = *tagText->Owner().Parent();
    if (!tagHome) tagHome = tag.LocalPosition();
    tag.SetLocalPosition(*tagHome);
    collectedCakeStates.clear();
    AddStartPiece();
    stackCollider->Show();
    earnedText->Hide();
}

// The line.

engine::Placement StackController::NewPiecePlace() const {
    const engine::Object& last = stacks.empty() ? *stackParent : stacks.back()->Owner();
    return {.parent = _currentStages.front()->Owner().Parent(),
            .position = last.Position() + engine::kForward * (stackSize + stackOffset),
            .rotation = engine::Euler({})};
}

void StackController::AddStack(StackPiece& piece) {
    stacks.emplace_back(piece);
    piece.ItemUpgraded.Subscribe(this, &StackController::OnItemUpgraded);
    piece.ItemDropHole.Subscribe(this, &StackController::OnItemDropHole);
    UpdateEarnedText(piece.CurrentPrice());
    UpdateTag();
    if (stacks.size() > 1) StartRoutine(StartStackFX());
}

void StackController::OnFrame() {
    if (!IsMoving()) return;
    PutAwayPassedMachines();
    if (!isOnObstacleMode && Move()) return;
    UpdateOffset(1);
    MoveHorizontal(false);

    hand->SetLocalPosition({player->LocalPosition().x, hand->LocalPosition().y, player->LocalPosition().z});
    LayOutLine();
    AfterLayout();
    FitStackCollider();
    CheckStackFinish();
}

void StackController::LayOutLine() {
    Vec3 slot = stackParent->Position() + engine::kForward * stackSize;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        engine::Object& piece = stacks[i]->Owner();
        const float follow = lerpCurve.Evaluate(static_cast<float>(i) / static_cast<float>(stacks.size())) * maxCurve;
        const float x = i == 0 ? slot.x : engine::Lerp(piece.Position().x, slot.x, follow * engine::Time::Delta());
        piece.SetPosition({x, slot.y, slot.z});
        slot.z += stackSize + stackOffset;
    }
}

void StackController::FitStackCollider() {
    if (stacks.empty()) return;
    const auto count = static_cast<float>(stacks.size());
    Vec3 sum{};
    for (const auto& piece : stacks) sum += piece->Owner().Position();
    stackCollider->Owner().SetPosition(sum / count);

    Vec3 size = stackCollider->Size();
    size.z = colliderOffset + stackSize * count + stackOffset * (count - 1);
    stackCollider->SetSize(size);
}

void StackController::OnItemUpgraded(StackPiece& piece) {
    UpdateTag();
    UpdateEarnedText(piece.CurrentPrice());
    StartTween(piece);
}

// Losing pieces.

void StackController::HitObstacle() {
    // Once the road is finished, by failing or by reaching its end, the line is done with: an obstacle then neither
    // pushes the character back nor fails the level a second time.
    if (isOnObstacleMode || _isRoadFinished) return;
    if (stacks.size() > 1) {
        StackPiece& front = *stacks.back();
        stacks.pop_back();
        front.OnHitObstacle();
        VibrationManager::StartHaptic(HapticType::Failure);
        UpdateEarnedText(-front.CurrentPrice());
    }
    UpdateTag();
    CheckIfAnyLeft();
    if (isActive) PushBack();
}

void StackController::PushBack() {
    isOnObstacleMode = true;
    engine::Tweens::MoveZ(player, player->Position().z - player->Forward().z * hitBackDistance, hitBackTime)
        .SetEase(hitEasy)
        .SetLoops(2, engine::LoopType::Yoyo)
        .DieWith(this)
        .OnComplete([this] {
            engine::Tweens::Delay(this, kSettleTime, [this] { isOnObstacleMode = false; }).SetUnscaled(false);
        });
}

void StackController::OnItemDropHole(StackPiece& piece) {
    if (std::erase(stacks, engine::Ref<StackPiece>(piece)) > 0) UpdateEarnedText(-piece.CurrentPrice());
    UpdateTag();
    CheckIfAnyLeft();
}

void StackController::CheckIfAnyLeft() {
    // A finished road has already ended the level; the hands are empty after a success too, once the cake is handed
    // over.
    if (!stacks.empty() || _isRoadFinished || player->Position().z < lastCakeOnLevelZPlane) return;
    isActive = false;
    _isRoadFinished = true;
    PlayerFinished(false);
}

// The end of the road.

void StackController::CheckStackFinish() {
    if (stacks.size() < 2) return;
    if (stackCollider->WorldBounds().Max().z < _currentStages.back()->RoadSpline().PositionAt(1).z) return;

    StackPiece& front = *stacks.back();
    stacks.pop_back();
    front.StopPulse();  // a pulse still running would undo the tier's scale when it ends
    front.Owner().SetParent(&stacks.back()->Owner());
    Merge(front);
    collectedCakeStates.emplace_back(front);
    VibrationManager::StartHaptic(HapticType::SoftImpact);
}

std::vector<int> StackController::MergedPrices(engine::Hidden merged) const {
    std::vector<int> prices;
    if (stacks.empty()) return prices;
    for (const auto& piece : stacks.front()->Owner().AllBelow<StackPiece>(merged)) {
        prices.push_back(piece->CurrentPrice());
    }
    return prices;
}

void StackController::Fire_OnReachedSplineEnd() {
    StartRoutine(WaitForFinish());
}

engine::Routine StackController::WaitForFinish() {
    if (stacks.size() == 1) collectedCakeStates.insert(collectedCakeStates.begin(), stacks.front());
    // To the left, as the bills fly up to the right; to the right while the line is far to the left. Empty hands
    // bring no bills, so their "0" stays where it was carried, whole, at their wrists wherever the line is.
    const float aside = player->LocalPosition().x < -kPopSwapOffset ? kTagAside : -kTagAside;
    tagText->Owner().Parent()->SetLocalPosition(*tagHome + (stacks.empty() ? Vec3(0) : Vec3(aside, kTagRise, 0)));
    CompleteStack();
    co_await engine::Seconds(kShowTime);

    disableParticle->Owner().SetPosition(hand->Position());
    disableParticle->Play();
    hand->Hide();
    for (const auto& piece : std::exchange(stacks, {})) piece->Owner().Destroy();
    SplineControllerBase::Fire_OnReachedSplineEnd();
}

// Feedback.

engine::Routine StackController::StartStackFX() {
    for (std::size_t i = stacks.size(); i-- > 0;) {
        if (i >= stacks.size()) break;  // The line may have shrunk during the wait.
        StackPiece& piece = *stacks.at(i);
        if (piece.IsOnTween()) break;
        StartTween(piece);
        co_await engine::Seconds(delay);
    }
}

void StackController::StartTween(StackPiece& piece) const {
    piece.Pulse(scaleRatio, duration, easy);
}

void StackController::UpdateTag() {
    int total = 0;
    for (const auto& piece : stacks) total += piece->CurrentPrice();
    ShowAmount(*tagText, total);
}

void StackController::UpdateEarnedText(int amount) {
    engine::Object& side = *earnedText->Owner().Parent();
    const float away = std::abs(side.LocalPosition().x);
    side.SetLocalX(player->LocalPosition().x > kEarnedSwapOffset ? -away : away);
    ShowAmount(*earnedText, amount);
    earnedAnim->Play("TextAnim");
}

}  // namespace RazivaRevorevu::Scripts::Player
