#include "idle/walk/idle_stack_manager.h"

#include <cmath>

#include "engine/describe/fields.h"

namespace RazivaRevorevu::Scripts::Player {

void IdleStackManager::Describe(engine::Fields<IdleStackManager>& fields) {
    ENGINE_FIELDS(fields, MoneyStackPrefab, MoneyStackParent, MaxYCount, PerStackScale, maxStackCount, MaxXCount,
                  PerStackWidth, MaxZCount);
}

void IdleStackManager::GenerateMoneyStack(int currency) {
    ResetStacks();
    stackCount = currency > 0 ? (currency - 1) / PerStackBalance : 0;

    const int shown = std::min(stackCount, maxStackCount);
    const Packing packing = PackingFor(shown);
    const engine::Transform& base = *MoneyStackParent;
    for (int i = 0; i < shown; ++i) {
        const auto [column, row] = std::div(i, packing.rows);
        // Columns stand side by side, in the middle first and then out to either side in turn, before the next ones
        // follow further back.
        const auto [depth, slot] = std::div(column, packing.columns);
        const int side = slot % 2 == 1 ? -(slot + 1) / 2 : slot / 2;
        const float across = static_cast<float>(side) + (packing.columns % 2 == 0 ? 0.5f : 0.0f);
        const engine::Vec3 place(across * PerStackWidth * packing.scale,
                                 static_cast<float>(row) * PerStackScale * packing.scale,
                                 static_cast<float>(depth) * PerStackScale * packing.scale);
        engine::Object& stack = GetMoneyStack();
        stack.SetPosition(base.Position() + base.Rotation() * place);
        stack.SetLocalScale(engine::Vec3(packing.scale));
        stacks.emplace_back(stack);
    }
}

IdleStackManager::Packing IdleStackManager::PackingFor(int count) const {
    const int columns = std::max(MaxXCount, 1);
    const int rows = std::max(MaxYCount, 1);
    const int block = columns * rows * MaxZCount;
    if (MaxZCount <= 0 || count <= block) return {columns, rows, 1};
    // Smaller notes, more of them to a column and a row, so that the pile keeps to the block of full-sized ones.
    for (float scale = std::cbrt(static_cast<float>(block) / static_cast<float>(count));; scale *= 0.97f) {
        const int across = std::max(static_cast<int>(static_cast<float>(columns) / scale), columns);
        const int up = std::max(static_cast<int>(static_cast<float>(rows) / scale), rows);
        const int deep = (count + across * up - 1) / (across * up);
        // Measured to the back of the last row, half a spacing behind its middle.
        if ((static_cast<float>(deep) - 0.5f) * scale <= static_cast<float>(MaxZCount) - 0.5f + 1e-4f) {
            return {across, up, scale};
        }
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
