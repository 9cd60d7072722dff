#include "idle/walk/idle_stack_manager.h"

#include "engine/describe/fields.h"

namespace RazivaRevorevu::Scripts::Player {

void IdleStackManager::Describe(engine::Fields<IdleStackManager>& fields) {
    ENGINE_FIELDS(fields, MoneyStackPrefab, MoneyStackParent, MaxYCount, PerStackScale, maxStackCount);
}

void IdleStackManager::GenerateMoneyStack(int currency) {
    ResetStacks();
    const engine::Transform& base = *MoneyStackParent;
    const int count = std::min((currency - 1) / PerStackBalance, maxStackCount);
    for (int i = 0; i < count; ++i) {
        const auto [column, row] = std::div(i, std::max(MaxYCount, 1));
        engine::Object& stack = GetMoneyStack();
        stack.SetPosition(base.Position() + base.Rotation() * engine::Vec3(0, row, column) * PerStackScale);
        stacks.emplace_back(stack);
    }
}

void IdleStackManager::UseStack() {
    if (stacks.empty()) return;
    _unUsedStacks.Return(*stacks.back());
    stacks.pop_back();
}

void IdleStackManager::ResetStacks() {
    while (!stacks.empty()) UseStack();
}

}  // namespace RazivaRevorevu::Scripts::Player
