/*
 * Handles the bonus level offer: an earned advertisement starts the level, a refusal skips it.
 * Whether the popup is active doubles as the record of whether the offer still stands.
 */
#include "game/screens/saga_panel.h"

#include "engine/describe/fields.h"
#include "engine/ui/controls.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"

void SagaPanel::Describe(engine::Fields<SagaPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, continueButton, noThanksButton, bonusLevelPopup);
}

void SagaPanel::OnCreate() {
    noThanksButton->onClick.Subscribe(this, &SagaPanel::NoThanksButtonClicked);
    continueButton->onClick.Subscribe(this, &SagaPanel::ContinueButtonButtonClicked);
}

void SagaPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    // The base class does not touch the popup, so without this a late result would still find the
    // offer open.
    bonusLevelPopup->Hide();
}

void SagaPanel::ContinueButtonButtonClicked() {
    const auto onResult = [this](bool earned) { OnRewardedVideoResult(earned); };
    GameAds::ShowRewarded(this, onResult, "SagaPanel", "BonusLevel");
}

void SagaPanel::OnRewardedVideoResult(bool earned) {
    // The offer may have been declined, or taken by an earlier tap, while the advertisement was awaited.
    if (earned && bonusLevelPopup->IsActive()) gameManager->StartBonusLevel();
}

void SagaPanel::NoThanksButtonClicked() {
    // Closed before the game moves on, so that a result arriving afterwards is ignored.
    bonusLevelPopup->Hide();
    gameManager->SkipBonusLevel();
}
