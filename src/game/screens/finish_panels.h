#pragma once

#include "engine/tween/tween.h"
#include "game/screens/ui_panel.h"

namespace Vornic::UI::Widgets {
class CountdownClockWidget;
class UIParticleEffect;
}  // namespace Vornic::UI::Widgets
class CongratsRibbon;

/// Stays up for a moment after a won level, and then finishes it.
class FinishSuccessPanel : public UIPanel {
public:
    static void Describe(engine::Fields<FinishSuccessPanel>& fields);

private:
    void OnShowPanel() override;
    void OnHidePanel() override;

    void LimeTimeOver();

    engine::Ref<CongratsRibbon> ribbon;
    engine::Ref<Vornic::UI::Widgets::UIParticleEffect> confettiEffect;
    float finishSuccessPanelLifetime = 3;
    float finishSuccessPanelAfterIdleLifetime = 1.5f;  ///< The idle area has had its celebration already.

    engine::Tween lifetime;
};

/// Offers a lost level again for an advertisement, until its countdown runs out.
class FinishFailPanel : public UIPanel {
public:
    static void Describe(engine::Fields<FinishFailPanel>& fields);

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> noThanksButton;

private:
    void OnCreate() override;
    void OnShowPanel() override;

    void RetryButtonClicked();
    void NoThanksButtonClicked();
    void OnRewardedVideoResult(bool earned);

    engine::Ref<Vornic::UI::Widgets::CountdownClockWidget> countDownClock;

    /// The panel stays up while an advertisement is awaited, so only the first answer of a showing counts.
    bool awaitsAnswer = false;
};
