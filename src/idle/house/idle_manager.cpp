/*
 * Picks the stored house, shows it alone and passes the steps of a visit on to it and to the other
 * areas of the platform. InitIdleManager has to run before StartIdleUpgrade, as it makes the house
 * collect its rooms. When money runs out, one room is offered for an advertisement, and when a
 * house is complete, the stored index moves on for a later visit.
 */
#include "idle/house/idle_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "game/analytics/quenfel_adapter.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "game/runner/player/player_manager.h"
#include "game/save/chest_reward_data.h"
#include "game/save/level_save_data.h"
#include "idle/ad_items/idle_upgrade_with_ad.h"
#include "idle/extras/idle_cake_area.h"
#include "idle/extras/idle_car_area.h"
#include "idle/house/idle_house.h"
#include "idle/house/idle_save_data.h"

void IdleManager::Describe(engine::Fields<IdleManager>& fields) {
    ENGINE_FIELDS(fields, Houses, idlePlayer, cakeArea, carArea, exitDoor, exitParticle, plantReward, lightReward);
}

void IdleManager::OnCreate() {
    for (const auto& house : Houses) {
        house->HouseUpgradeCompleted.Subscribe(this, &IdleManager::OnHouseUpgradeCompleted);
        house->Hide();
    }
    // Hidden items are gathered too, since they may be shown after this point.
    rewardedItems = Owner().AllBelow<Game::Idle::IdleUpgradeWithAd>(engine::Hidden::Include);
    // A stored index beyond the list falls back to the last house: 7 with five houses gives 4. At
    // least one house is needed, as at() throws on an empty list.
    activeHouse = Houses.at(std::min<std::size_t>(IdleSaveData::GetActiveHouseIndex(), Houses.size() - 1));
    activeHouse->Show();

    ShowChestRewards();
    // The reward's type is ignored, because both displays are read afresh from the stored state.
    ChestRewardData::RewardedUnlock->Subscribe(this, [this](ChestRewardData::RewardTypes) { ShowChestRewards(); });
}

void IdleManager::ShowChestRewards() {
    plantReward->SetActive(ChestRewardData::IsRewardCompleted(ChestRewardData::RewardTypes::Plants));
    lightReward->SetActive(ChestRewardData::IsRewardCompleted(ChestRewardData::RewardTypes::Light));
}

void IdleManager::InitIdleManager() {
    activeHouse->InitHouse();
    if (exitDoor) exitDoor->Show();
    AlignExitParticle(exitParticle.Get(), Owner());
}

void IdleManager::StartIdlePlayer(engine::Vec3 idleForward) {
    idlePlayer->Show();
    idlePlayer->LoadCollectibles();
    idlePlayer->StartIdleControl(idleForward);
}

void IdleManager::StartIdleUpgrade() {
    activeHouse->OpenHouse();
    for (const auto& item : rewardedItems) item->EnableRewardedItem();
}

void IdleManager::UpdateCakeArea() {
    if (cakeArea && cakeArea->Owner().IsActive()) cakeArea->UpdateCakeArea();
}

void IdleManager::UpdateCarArea() {
    for (const auto& display : carArea) display->UpdateCarArea();
}

void IdleManager::OnUserMoneyFinished() {
    // exchange gives the old value and sets the flag in one step, so a second call does nothing.
    // DisableRewardedItems sets the same flag, which also rules out a late offer.
    if (!std::exchange(isRewardedItemUpdated, true)) activeHouse->SetRewarded();
}

void IdleManager::DisableRewardedItems() {
    for (const auto& item : rewardedItems) item->DisableItem();
    activeHouse->DisableRewardedItem();
    isRewardedItemUpdated = true;
}

void IdleManager::OnHouseUpgradeCompleted(IdleHouse& house) {
    const int houseCount = static_cast<int>(Houses.size());
    const int houseId = static_cast<int>(std::ranges::find(Houses, engine::Ref<IdleHouse>(house)) - Houses.begin());
    // The last house raises no event: with five houses, ids 0 to 3 do and 4 does not. Listeners
    // run before the stored index moves on and still read the old one.
    if (houseId < houseCount - 1) GameManager::Instance().OnPlayerCompletedHouse.Raise();

    const int progressIndex = LevelSaveData::GetLevelNumber();
    QuenfelAdapter::SentHouseCompleteEvent(progressIndex, houseId);
    GameReports::LogEvent(fmt::format("HouseComplete{}", houseId), {{"ProgressIndex", progressIndex}});

    // Just the stored index changes. activeHouse stays as it is, and the next house appears when
    // an IdleManager is next created.
    IdleSaveData::IncreaseHouseIndex(houseCount);
    *IdleSaveData::OpenedItemCount = 0;
}
