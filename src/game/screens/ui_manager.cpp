/*
 * Keeps the visible panel in step with the game manager's state. A state change is turned into a
 * panel, the panels on show are hidden, and the new one is shown. The end of loading takes another
 * path: it may extend the wait, then initialises the panels and lets the game manager go on.
 */
#include "game/screens/ui_manager.h"

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "game/flow/game_manager.h"
#include "game/screens/finish_panels.h"
#include "game/screens/loading_panel.h"
#include "game/screens/menu_panel.h"
#include "game/screens/saga_panel.h"
#include "idle/chest/chest_panel.h"
#include "idle/hud/gameplay_panel.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/remote_config/remote_config_manager.h"

void UIManager::Describe(engine::Fields<UIManager>& fields) {
    ENGINE_FIELDS(fields, gameManager, uiCamera, loadingPanel, menuPanel, gameplayPanel, finishSuccessPanel,
                  finishFailPanel, chestPanel, sagaPanel);
}

void UIManager::OnCreate() {
    allPanels = {loadingPanel, menuPanel, gameplayPanel, finishSuccessPanel, finishFailPanel, chestPanel, sagaPanel};
    // Forced, because the panels' isShown flags start out false: an unforced pass would skip them
    // and leave their canvases as the scene has them.
    HideAllPanels(true);

    gameManager->OnGameStateChanged.Subscribe(this, &UIManager::GameManager_OnGameStateChanged);
    gameManager->OnPlayerArrivedBonusLevel.Subscribe(&*sagaPanel, &SagaPanel::OpenBonusPopup);
    ForwardToGameplayPanel();
    loadingPanel->OnLoadingFinished.Subscribe(this, &UIManager::LoadingPanel_OnLoadingFinished);
}

void UIManager::ForwardToGameplayPanel() {
    GameplayPanel* panel = &*gameplayPanel;
    gameManager->OnPlayerCompletedHouse.Subscribe(panel, &GameplayPanel::OpenHomeCompleted);
    gameManager->OnPlayerCurrenyChanged.Subscribe(panel, &GameplayPanel::UpdateCurrency);
    gameManager->OnPlayerStartIdle.Subscribe(panel, &GameplayPanel::PreIdleAction);
    gameManager->OnItemAdsRequest.Subscribe(panel, &GameplayPanel::OpenAds);
    gameManager->OnItemAdsRequestFromRewardedArea.Subscribe(panel, &GameplayPanel::OpenRewardedAreaAds);
    // The event carries two arguments that the panel's method does not take, the picture and the
    // text after it, so a lambda drops them.
    gameManager->OnItemAdsRequestFromRewardedAreaWithList.Subscribe(
        panel, [panel](GameManager::Payable& item, std::string_view adName, const GameManager::Picture&,
                       std::string_view, const GameManager::RewardedList& steps,
                       float WHMultiplier) { panel->OpenRewardedAreaAdsWithList(item, adName, steps, WHMultiplier); });
}

void UIManager::HideAllPanels(bool forceHide) {
    for (const auto& panel : allPanels) {
        if (forceHide || panel->IsShown()) panel->HidePanel();
    }
}

void UIManager::ShowPanel(UIPanel& panel) {
    // A panel that is already on show is hidden and shown again, so its hooks and events run anew.
    HideAllPanels(false);
    panel.ShowPanel();
}

UIPanel* UIManager::PanelOf(GameState state) const {
    switch (state) {
        case GameState::Loading: return loadingPanel.Get();
        case GameState::Menu: return menuPanel.Get();
        case GameState::Gameplay: return gameplayPanel.Get();
        case GameState::FinishSuccess: return finishSuccessPanel.Get();
        case GameState::FinishFail: return finishFailPanel.Get();
        case GameState::Saga: return sagaPanel.Get();
        case GameState::Chest: return chestPanel.Get();
        case GameState::None: break;
    }
    return nullptr;
}

void UIManager::GameManager_OnGameStateChanged(GameState, GameState newState) {
    UIPanel* panel = PanelOf(newState);
    // A state without a panel leaves them all hidden.
    panel ? ShowPanel(*panel) : HideAllPanels(false);
}

void UIManager::LoadingPanel_OnLoadingFinished(bool extended) {
    const auto* remoteConfig = Vornic::MarketingSDK::Core::MarketingSDK::RemoteConfig();
    // The wait is extended at most once, since the second one reports true here. With both
    // durations at their default of 3 seconds, loading goes on after 6 even if nothing was
    // fetched. Without a remote configuration manager it goes on after the first wait.
    if (!extended && remoteConfig && !remoteConfig->IsRemoteFetched()) return loadingPanel->ExtendLoading();

    // Comes before the game manager goes on, because panels such as MenuPanel use their
    // gameManager reference as soon as they are shown, and Initialize is what sets it.
    for (const auto& panel : allPanels) panel->Initialize(*gameManager, *uiCamera);
    gameManager->InitializeAfterLoading();
}
