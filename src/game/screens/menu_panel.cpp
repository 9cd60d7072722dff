/*
 * Fills the menu with the title and hint of the waiting level's mode and turns its controls into
 * calls on the game manager, the settings dialog, the music and the saved haptic state. On some
 * wedding car levels the offer of the next car takes the start button's place; closing that popup
 * brings the button back.
 */
#include "game/screens/menu_panel.h"

#include "engine/audio/music_source.h"
#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/save/level_save_data.h"
#include "game/save/player_save_data.h"
#include "game/screens/settings_popup.h"
#include "idle/ad_items/otopark_idle_ad_item.h"
#include "idle/extras/garage.h"
#include "idle/hud/rewarded_offer_popup.h"

void MenuPanel::TitlePairs::Describe(engine::Fields<TitlePairs>& fields) {
    ENGINE_FIELDS(fields, title, hint, mode);
}

void MenuPanel::Describe(engine::Fields<MenuPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, startButton, settingsButton, settingsPopup, gameTag, tagText, hintText, pairs, soundToggle,
                  hapticToggle, backGroundSource, rewardedPopup);
}

void MenuPanel::OnCreate() {
    settingsPopup->Hide();
    startButton->onClick.Subscribe(this, &MenuPanel::StartButtonClicked);
    settingsButton->onClick.Subscribe(this, &MenuPanel::SettingsButtonClicked);
    soundToggle->onValueChanged.Subscribe(this, &MenuPanel::OnSoundValueChanged);
    hapticToggle->onValueChanged.Subscribe(this, &MenuPanel::OnHapticValueChanged);
    rewardedPopup->OnClosedPopup.Subscribe(this, &MenuPanel::ReturnToMainMenuPanel);
}

void MenuPanel::OnInitialize() {
    // The toggle takes on the saved state before it is enabled.
    hapticToggle->SetIsOn(PlayerSaveData::GetHapticState());
    hapticToggle->SetEnabled(true);
}

void MenuPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    // The loop does not stop at a match, so the last pair listed for a mode wins. A mode without a
    // pair leaves both texts as they were.
    for (const auto& [title, hint, mode] : pairs) {
        if (mode != gameManager->GetLevelMode()) continue;
        tagText->text = title;
        hintText->text = hint;
    }
    // All three conditions must hold; at loop index 0, for instance, no car is offered and the
    // garage is not asked.
    if (gameManager->GetLevelMode() == LevelMode::WeddingCar && LevelSaveData::GetLoopIndex() > 0 &&
        !GarageData::LoadGarage()) {
        OfferNextCar();
    }
    gameTag->Restart();
}

void MenuPanel::OfferNextCar() {
    using Slot = Game::Idle::AdItems::OtoparkIdleAdItem;
    // The cast also gives null when the next car is of another type; then the popup is hidden and
    // the start button is left alone.
    auto* car = dynamic_cast<Slot*>(GarageData::GetNextCar());
    if (!car) return rewardedPopup->Hide();

    engine::Log::Info("ShowRewarded");
    ShowRewardedPopup();
    rewardedPopup->ShowPopup(*car, engine::NameOf(car->type), car->itemSprite.front(), car->describtion,
                             Slot::kPictureSize);
}

void MenuPanel::ShowRewardedPopup() {
    startButton->Hide();
    rewardedPopup->Show();
}

// Undoes ShowRewardedPopup, so the two must keep handling the same pair of controls.
void MenuPanel::ReturnToMainMenuPanel() {
    startButton->Show();
    rewardedPopup->Hide();
}

void MenuPanel::StartButtonClicked() {
    gameManager->StartGameplay();
}

void MenuPanel::SettingsButtonClicked() {
    settingsPopup->Show();
}

void MenuPanel::OnSoundValueChanged(bool value) {
    backGroundSource->SetEnabled(value);
}

void MenuPanel::OnHapticValueChanged(bool value) {
    PlayerSaveData::SetHapticState(value);
}
