/*
 * Ties the stages, finish platform, idle area and players of one level together, and passes the
 * players' events on as its own. Initialize must come before SetPlayers, which hands the stages
 * and finish on to the players and hides the idle area. StartGirlControl asks for one more hiding
 * on the next frame, and the end of the bride's finale brings everything back.
 */
#include "game/runner/level/level.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/runner/collectible/road_items.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "game/runner/stage/finish_controller.h"
#include "idle/house/idle_manager.h"
#include "modes/dress/collectible_manager.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

/// The stretch of the stage list in which a key may lie.
constexpr float kFirstKeyShare = 0.3f;
constexpr float kLastKeyShare = 0.8f;

}  // namespace

void Level::Initialize(std::vector<engine::Ref<StageBase>> stages, engine::Ref<FinishController> finish,
                       engine::Ref<IdleManager> idle) {
    currentStages = std::move(stages);
    finishController = finish;
    idleManager = idle;

    // Needs idleManager to be set already, since RelayWalkerEvents also connects the walker to it.
    if (idleManager) RelayWalkerEvents(idleManager->IdlePlayer());
    if (finishController) finishController->Initialize();
    for (const auto& stage : currentStages) stage->Initialize();
}

void Level::SetPlayers(PlayerManager& girlManager, PlayerManager* manManager) {
    _girlManager = girlManager;
    girlManager.SetPlayers(finishController, currentStages);

    SplineControllerBase& controller = *girlManager.ControllerBase();
    // The one event that brings the idle area back into view.
    controller.OnFinaleOver.Subscribe(this, &Level::ShowNextArea);
    controller.OnReachedSplineEnd.Subscribe(this,
                                            [this](PlayerManager& player) { OnPlayerFinishedRoad.Raise(player); });
    controller.PlayerFailed.Subscribe(this, [this](bool isSuccess) { OnPlayerFinish.Raise(isSuccess); });
    RelayWalkerEvents(girlManager);

    // The man gets the same stages and finish, but none of his events are passed on.
    _manManager = manManager;
    if (manManager) manManager->SetPlayers(finishController, currentStages);
    HideNextArea();
}

void Level::HideNextArea() {
    if (!idleManager) return;
    const auto hide = [this](engine::Component& part) {
        // Parts that are already off are left out of the list. So ShowNextArea does not switch on
        // something that was off for its own reasons, and a second pass does not list again what
        // the first one hid.
        if (!part.IsEnabled()) return;
        part.SetEnabled(false);
        hiddenAhead.emplace_back(&part);
    };
    const engine::Object& area = idleManager->Owner();
    // Hidden objects are included, so that one shown before the finale is over still does not
    // appear.
    area.ForEachBelow<engine::Renderer>(engine::Hidden::Include, hide);
    area.ForEachBelow<engine::ParticleSystem>(engine::Hidden::Include, hide);
    // The dials on the rooms' pads are drawn by canvases in the world.
    area.ForEachBelow<engine::Canvas>(engine::Hidden::Include, hide);
}

void Level::ShowNextArea() {
    // Drops a hiding still waiting for OnFrame; otherwise the area would vanish again after the
    // finale.
    isHidingOnStart = false;
    for (const auto& part : std::exchange(hiddenAhead, {})) {
        if (part) part->SetEnabled(true);
    }
}

void Level::OnFrame() {
    // Reading the flag also clears it, so each start hides the area once more and not on every
    // frame.
    if (std::exchange(isHidingOnStart, false)) HideNextArea();
}

// Used for the bride and for the idle area's own walker, so listeners of the level need not know
// which of them is walking. The idle manager hears about finished money from both.
void Level::RelayWalkerEvents(PlayerManager& walker) {
    walker.OnUpgradeCompleted.Subscribe(this, [this] { OnLevelUpgradeCompleted.Raise(); });
    walker.OnPlayerMoneyChanged.Subscribe(
        this, [this](int collected, int balance) { OnPlayerMoneyChanged.Raise(collected, balance); });
    if (idleManager) walker.IdleMoneyCompleted.Subscribe(idleManager.Get(), &IdleManager::OnUserMoneyFinished);
}

// This and the idle calls below use idleManager unchecked, so they need a level built with an idle
// area.
engine::Vec3 Level::GetIdleForward() const {
    return idleManager->Owner().Forward();
}

void Level::StartIdlePlayer(engine::Vec3 forward) {
    idleManager->StartIdlePlayer(forward);
}

void Level::StartIdleAreaUpgrade() {
    idleManager->StartIdleUpgrade();
}

void Level::UpdateCakeArea() {
    idleManager->UpdateCakeArea();
}

void Level::UpdateCarArea() {
    idleManager->UpdateCarArea();
}

void Level::CloseIdleArea() {
    idleManager->DisableRewardedItems();
}

void Level::StartIdleControl() {
    idleManager->IdlePlayer().ContinueIdleControl();
}

void Level::StopIdleControl() {
    idleManager->IdlePlayer().StopIdleControl();
}

void Level::ExitIdleArea() {
    idleManager->IdlePlayer().ExitIdleArea();
}

void Level::OnDisable() {
    // Without a bride, SetPlayers has not subscribed anything to her controller, so there is
    // nothing to undo.
    if (!_girlManager || !_girlManager->ControllerBase()) return;
    _girlManager->ControllerBase()->OnFinaleOver.Unsubscribe(this);
    _girlManager->ControllerBase()->OnReachedSplineEnd.Unsubscribe(this);
    _girlManager->ControllerBase()->PlayerFailed.Unsubscribe(this);
}

void Level::StartGirlControl() {
    _girlManager->StartControl(true);
    isHidingOnStart = true;
}

void Level::StartManControl(bool startMove) {
    _manManager->StartControl(startMove);
}

void Level::UpdateCollectiblePriceTags(int balance) {
    for (const auto& stage : currentStages) stage->UpdatePriceTags(balance);
}

void Level::AddKey() {
    // The count of tries is a member, so repeated calls share one budget of 25 draws. A level that
    // has its key gets no second one.
    for (; !isKeyLevel && currentKeyIteration < maxKeyIteration; ++currentKeyIteration) {
        const float share = engine::Random().Range(kFirstKeyShare, kLastKeyShare);
        // With 10 stages, a share of 0.35 gives index 3 and one of 0.79 gives index 7. A share
        // below 1 keeps the index inside the list, which must not be empty.
        const auto index = static_cast<std::size_t>(share * static_cast<float>(currentStages.size()));
        const auto coins = currentStages[index]->GetCurrencys();
        // Still uses up a try, and the same stage may be drawn again.
        if (coins.empty()) continue;

        engine::Object& coin = engine::Random().Pick(coins)->Owner();
        // The coin is hidden, not destroyed; the key takes over its parent, position and
        // direction.
        coin.Hide();
        const auto& keyItem = CollectibleManager::instance().KeyItem();
        keyItem.Instantiate({.parent = coin.Parent(), .position = coin.Position()}).Create(coin.Forward());
        isKeyLevel = true;
    }
}

}  // namespace RazivaRevorevu::Scripts::Level
