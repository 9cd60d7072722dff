/*
 * Sends money stacks along a spline one after another and keeps them circling until the effect is
 * stopped. A routine releases them at timed intervals into a list that the after-frame step moves
 * on, while the path's last point follows the target. Once the effect has stopped, a stack that
 * reaches the end goes back to the pool instead of starting over.
 */
#include "idle/walk/money_spline.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"

void SplineStack::UpdateStack(engine::Vec3 position, double newPercent) {
    stack->SetPosition(position);
    percent = newPercent;
}

void MoneySpline::Describe(engine::Fields<MoneySpline>& fields) {
    ENGINE_FIELDS(fields, MoneyPrefab, MoneyStackCount, StackPercentOffset, StackSpeed);
}

void MoneySpline::OnCreate() {
    _spline = Owner().GetBelow<engine::Spline>();
}

void MoneySpline::StartMoneyEffect() {
    if (!std::exchange(_isEffectActive, true)) StartRoutine(ReleaseStacks());
}

void MoneySpline::StopMoneyEffect() {
    if (std::exchange(_isEffectActive, false)) StopAllRoutines();
}

engine::Routine MoneySpline::ReleaseStacks() {
    for (int i = 0; i < MoneyStackCount; ++i) {
        _stacks.push_back({.stack = GetMoneyStack()});
        _stacks.back().UpdateStack(GetStartPosition(), 0);
        co_await engine::Seconds(GetWaitTime());
    }
}

// With the default 0.2 and 8, a path 10 long gives 10 * 0.2 / 8 = 0.25 seconds, in which a stack
// covers a fifth of the path.
float MoneySpline::GetWaitTime() const {
    return _spline->Length() * StackPercentOffset / StackSpeed;
}

engine::Vec3 MoneySpline::GetStartPosition() const {
    return _spline->Point(0);
}

float MoneySpline::GetStackDeltaMove() const {
    return engine::Time::Delta() * StackSpeed;
}

void MoneySpline::OnAfterFrame() {
    if (_stacks.empty()) return;
    MoveStacks();
    if (!lookTarget) return;
    _spline->SetPoint(_spline->PointCount() - 1, lookTarget->Position());
    Owner().SetForward(engine::Flat(lookTarget->Position() - Owner().Position()));
}

void MoneySpline::MoveStacks() {
    for (SplineStack& flying : _stacks) {
        const double percent = _spline->Travel(flying.percent, GetStackDeltaMove());
        flying.UpdateStack(_spline->PositionAt(percent), percent);
        if (percent >= 1) OnStackMoveCompleted(flying);
    }
    // Finished stacks are erased only after the loop, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(_stacks, [](const SplineStack& flying) { return !flying.stack; });
}

void MoneySpline::OnStackMoveCompleted(SplineStack& flying) {
    flying.percent = 0;
    // The emptied reference marks the entry for MoveStacks to erase.
    if (!_isEffectActive) _unUsedStacks.Return(*std::exchange(flying.stack, nullptr));
}
