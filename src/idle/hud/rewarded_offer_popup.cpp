/*
 * Shows one offer with its picture and text, and carries the answer back to the item behind it.
 * ShowPopup fills the content and stores the item and ad name, ShowAd plays the advertisement
 * under that name, and OnRewardedVideoResult completes or fails the item before the popup closes.
 */
#include "idle/hud/rewarded_offer_popup.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "idle/hud/rewarded_picture.h"

void RewardedOfferPopup::Describe(engine::Fields<RewardedOfferPopup>& fields) {
    ENGINE_FIELDS(fields, visual, rewardedImage, rewardedText, showAd, noThanks);
}

void RewardedOfferPopup::OnCreate() {
    showAd->onClick.Subscribe(this, &RewardedOfferPopup::ShowAd);
    noThanks->onClick.Subscribe(this, &RewardedOfferPopup::NoThanks);
}

void RewardedOfferPopup::ShowPopup(Game::Idle::IPayableWithAd& item, std::string_view adName,
                                   engine::Asset<engine::Sprite> sprite, std::string_view text, float WHMultiplier) {
    // The content is set before the visual shows, so the offer before is not seen.
    rewardedText->text = text;
    rewardedImage->SetSprite(std::move(sprite), WHMultiplier);
    currentAdsItem = item;
    currentAdsName = adName;
    visual->Show();
    engine::Log::Info("ShowPopup");
}

void RewardedOfferPopup::ShowAd() {
    const auto onResult = [this](bool earned) { OnRewardedVideoResult(earned); };
    GameAds::ShowRewarded(this, onResult, "MenuPanel_" + currentAdsName, "idle_item");
}

void RewardedOfferPopup::NoThanks() {
    OnClosedPopup.Raise();
    Hide();
}

void RewardedOfferPopup::OnRewardedVideoResult(bool earned) {
    if (!currentAdsItem) return;
    if (earned) {
        // The item completes first, so that ChangedCarType runs with the item's own changes
        // already made.
        currentAdsItem->ItemCompleted();
        GameManager::Instance().ChangedCarType();
    } else {
        currentAdsItem->OnAdsFail();
    }
    visual->Hide();
    // Raised last, when the item has its answer and the visual is hidden, so a listener may open
    // the popup again.
    OnClosedPopup.Raise();
}
