#include "game/screens/ui_panel.h"

#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"

void UIPanel::Initialize(GameManager& manager) {
    gameManager = manager;
    OnInitialize();
}

void UIPanel::ShowPanel() {
    isShown = true;
    OnShowPanel();
    OnPanelShown.Raise();
}

void UIPanel::HidePanel() {
    isShown = false;
    OnHidePanel();
    OnPanelHidden.Raise();
}

void UIPanel::OnHidePanel() {
    Owner().Get<engine::Canvas>().SetEnabled(false);
}

void UIPanel::OnShowPanel() {
    Owner().Get<engine::Canvas>().SetEnabled(true);
}
