#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "idle/walk/stack_pool.h"

/// One flying stack of money.
struct SplineStack {
    void UpdateStack(engine::Vec3 position, double newPercent);

    engine::Ref<engine::Object> stack;
    double percent = 0;
};

/// A stream of money stacks that circles along a short path from the walker to what she is paying for.
class MoneySpline : public engine::Component {
public:
    static void Describe(engine::Fields<MoneySpline>& fields);

    void StartMoneyEffect();
    /// The stacks in flight still reach the target.
    void StopMoneyEffect();
    void UpdateTarget(engine::Transform& target) { lookTarget = target; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    engine::Routine ReleaseStacks();
    engine::Object& GetMoneyStack() { return _unUsedStacks.Take(MoneyPrefab, Owner()); }
    float GetWaitTime() const;
    engine::Vec3 GetStartPosition() const;
    float GetStackDeltaMove() const;
    void MoveStacks();
    void OnStackMoveCompleted(SplineStack& flying);

    engine::Template<engine::Object> MoneyPrefab;
    int MoneyStackCount = 5;
    float StackPercentOffset = 0.2f;  ///< The spacing of stacks, as a part of the path.
    float StackSpeed = 8;

    bool _isEffectActive = false;
    engine::Ref<engine::Spline> _spline;
    engine::Ref<engine::Transform> lookTarget;
    std::vector<SplineStack> _stacks;
    StackPool _unUsedStacks;
};
