#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"

/// The menu's settings dialog.
class SettingsPopup : public engine::Component {
public:
    static void Describe(engine::Fields<SettingsPopup>& fields);

    /// These work the canvas group on its object, which stays active.
    void Show();
    void Hide() { SetShown(false); }
    bool IsShown() const { return isShown; }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> termsOfUseButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Toggle> vibrationToggle;

private:
    void OnCreate() override;

    void SetShown(bool shown);
    void TermsOfUseButtonClicked();
    void PrivacyPolicyButtonClicked();
    void VibrationToggleValueChanged(bool value);

    bool isShown = false;
};
