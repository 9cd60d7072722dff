/*
 * Adapts the shared stack line to cakes and to rings: how a piece is made, how it merges at the
 * end, and what is paid out and saved. New pieces come from a store of spares filled in
 * `AddStartPiece`, get their look and only then join the line. The merge steps leave behind what
 * `CompleteStack` reads, such as `topCake`.
 */
#include "modes/stack/cake_and_ring_controllers.h"

#include "engine/describe/fields.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/cake_props.h"
#include "modes/stack/ring_manager.h"

namespace RazivaRevorevu::Scripts::Player {

namespace {

constexpr float kTierMoveTime = 0.35f;
constexpr float kBrakeTime = 0.25f;

// The cast is unchecked, so `Manager` must be the class that the line really holds. The records
// keep the order of the pieces.
template <class Manager>
auto DataOf(const StackController::Pieces& pieces) {
    std::vector<decltype(Manager().GetData())> records;
    for (const auto& piece : pieces) records.push_back(static_cast<Manager&>(*piece).GetData());
    return records;
}

}  // namespace

void CakeController::Describe(engine::Fields<CakeController>& fields) {
    fields.Base<StackController>();
    ENGINE_FIELDS(fields, cakeManagerPrefab, deltaMultiplier, maxRigDelta);
}

void CakeController::SetCamera() {
    GameManager::Instance().Cameras().SetCakeCameraTargets(tracker);
}

void CakeController::AddStartPiece() {
    // A production line's cakes are made as it starts, after this.
    constexpr std::size_t kCakesFromALine = 8;
    std::size_t lines = 0;
    for (const auto& stage : _currentStages) {
        // Hidden lines count too, as they may be shown later; two lines ask for 16 cakes.
        stage->Owner().ForEachBelow<CakeProductionLine>(engine::Hidden::Include, [&lines](auto&) { ++lines; });
    }
    MakeSparePieces<CakeStackItem>(spareCakes, cakeManagerPrefab, lines * kCakesFromALine);
    AddCake(GetStartCakeData());
}

void CakeController::AddCake(const CakeData& look) {
    CakeManager& cake = spareCakes.Take(cakeManagerPrefab, NewPiecePlace());
    cake.OpenCakeItem(look);
    AddStack(cake);
}

void CakeController::AfterLayout() {
    // The lean follows how far the line still has to move sideways and fades as it catches up. A
    // gap of 0.5 with a multiplier of 0.4 gives 0.2, or 0.15 if `maxRigDelta` is 0.15.
    const float lean = engine::Clamp((_offset - _currentOffset) * deltaMultiplier, -maxRigDelta, maxRigDelta);
    for (const auto& piece : stacks) static_cast<CakeManager&>(*piece).Lean(lean);
}

void CakeController::Merge(StackPiece& piece) {
    engine::Tweens::LocalMove(piece.Owner(), engine::kUp * CakeManager::kTierHeight, kTierMoveTime);
    engine::Tweens::Scale(piece.Owner(), CakeManager::kTierScale, kTierMoveTime);
    // Only the first merged cake is kept; later merges leave it in place.
    if (!topCake) topCake = static_cast<CakeManager&>(piece);
}

void CakeController::CompleteStack() {
    CakeStacksCompletedRoad.Raise(MergedPrices(engine::Hidden::Skip));
    // Without a merge there is no top cake, and no polish is shown.
    if (topCake) topCake->topPolish->Show();
    SaveCakes();
}

void CakeController::SaveCakes() const {
    CakeSaveData::SaveCollectedCakes(DataOf<CakeManager>(collectedCakeStates));
}

void RingController::Describe(engine::Fields<RingController>& fields) {
    fields.Base<StackController>();
    ENGINE_FIELDS(fields, ringManagerPrefab, cakeBrakeMultiplier);
}

void RingController::SetCamera() {
    GameManager::Instance().Cameras().SetRingCameraTargets(tracker);
}

void RingController::AddStartPiece() {
    MakeSparePieces<RingStackItem>(spareRings, ringManagerPrefab);
    AddRing(GetStartCakeData());
}

void RingController::AddRing(const RingData& look) {
    RingManager& ring = spareRings.Take(ringManagerPrefab, NewPiecePlace());
    ring.OpenRingItem(look);
    AddStack(ring);
}

void RingController::OnItemUpgraded(StackPiece& piece) {
    StackController::OnItemUpgraded(piece);
    // A second machine within the braking time starts the wait afresh; otherwise the first routine
    // would restore the speed too early.
    breakCoroutine.Stop();
    breakCoroutine = StartRoutine(Brake());
}

engine::Routine RingController::Brake() {
    SetSpeedMultiplier(cakeBrakeMultiplier);
    co_await engine::Seconds(kBrakeTime);
    SetSpeedMultiplier(cakeSpeedMultiplier);
}

void RingController::RingStackFinish(StackPiece& merged) {
    // A merged ring vanishes and the front ring's diamond is scaled in its stead, once for each
    // ring merged.
    merged.Hide();
    static_cast<RingManager&>(*stacks.front()).ScaleDiamond();
}

void RingController::CompleteStack() {
    RingStacksCompletedRoad.Raise(MergedPrices(engine::Hidden::Include));  // the merged rings are hidden
    SaveRings();
}

void RingController::SaveRings() const {
    RingSaveData::SaveCollectedRings(DataOf<RingManager>(collectedCakeStates));
}

}  // namespace RazivaRevorevu::Scripts::Player
