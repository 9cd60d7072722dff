#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"

namespace engine {
class Camera;
}

class ChestPanel;
class FinishFailPanel;
class FinishSuccessPanel;
class GameplayPanel;
class LoadingPanel;
class MenuPanel;
class SagaPanel;
class UIPanel;

/// Shows the one panel of the game's state, starts the game once loading has ended, and passes the game manager's
/// events on to the panels.
class UIManager : public engine::Component {
public:
    static void Describe(engine::Fields<UIManager>& fields);

    /// `forceHide` also hides those that do not count as shown.
    void HideAllPanels(bool forceHide);
    void ShowPanel(UIPanel& panel);

private:
    void OnCreate() override;

    void ForwardToGameplayPanel();
    /// Null for a state without one.
    UIPanel* PanelOf(GameState state) const;
    void GameManager_OnGameStateChanged(GameState oldState, GameState newState);
    void LoadingPanel_OnLoadingFinished(bool extended);

    engine::Ref<GameManager> gameManager;
    /// The screens' camera; the world's own where the scene has no separate one.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<LoadingPanel> loadingPanel;
    engine::Ref<MenuPanel> menuPanel;
    engine::Ref<GameplayPanel> gameplayPanel;
    engine::Ref<FinishSuccessPanel> finishSuccessPanel;
    engine::Ref<FinishFailPanel> finishFailPanel;
    engine::Ref<ChestPanel> chestPanel;
    engine::Ref<SagaPanel> sagaPanel;

    std::vector<engine::Ref<UIPanel>> allPanels;
};
