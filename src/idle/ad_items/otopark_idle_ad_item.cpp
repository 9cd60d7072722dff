/*
 * Runs one car slot. OnCreate collects the car type of each step; after that a stored or a newly
 * unlocked step goes through ShowCar, which shows the car, refreshes the car area and drops the
 * pad. Unlocking also makes the car the current one.
 */
#include "idle/ad_items/otopark_idle_ad_item.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "game/flow/game_manager.h"
#include "idle/extras/idle_car_area.h"

namespace Game::Idle::AdItems {

void OtoparkIdleAdItem::Describe(engine::Fields<OtoparkIdleAdItem>& fields) {
    fields.Base<IdleUpgradeWithAd>();
    ENGINE_FIELDS(fields, isDefault, carArea);
}

void OtoparkIdleAdItem::OnCreate() {
    IdleUpgradeWithAd::OnCreate();
    for (const auto& step : UpgradeOrderList) {
        carItems.push_back(engine::Ref<CarAdItem>(step->FindAbove<CarAdItem>())->carType);
    }
    lastOpenedIndexName += engine::NameOf(carArea->item->carType);
}

void OtoparkIdleAdItem::OpenUpgradedItem() {
    // The default car raises no OnOpened, because Garage starts its count at 1 for it and would
    // count it twice.
    if (isDefault) {
        ShowCar(0);
        SetLastOpenedIndex(0);
    } else if (LastOpenedIndex() < 0) {
        UpgradeOrderList.front()->Hide();
    } else {
        ShowCar(0);
        OnOpened.Raise();
        engine::Log::Info("OpenUpgradedItem");
    }
}

void OtoparkIdleAdItem::ItemCompleted() {
    const int step = UnlockNextStep();
    MiniGames::CarMiniGame::CarManager::SetCurrentCarType(carItems[step]);
    ShowCar(step);
    GameManager::Instance().ClosedAdRewardeds();
    OnOpened.Raise();
}

void OtoparkIdleAdItem::ShowCar(int step) {
    UpgradeOrderList[step]->Show();
    carArea->UpdateCarArea();
    if (countDown) RemovePad();
}

}  // namespace Game::Idle::AdItems
