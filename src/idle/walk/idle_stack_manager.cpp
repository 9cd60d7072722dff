#include "idle/walk/idle_stack_manager.h"

#include "engine/describe/fields.h"

namespace RazivaRevorevu::Scripts::Player {

void IdleStackManager::Describe(engine::Fields<IdleStackManager>& fields) {
    ENGINE_FIELDS(fields, MoneyStackPrefab, MoneyStackParent, MaxYCount, PerStackScale, maxStackCount, MaxXCount,
                  PerStackWidth);
}

void IdleStackManager::GenerateMoneyStack(int currency) {
    ResetStacks();
    stackCount = currency > 0 ? (currency - 1) / PerStackBalance : 0;

    const engine::Transform& base = *MoneyStackParent;
    for (int i = 0; i < std::min(stackCount, maxStackCount); ++i) {
        const auto [column, row] = std::div(i, std::max(MaxYCount, 1));
        // Columns stand side by side, in the middle first and then out to either side in turn, before the next ones
        // follow further back.
        const auto [depth, slot] = std::div(column, std::max(MaxXCount, 1));
        const int side = slot % 2 == 1 ? -(slot + 1) / 2 : slot / 2;
        const engine::Vec3 place(static_cast<float>(side) * PerStackWidth, static_cast<float>(row) * PerStackScale,
                                 static_cast<float>(depth) * PerStackScale);
        engine::Object& stack = GetMoneyStack();
        stack.SetPosition(base.Position() + base.Rotation() * place);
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
