/*
 * Shows and hides the dialog through its canvas group and passes the vibration toggle on to the
 * game manager. The isShown flag separates changes made while the dialog is open from those made
 * while it is hidden.
 */
#include "game/screens/settings_popup.h"

#include "engine/describe/fields.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "marketing/core/data_collection/data_collection_manager.h"
#include "marketing/core/marketing_sdk.h"

using Vornic::MarketingSDK::Core::MarketingSDK;

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& fields) {
    ENGINE_FIELDS(fields, closeButton, termsOfUseButton, privacyPolicyButton, vibrationToggle);
}

void SettingsPopup::OnCreate() {
    closeButton->onClick.Subscribe(this, &SettingsPopup::Hide);
    termsOfUseButton->onClick.Subscribe(this, &SettingsPopup::TermsOfUseButtonClicked);
    privacyPolicyButton->onClick.Subscribe(this, &SettingsPopup::PrivacyPolicyButtonClicked);
    vibrationToggle->onValueChanged.Subscribe(this, &SettingsPopup::VibrationToggleValueChanged);
}

void SettingsPopup::Show() {
    // Set while a hidden dialog still counts as hidden, so that a change raised by this call is
    // not written back as the player's choice.
    vibrationToggle->SetIsOn(GameManager::Instance().IsVibrationEnabled());
    SetShown(true);
}

void SettingsPopup::SetShown(bool shown) {
    // The three settings change together: alpha alone would make the dialog invisible but leave it
    // in the way of input.
    auto& group = Owner().Get<engine::CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    group.interactable = shown;
    group.blocksRaycasts = shown;
    isShown = shown;
}

void SettingsPopup::TermsOfUseButtonClicked() {
    // Without a data collection manager the tap does nothing.
    if (auto* pages = MarketingSDK::DataCollectionManager()) pages->OpenTermsOfUsePage();
}

void SettingsPopup::PrivacyPolicyButtonClicked() {
    if (auto* pages = MarketingSDK::DataCollectionManager()) pages->OpenPrivacyPolicyPage();
}

void SettingsPopup::VibrationToggleValueChanged(bool value) {
    if (isShown) GameManager::Instance().SetVibrationEnabled(value);
}
