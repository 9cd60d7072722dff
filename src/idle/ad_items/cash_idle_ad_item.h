#pragma once

#include "idle/ad_items/idle_upgrade_with_ad.h"

namespace Game::Idle::AdItems {

/// The cash machine, which pays for one advertisement a visit. It stores nothing.
class CashIdleAdItem : public IdleUpgradeWithAd {
public:
    static void Describe(engine::Fields<CashIdleAdItem>& fields);

    CashIdleAdItem() {
        type = AdItemType::Cash;
        popupType = PopUpType::Item;
    }

    void ItemCompleted() override;

private:
    void OpenUpgradedItem() override;

    engine::Ref<engine::Object> cashMachine;  ///< The machine's look; nothing reads it.
    int currencyRewardedAmount = 0;
};

}  // namespace Game::Idle::AdItems
