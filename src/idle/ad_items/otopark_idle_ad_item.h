#pragma once

#include "idle/ad_items/idle_upgrade_with_ad.h"
#include "modes/car_minigame/car_types.h"

namespace Game::Idle {
class IdleCarArea;
}

namespace Game::Idle::AdItems {

/// A slot of the car park. The car that it unlocks becomes the wedding car.
class OtoparkIdleAdItem : public IdleUpgradeWithAd {
public:
    /// How large an offer draws a car.
    static constexpr float kPictureSize = 1.38f;

    static void Describe(engine::Fields<OtoparkIdleAdItem>& fields);

    OtoparkIdleAdItem() { type = AdItemType::Park; }

    /// Whenever it shows a car that had to be unlocked.
    engine::Event<> OnOpened;

    void ItemCompleted() override;

private:
    void OnCreate() override;
    void OnCountDownFinished() override { OfferPicture(kPictureSize); }
    void OpenUpgradedItem() override;

    void ShowCar(int step);

    bool isDefault = false;  ///< Its car is owned from the start.
    engine::Ref<IdleCarArea> carArea;

    std::vector<MiniGames::CarMiniGame::CarType> carItems;
};

}  // namespace Game::Idle::AdItems
