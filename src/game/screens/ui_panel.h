#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

/// The screen of one game state. Its object stays active; hiding it disables the canvas there.
class UIPanel : public engine::Component {
public:
    engine::Event<> OnPanelShown;
    engine::Event<> OnPanelHidden;

    /// Once, when loading has ended.
    void Initialize(GameManager& manager);
    void ShowPanel();
    void HidePanel();
    bool IsShown() const { return isShown; }

protected:
    virtual void OnInitialize() {}
    virtual void OnHidePanel();
    virtual void OnShowPanel();

    engine::Ref<GameManager> gameManager;

private:
    bool isShown = false;
};
