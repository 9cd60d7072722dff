/*
 * Gives the panels their common show and hide sequence: the flag changes first, then the virtual
 * hook runs, then the event is raised. Overriding hooks must call the base version, which switches
 * the canvas.
 */
#include "game/screens/ui_panel.h"

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"

void UIPanel::Describe(engine::Fields<UIPanel>& fields) {
    ENGINE_FIELDS(fields, animated);
}

void UIPanel::Initialize(GameManager& manager, engine::Camera& camera) {
    gameManager = manager;
    uiCamera = camera;
    // Runs last, so that overrides can use both references.
    OnInitialize();
}

engine::Canvas& UIPanel::Canvas() const {
    return Owner().Get<engine::Canvas>();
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
    Canvas().SetEnabled(false);
    if (animated) animated->Hide();
}

void UIPanel::OnShowPanel() {
    Canvas().SetEnabled(true);
    if (animated) animated->Show();
}
