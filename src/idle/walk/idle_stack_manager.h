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
    void UseStack();
    void ResetStacks();

    int PerStackBalance = 1;  ///< Positive.

private:
    engine::Object& GetMoneyStack() { return _unUsedStacks.Take(MoneyStackPrefab, *MoneyStackParent); }

    engine::Template<engine::Object> MoneyStackPrefab;
    engine::Ref<engine::Transform> MoneyStackParent;
    int MaxYCount = 10;
    float PerStackScale = 0.2f;  ///< The spacing of stacks, upward and forward.
    int maxStackCount = 100;     ///< A larger balance shows no more.

    std::vector<engine::Ref<engine::Object>> stacks;
    StackPool _unUsedStacks;
};

}  // namespace RazivaRevorevu::Scripts::Player
