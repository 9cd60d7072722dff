#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "idle/walk/stack_pool.h"

namespace RazivaRevorevu::Scripts::Player {

/// Shows the walker's money as a pile on her back, which loses a stack with each payment.
class IdleStackManager : public engine::Component {
public:
    static void Describe(engine::Fields<IdleStackManager>& fields);

    /// One stack fewer than the payments that the money covers.
    void GenerateMoneyStack(int currency);
    /// Takes one stack away: one that is shown once no more than the shown ones are left.
    void UseStack();
    void ResetStacks();

    /// The stacks that the pile stands for, which may be more than it shows.
    int StackCount() const { return stackCount; }

    int PerStackBalance = 1;  ///< Positive.

private:
    struct Packing {
        int columns;  ///< Side by side.
        int rows;     ///< One above the other.
        float scale;  ///< Of the notes and their spacing.
    };
    /// How a pile of this many stacks stands.
    Packing PackingFor(int count) const;

    engine::Object& GetMoneyStack() { return _unUsedStacks.Take(MoneyStackPrefab, *MoneyStackParent); }

    engine::Template<engine::Object> MoneyStackPrefab;
    engine::Ref<engine::Transform> MoneyStackParent;
    int MaxYCount = 10;          ///< Stacks to a column.
    float PerStackScale = 0.2f;  ///< The spacing of stacks, upward and forward.
    /// The most stacks shown. A larger pile shows this many until the payments have brought it down to them.
    int maxStackCount = 600;
    int MaxXCount = 1;           ///< Columns side by side before the next ones stand further back.
    float PerStackWidth = 0.6f;  ///< The spacing of columns that stand side by side.
    /// Rows of columns one behind the other at most; a larger pile packs smaller notes into that block. None if 0.
    int MaxZCount = 0;

    int stackCount = 0;
    std::vector<engine::Ref<engine::Object>> stacks;
    StackPool _unUsedStacks;
};

}  // namespace RazivaRevorevu::Scripts::Player
