/*
 * Passes control between the player's taps, rewarded advertisements and the item that an offer was
 * opened for. An opening call stores the item and its ad name, and the show button starts the
 * advertisement with that name. The result, or a close button counted as a failure, ends in
 * OnRewardedVideoResult, which closes both dialogs and answers the item. Two timed displays, the
 * key widget and the celebration, keep their handles so that a new start replaces the old one.
 * Showing the panel clears what an earlier visit left on the screen.
 */
#include "idle/hud/gameplay_panel.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/controls.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "game/save/player_save_data.h"
#include "game/screens/congrats_ribbon.h"
#include "idle/hud/rewarded_panel.h"
#include "idle/hud/rewarded_picture.h"
#include "utilities/input/input_handler.h"
#include "widgets/currency_hud_widget.h"
#include "widgets/screen_effects.h"

using Vornic::Utility::GenericUtilities::InputHandler;

namespace {

constexpr float kKeyWidgetTime = 3;
constexpr float kCelebrationTime = 2;

}  // namespace

void RewardedAdsInfo::Describe(engine::Fields<RewardedAdsInfo>& fields) {
    ENGINE_FIELDS(fields, buttonText);
}

void GameplayPanel::Describe(engine::Fields<GameplayPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, ribbon, confettiEffect, mainCamera, curreny, idleTutorial, idleExitButon, tweenAnim,
                  keyWidget, keyIcons);
    ENGINE_FIELDS(fields, adsPanel, showAdsButon, adsCloseButon);
    ENGINE_FIELDS(fields, rewardedAreaAdsPanel, rewardedAreaAdsShowButon, rewardedAreaAdsCloseButon,
                  rewardedAreButtonImage, rewardedAreButtonText, rewardedInfos, rewardedPanelList, rewardedPanelItem,
                  rewardedText, rewardedSprite, backgroundImage, rewardedListBackground, rewardedItemBackground,
                  rewardedItemButton, rewardedListButton, particle);
}

// The two dialogs share their handlers: there is one current item and one ad name, whichever
// dialog is open.
void GameplayPanel::OnCreate() {
    adsCloseButon->onClick.Subscribe(this, &GameplayPanel::AdsCloseButonClicked);
    rewardedAreaAdsCloseButon->onClick.Subscribe(this, &GameplayPanel::AdsCloseButonClicked);
    showAdsButon->onClick.Subscribe(this, &GameplayPanel::ShowAdsButonClicked);
    rewardedAreaAdsShowButon->onClick.Subscribe(this, &GameplayPanel::ShowAdsButonClicked);
    idleExitButon->onClick.Subscribe(this, &GameplayPanel::ExitIdleButonClicked);
    PlayerSaveData::KeyCountIncreased->Subscribe(this, &GameplayPanel::OnKeyCountChanged);
}

void GameplayPanel::OnAfterFrame() {
    // No position is checked, so a press anywhere puts the overlay away.
    if (idleTutorial->IsActive() && InputHandler::GetMouseButtonDown()) idleTutorial->Hide();
}

void GameplayPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    tweenAnim->Kill();
    tweenAnim->Hide();
    keyWidget->Hide();
    HideDialogs();
    idleExitButon->Hide();
    // An overlay left untouched at the end of a visit would otherwise lie over the next road.
    idleTutorial->Hide();
    curreny->SetCurrencyAmount(PlayerSaveData::GetMoney());
}

void GameplayPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    // Opens the list with no steps, which turns every row off but keeps the rows for the next
    // offer.
    rewardedPanelList->HideRewardedPanel();
    // A celebration cut short must not bring the exit button onto the next road.
    celebration.Kill();
    confettiEffect->Stop();
}

void GameplayPanel::UpdateCurrency(int collecctedCurrency, engine::Transform& player) {
    // Zero or a negative amount, as after spending, has no flight: the counter takes the saved
    // total. A positive amount is handed on as the gain itself, not as a total.
    if (collecctedCurrency <= 0) return curreny->SetCurrencyAmount(PlayerSaveData::GetMoney());
    const engine::Vec2 start(mainCamera->WorldToScreen(player.Position()));
    curreny->AddCurrencyWithAnimation(collecctedCurrency, start);
}

void GameplayPanel::OnKeyCountChanged() {
    engine::Log::Info("OnKeyCountChanged {}", PlayerSaveData::GetKeyCount());
    // The earlier wait must end first, or its Hide would cut the new display short. With a second
    // key 2 seconds after the first, the widget stays until second 5, not second 3.
    keyWidgetTimer.Stop();
    keyWidgetTimer = StartRoutine(ShowKeyWidget());
    ShowKeys(keyIcons, PlayerSaveData::GetKeyCount());
}

engine::Routine GameplayPanel::ShowKeyWidget() {
    keyWidget->Show();
    co_await engine::Seconds(kKeyWidgetTime);
    keyWidget->Hide();
}

void GameplayPanel::PreIdleAction() {
    ribbon->StartCongrats();
    confettiEffect->Play();
    // A second call within the delay starts the wait anew, so EndCelebration runs once, 2 seconds
    // after the last call.
    celebration.Kill();
    celebration = engine::Tweens::Delay(this, kCelebrationTime, [this] { EndCelebration(); });
}

void GameplayPanel::EndCelebration() {
    // The exit button is hidden in OnShowPanel and comes back only here, so the player cannot
    // leave through it during the celebration.
    idleExitButon->Show();
    confettiEffect->Stop();
    idleTutorial->Show();
}

void GameplayPanel::ExitIdleButonClicked() {
    gameManager->ExitIdleArea();
}

void GameplayPanel::OpenHomeCompleted() {
    tweenAnim->Show();
    // Restarted rather than resumed, so that the banner plays from its beginning for each house
    // completed in the same visit.
    tweenAnim->Restart();
}

void GameplayPanel::OpenAds(Payable& item, std::string_view adName) {
    // The item and name are stored before the dialog shows, because its buttons act on them. The
    // name is copied into a string, so the caller's view need not outlive this call.
    currentAdsItem = item;
    currentAdsName = adName;
    adsPanel->Show();
}

void GameplayPanel::OpenRewardedAreaAds(Payable& item, std::string_view adName, engine::Asset<engine::Sprite> sprite,
                                        std::string_view text, float WHMultiplier) {
    OpenAreaDialog(item, adName, AreaOffer::Picture);
    rewardedText->text = text;
    rewardedSprite->SetSprite(std::move(sprite), WHMultiplier);
}

void GameplayPanel::OpenRewardedAreaAdsWithList(Payable& item, std::string_view adName,
                                                std::span<const Game::Idle::RewardedInfo> steps, float WHMultiplier) {
    OpenAreaDialog(item, adName, AreaOffer::List);
    rewardedPanelList->OpenRewardedPanel(steps, WHMultiplier);
}

void GameplayPanel::OpenAreaDialog(Payable& item, std::string_view adName, AreaOffer offer) {
    currentAdsItem = item;
    currentAdsName = adName;
    rewardedAreaAdsPanel->Show();

    // The dialog is used again for both kinds of offer, so each part is set either way: a list
    // after a picture must also turn the picture and its particles off.
    const bool isList = offer == AreaOffer::List;
    rewardedPanelList->SetActive(isList);
    rewardedPanelItem->SetActive(!isList);
    particle->SetActive(!isList);
    backgroundImage->sprite = isList ? rewardedListBackground : rewardedItemBackground;

    // An ad name without an entry leaves the button's text empty instead of keeping the text of
    // the offer before.
    const auto info = rewardedInfos.find(adName);
    rewardedAreButtonText->text = info != rewardedInfos.end() ? info->second.buttonText : "";
}

void GameplayPanel::HideDialogs() {
    adsPanel->Hide();
    rewardedAreaAdsPanel->Hide();
}

void GameplayPanel::ShowAdsButonClicked() {
    const auto onResult = [this](bool earned) { OnRewardedVideoResult(earned); };
    // The placement name carries the offer's own name: "Dog" gives "GameplayPanel_Dog".
    GameAds::ShowRewarded(this, onResult, "GameplayPanel_" + currentAdsName, "idle_item");
}

void GameplayPanel::OnRewardedVideoResult(bool earned) {
    // The dialogs close before the item is answered, so an item that opens another offer from its
    // callback does not have it hidden again here.
    HideDialogs();
    if (!currentAdsItem) return;
    earned ? currentAdsItem->ItemCompleted() : currentAdsItem->OnAdsFail();
}
