/*
 * Holds a single offer at a time: each ShowPopup replaces the stored item and name, which the
 * button and advertisement callbacks read later.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "idle/payable_with_ad.h"

namespace engine {
class Text;
}
class RewardedPicture;

/// The menu's offer of the car park's next car.
class RewardedOfferPopup : public engine::Component {
public:
    static void Describe(engine::Fields<RewardedOfferPopup>& fields);

    engine::Event<> OnClosedPopup;

    // `WHMultiplier` scales the picture from its original size, so 1 leaves that size as it is.
    void ShowPopup(Game::Idle::IPayableWithAd& item, std::string_view adName, engine::Asset<engine::Sprite> sprite,
                   std::string_view text, float WHMultiplier);

    engine::Ref<engine::Button> showAd;
    engine::Ref<engine::Button> noThanks;

private:
    void OnCreate() override;

    void ShowAd();
    void NoThanks();
    void OnRewardedVideoResult(bool earned);

    engine::Ref<engine::Object> visual;
    engine::Ref<RewardedPicture> rewardedImage;
    engine::Ref<engine::Text> rewardedText;

    engine::Ref<Game::Idle::IPayableWithAd> currentAdsItem;
    // A copy of its own, since it is needed when the player presses the button, long after
    // ShowPopup has returned.
    std::string currentAdsName;
};
