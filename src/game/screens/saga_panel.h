#pragma once

#include "game/screens/ui_panel.h"

/// Lies over the saga map, and offers the bonus level for an advertisement.
class SagaPanel : public UIPanel {
public:
    static void Describe(engine::Fields<SagaPanel>& fields);

    void OpenBonusPopup() { bonusLevelPopup->Show(); }

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> noThanksButton;

private:
    void OnCreate() override;
    void OnInitialize() override { bonusLevelPopup->Hide(); }
    void OnHidePanel() override;

    void ContinueButtonButtonClicked();
    void OnRewardedVideoResult(bool earned);
    void NoThanksButtonClicked();

    engine::Ref<engine::Object> bonusLevelPopup;
};
