#include "idle/walk/idle_stack_manager.h"

#include "engine/describe/fields.h"

namespace RazivaRevorevu::Scripts::Player {

void IdleStackManager::Describe(engine::Fields<IdleStackManager>& fields) {
    ENGINE_FIELDS(fields, MoneyStackPrefab, MoneyStackParent, MaxYCount, PerStackScale, maxStackCount);
}

void IdleStackManager::GenerateMoneyStack(int currency) {
    ResetStacks();
    stackCount = currency > 0 ? (currency - 1) / PerStackBalance : 0;

    const engine::Transform& base = *MoneyStackParent;
    for (int i = 0; i < std::min(stackCount, maxStackCount); ++i) {
        const auto [column, row] = std::div(i, std::max(MaxYCount, 1));
        engine::Object& stack = GetMoneyStack();
        stack.SetPosition(base.Position() + base.Rotation() * engine::Vec3(0, row, column) * PerStackScale);
        stacks.emplace_back(stack);
    }
}

void IdleStackManager::UseStack() {
    if (stackCount == 0) return;
    --stackCount;
    if (std::ssize(stacks) <= stackCount) return;
    _unUsedStacks.Return(*stacks.back());
    stacks.pop_back();
}

void IdleStackManager::ResetStacks() {
    for (const engine::Ref<engine::Object>& stack : stacks) _unUsedStacks.Return(*stack);
    stacks.clear();
    stackCount = 0;
}

}  // namespace RazivaRevorevu::Scripts::Player
