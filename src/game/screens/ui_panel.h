#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// The screen of one game state. Its object stays active; hiding it disables the canvas there.
class UIPanel : public engine::Component {
public:
    static void Describe(engine::Fields<UIPanel>& fields);

    engine::Event<> OnPanelShown;
    engine::Event<> OnPanelHidden;

    /// Once, when loading has ended.
    void Initialize(GameManager& manager, engine::Camera& camera);
    void ShowPanel();
    void HidePanel();
    bool IsShown() const { return isShown; }
    engine::Canvas& Canvas() const;
    /// Null until initialised.
    engine::Camera* UICamera() const { return uiCamera.Get(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnHidePanel();
    virtual void OnShowPanel();

    engine::Ref<GameManager> gameManager;
    /// The camera the screens are drawn for.
    engine::Ref<engine::Camera> uiCamera;

private:
    /// Optional. Active only while the panel is shown, so that what moves below it starts anew with each showing.
    engine::Ref<engine::Object> animated;

    bool isShown = false;
};
