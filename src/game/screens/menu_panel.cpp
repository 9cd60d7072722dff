#include "game/screens/menu_panel.h"

#include "engine/audio/music_source.h"
#include "engine/describe/fields.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/save/player_save_data.h"
#include "game/screens/settings_popup.h"

void MenuPanel::TitlePairs::Describe(engine::Fields<TitlePairs>& fields) {
    ENGINE_FIELDS(fields, title, mode);
}

void MenuPanel::Describe(engine::Fields<MenuPanel>& fields) {
    ENGINE_FIELDS(fields, startButton, settingsButton, settingsPopup, gameTag, tagText, pairs, soundToggle,
                  hapticToggle, backGroundSource);
}

void MenuPanel::OnCreate() {
    settingsPopup->Hide();
    startButton->onClick.Subscribe(this, &MenuPanel::StartButtonClicked);
    settingsButton->onClick.Subscribe(this, &MenuPanel::SettingsButtonClicked);
    soundToggle->onValueChanged.Subscribe(this, &MenuPanel::OnSoundValueChanged);
    hapticToggle->onValueChanged.Subscribe(this, &MenuPanel::OnHapticValueChanged);
}

void MenuPanel::OnInitialize() {
    hapticToggle->SetIsOn(PlayerSaveData::GetHapticState());
    hapticToggle->SetEnabled(true);
}

void MenuPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    for (const auto& [title, mode] : pairs) {
        if (mode == gameManager->GetLevelMode()) tagText->text = title;
    }
    gameTag->Restart();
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
