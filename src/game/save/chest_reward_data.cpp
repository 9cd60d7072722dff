/*
 * Unlocks the chest rewards in enum order, one stored flag each.
 */
#include "game/save/chest_reward_data.h"

#include "engine/storage/preferences.h"

ChestRewardData::RewardTypes ChestRewardData::GetTargetReward() {
    for (RewardTypes type : engine::EnumValues<RewardTypes>()) {
        // Once Plants is stored as 1, Light is next.
        if (!IsRewardCompleted(type)) return type;
    }
    return RewardTypes::Money;
}

bool ChestRewardData::IsRewardCompleted(RewardTypes type) {
    return engine::Preferences::GetInt(engine::NameOf(type)) == 1;
}

void ChestRewardData::IncreaseReward() {
    const RewardTypes target = GetTargetReward();
    if (target == RewardTypes::Money) return;
    engine::Preferences::SetInt(engine::NameOf(target), 1);
    // Raised after the flag is stored, so a listener asking for the target gets the following
    // reward.
    RewardedUnlock->Raise(target);
}
