#pragma once

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/describe/enum.h"

/// The rewards of the key-chest room: two decorations, unlocked in turn, and money for ever after.
class ChestRewardData {
public:
    ENGINE_MEMBER_ENUM(RewardTypes, Plants, Light, Money);

    static constexpr int MoneyReward = 10000;
    static inline engine::RunStatic<engine::Event<RewardTypes>> RewardedUnlock;

    static RewardTypes GetTargetReward();
    static bool IsRewardCompleted(RewardTypes type);
    static void IncreaseReward();
};
