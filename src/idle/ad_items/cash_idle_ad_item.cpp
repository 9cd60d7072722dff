/*
 * Pays the player who used the countdown a fixed amount once the item is completed, with no steps
 * to unlock.
 */
#include "idle/ad_items/cash_idle_ad_item.h"

#include "engine/describe/fields.h"
#include "game/flow/game_manager.h"
#include "game/runner/player/player_manager.h"
#include "idle/count_down_idle_area.h"

namespace Game::Idle::AdItems {

void CashIdleAdItem::Describe(engine::Fields<CashIdleAdItem>& fields) {
    fields.Base<IdleUpgradeWithAd>();
    ENGINE_FIELDS(fields, cashMachine, currencyRewardedAmount);
}

// Stands in for the base's display of steps and is called from its OnFirstFrame, so the pad
// appears at each start.
void CashIdleAdItem::OpenUpgradedItem() {
    countDown->Show();
}

void CashIdleAdItem::ItemCompleted() {
    idlePlayer = countDown->GetWhoUsedCountDown();
    idlePlayer->AddRewardedMoney(currencyRewardedAmount);
    RemovePad();
    PlayOpenedParticles();
    GameManager::Instance().ClosedAdRewardeds();
}

}  // namespace Game::Idle::AdItems
