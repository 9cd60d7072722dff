/*
 * Carries the player through loops of mini games: it picks the saved one, builds its level and
 * players, starts it, and moves the saved progress on after a success. A road's end either
 * completes the level at once or leads into the idle area, where a finished upgrade completes it.
 * Much of the code branches on the level mode held by GameManager, which therefore has to be
 * updated before players are made. While a level ends, the next one's stages are already being
 * built, one a frame.
 */
#include "game/runner/level/level_manager.h"

#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/running_set.h"
#include "engine/scene/scene.h"
#include "game/config/ab_controller.h"
#include "game/config/remote_configs.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "game/flow/native_rate_us_popup.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/gate/wedding_gate.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/level.h"
#include "game/runner/level/runtime_level_creator.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/finish_controller.h"
#include "game/save/level_save_data.h"
#include "idle/house/idle_manager.h"
#include "modes/car_minigame/car_manager.h"
#include "modes/venue/wedding_manager.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

constexpr float kRunnerEndInterDelay = 1;

LevelMode Mode() {
    return GameManager::Instance().GetLevelMode();
}

// True if the current mode is one of those given. The mode is read from GameManager, not from
// currentMiniGame, so the answer also holds for the bonus level.
template <class... Modes>
bool IsMode(Modes... modes) {
    return ((Mode() == modes) || ...);
}

/// The bride carries or drives something, so the idle area's own walker takes over from her.
bool NeedsIdlePlayer() {
    return IsMode(LevelMode::WeddingCar, LevelMode::CakeStack, LevelMode::RingStack, LevelMode::Pool);
}

template <class List>
const auto& Wrapped(const List& list, int index) {
    // Wraps an index past the end: with 3 entries, index 4 gives entry 1. The max avoids a
    // division by zero for an empty list, for which at then throws std::out_of_range. The index
    // must not be negative, as the cast would turn it into a huge number.
    return list.at(static_cast<std::size_t>(index) % std::max<std::size_t>(list.size(), 1));
}

/// The engine's lists of what runs get room for all that the built level holds, so that showing its props, particles
/// and outfits, or letting its rubble fall, mid-run asks nothing of the heap.
void MakeRoomForTheLevel() {
    engine::Scene::MakeRoomForHooks();
    engine::Physics::MakeRoomForBodies();
    engine::RunningSet<engine::MeshRenderer>::MakeRoom(engine::Scene::CountAll<engine::MeshRenderer>());
    engine::RunningSet<engine::ParticleSystem>::MakeRoom(engine::Scene::CountAll<engine::ParticleSystem>());
}

}  // namespace

void LevelManager::Describe(engine::Fields<LevelManager>& fields) {
    ENGINE_FIELDS(fields, runtimeLevelCreator, weddingManager, bonusLevel);
}

void LevelManager::InitializeLevelLoopData() {
    // Has to be filled before the next line, which looks up the saved mini game in it.
    allLoops = ABController::instance().GetLevelLoopData();
    StartRoutine(BuildStagesAhead(GetCurrentMiniGame()));
}

const LoopData& LevelManager::GetCurrentLoop() const {
    return *Wrapped(allLoops, LevelSaveData::GetLoopIndex());
}

const LoopData& LevelManager::GetNextLoop(const LoopData& current) const {
    // Compares addresses, so the argument must be a loop held by allLoops, such as GetCurrentLoop
    // returns; an equal copy would not be found.
    const auto found = std::ranges::find(allLoops, &current, &engine::Asset<LoopData>::get);
    const int index = static_cast<int>(found - allLoops.begin());
    return *Wrapped(allLoops, LevelSaveData::LoopAfter(index, static_cast<int>(allLoops.size())));
}

const MiniGame& LevelManager::GetCurrentMiniGame() const {
    // A saved index beyond the loop's list wraps round: with 3 mini games, index 3 gives the
    // first.
    return Wrapped(GetCurrentLoop().miniGames, GetMiniGameIndex());
}

int LevelManager::GetMiniGameIndex() const {
    return LevelSaveData::GetMiniGame();
}

std::string_view LevelManager::GetCurrentLevelID() const {
    // Names the mini game last prepared, not the saved one, which has already moved on once the
    // level is won.
    return engine::NameOf(currentMiniGame.levelMode);
}

void LevelManager::PrepareCurrentLevel() {
    DestroyLevel();
    // Copied before the level is named, because GetCurrentLevelID reads the copy.
    currentMiniGame = GetCurrentMiniGame();
    CreateLevelRuntime(currentMiniGame, fmt::format("{} - {}", GetCurrentLoop().name, GetCurrentLevelID()));
}

void LevelManager::PrepareBonusLevel() {
    DestroyLevel();
    // Takes the stages of the first mini game but sets the mode itself, whatever mode the content
    // gives. The list must have at least one mini game.
    CreateLevelRuntime({bonusLevel->miniGames.front().stageIDs, LevelMode::BonusLevel}, "BonusLevel");
}

void LevelManager::PreparePrevLevel() {
    // Moves just the saved index; the level that stands is replaced by the next
    // PrepareCurrentLevel.
    LevelSaveData::DecreaseMiniGame();
}

void LevelManager::CreateLevelRuntime(const MiniGame& game, std::string_view levelName) {
    // Must come first: CreatePlayers and the key and collectible checks below all ask for the
    // mode.
    GameManager::Instance().UpdateLevelMode(game.levelMode);
    activeLevel = runtimeLevelCreator->CreateLevel(game.stageIDs, levelName, game.levelMode);
    CreatePlayers();

    isLevelStarted = false;
    isLevelCompleted = false;
    activeLevel->SetPlayers(*girlManager, manManager.Get());
    // Needs the bride, whose money decides which price tags start as affordable.
    activeLevel->UpdateCollectiblePriceTags(girlManager->GetMoney());
    CheckLevelKeyState();
    CheckCollectibleLoad();

    activeLevel->OnPlayerFinishedRoad.Subscribe(this, &LevelManager::PlayerCompletedRoad);
    activeLevel->OnPlayerFinish.Subscribe(this, &LevelManager::PlayerFinishedLevel);
    activeLevel->OnLevelUpgradeCompleted.Subscribe(this, &LevelManager::OnPlayerUpgradeCompete);
    activeLevel->OnPlayerMoneyChanged.Subscribe(this, &LevelManager::OnPlayerMoneyChanged);
    NativeRateUsPopup::Show(LevelSaveData::GetTotalLevelCount());
    // Comes last because it counts what is in the scene, so the level, its players and a possible
    // key must already be there.
    MakeRoomForTheLevel();
}

void LevelManager::CreatePlayers() {
    // Other methods take a set manManager to mean that this level has a man, so one from the level
    // before must not linger.
    manManager = nullptr;
    if (IsMode(LevelMode::Wedding, LevelMode::ManDress)) manManager = PlayerSaveHandler::GetMenPlayer().Instantiate();
    girlManager = PlayerSaveHandler::GetGirlPlayer().Instantiate();
    girlManager->OnPassedFromGate.Subscribe(this, &LevelManager::OnGatePassed);
    girlManager->OnManDressCollected.Subscribe(this, &LevelManager::OnManDressCollected);
}

void LevelManager::CheckLevelKeyState() {
    if (!ABController::instance().CheckABState(ABController::ABState::Key)) return;
    if (!IsMode(LevelMode::GirlDress, LevelMode::ManDress, LevelMode::Pool)) return;
    // With KeyPercent at 30, a draw of 30 asks for a key and one of 31 does not. AddKey may still
    // end without placing one.
    if (*RemoteConfigs::KeyPercent >= engine::Random().Range(0, 100)) activeLevel->AddKey();
}

// Brings back outfits saved by CheckCollectibleSave: the bride's from a GirlDress level, and the
// man's from a ManDress level for the wedding. The man is used unchecked because CreatePlayers
// makes one in Wedding mode.
void LevelManager::CheckCollectibleLoad() {
    if (IsMode(LevelMode::Wedding)) manManager->LoadCollectibles();
    if (IsMode(LevelMode::Wedding, LevelMode::BreakingUp, LevelMode::ManDress, LevelMode::BonusLevel)) {
        girlManager->LoadCollectibles();
    }
}

// Runs after a success only, so a failed dress level leaves the saved outfit as it was.
void LevelManager::CheckCollectibleSave() {
    if (IsMode(LevelMode::GirlDress)) girlManager->SaveCollectibles();
    if (IsMode(LevelMode::ManDress)) manManager->SaveCollectibles();
}

void LevelManager::DestroyLevel() {
    // Hidden at once: until the frame ends the old level would stand in the same place as the new one.
    const auto remove = [](engine::Component* part) {
        // The first level has no predecessor, and many modes have no man.
        if (!part) return;
        part->Hide();
        part->Owner().Destroy();
    };
    remove(activeLevel.Get());
    remove(manManager.Get());
    remove(girlManager.Get());
}

void LevelManager::StartLevel() {
    isLevelStarted = true;
    // Listeners hear of the start before either player is given control.
    OnLevelStarted.Raise(*activeLevel);
    // The man is told to move from the start in the wedding; in ManDress he gets control with
    // startMove false.
    if (manManager) activeLevel->StartManControl(IsMode(LevelMode::Wedding));
    activeLevel->StartGirlControl();
}

void LevelManager::PlayerCompletedRoad(PlayerManager&) {
    OnMiniGameFinished.Raise();
    // Without an idle area to play, the end of the road is the end of the level. Otherwise
    // completion waits until OnPlayerUpgradeCompete.
    if (!GameManager::Instance().IsIdleLevel()) {
        CompleteLevel(true, true);
        return;
    }
    // The routine runs on its own, so the idle area starts at once without waiting for the ad.
    if (*RemoteConfigs::isAndroidExtraAdOn) StartRoutine(ShowRunnerEndInterSoon());
    ReachedIdle(activeLevel->GetIdleForward());
}

engine::Routine LevelManager::ShowRunnerEndInterSoon() {
    co_await engine::Seconds(kRunnerEndInterDelay);
    // The state is read after the wait, since a chest may have come up in that second and the ad
    // must not cover it.
    if (GameManager::Instance().CurrentGameState() != GameState::Chest) ShowRunnerEndInter();
}

void LevelManager::ShowRunnerEndInter() {
    GameAds::ShowInterstitial(
        this, [] {}, "runner_end", "in_game");
}

void LevelManager::ReachedIdle(engine::Vec3 forward) {
    GameManager::Instance().Cameras().SetIdleCameraArea(activeLevel->GetIdleManager()->Owner());
    // From here on one walker has control: the idle area's own in the modes of NeedsIdlePlayer,
    // the bride in the others. IdleWalker, IdleControllerStatus and ExitIdleArea make the same
    // choice and must stay in step with it.
    NeedsIdlePlayer() ? activeLevel->StartIdlePlayer(forward) : girlManager->StartIdleControl(forward);
    activeLevel->StartIdleAreaUpgrade();
    GameManager::Instance().OnIdleLevelStarted();
    weddingManager->CloseAllWeathers();
    weddingManager->CloseAirEffects();
    if (IsMode(LevelMode::CakeStack)) activeLevel->UpdateCakeArea();
    if (IsMode(LevelMode::WeddingCar)) activeLevel->UpdateCarArea();
}

PlayerManager& LevelManager::IdleWalker() const {
    return NeedsIdlePlayer() ? activeLevel->GetIdleManager()->IdlePlayer() : *girlManager;
}

void LevelManager::IdleControllerStatus(bool enable) {
    if (NeedsIdlePlayer()) {
        enable ? activeLevel->StartIdleControl() : activeLevel->StopIdleControl();
    } else {
        enable ? girlManager->ContinueIdleControl() : girlManager->StopIdleControl();
    }
}

void LevelManager::ExitIdleArea() {
    // The rewarded offers belong to the area, so they are switched off whichever walker leaves.
    activeLevel->CloseIdleArea();
    NeedsIdlePlayer() ? activeLevel->ExitIdleArea() : girlManager->ExitIdleArea();
}

void LevelManager::PlayerFinishedLevel(bool isSuccess) {
    // The level ended before the road did, so PlayerCompletedRoad has not raised this event.
    OnMiniGameFinished.Raise();
    CompleteLevel(isSuccess, true);
}

void LevelManager::OnPlayerUpgradeCompete() {
    // OnMiniGameFinished is not raised here, as the road's end has done so already.
    CompleteLevel(true, false);
}

void LevelManager::CompleteLevel(bool isSuccess, bool defaultDelay) {
    // The first result counts and later ones are dropped, so a level cannot move the progress
    // twice. CreateLevelRuntime clears the flag for the next level.
    if (!activeLevel || isLevelCompleted) return;
    isLevelCompleted = true;
    Fire_OnLevelFinished(isSuccess, defaultDelay);
}

void LevelManager::Fire_OnLevelFinished(bool success, bool defaultDelay) {
    engine::Log::Info("Fire_OnLevelFinished");
    // Raised before the progress moves on, so listeners still find the finished mini game as the
    // saved one.
    OnLevelFinished.Raise(*activeLevel, success, defaultDelay);
    // A failure saves nothing and keeps the index, so the same mini game comes up again.
    if (!success) return;

    CheckCollectibleSave();
    // The bonus level stands outside the loops: playing it does not advance them.
    if (IsMode(LevelMode::BonusLevel)) return;
    OnCompleteMiniGame();
    // The saved index has moved by now, so this names the next mini game, not the one just won.
    StartRoutine(BuildStagesAhead(GetCurrentMiniGame()));
}

// Takes the mini game by value, because the routine goes on over many frames and needs its own
// copy.
engine::Routine LevelManager::BuildStagesAhead(MiniGame next) {
    // One a frame while the map or the end of a level plays, so that the next level swaps in without building them.
    for (const std::string& id : StageIDsOf(next.stageIDs, next.levelMode)) {
        co_await engine::NextFrame();
        try {
            // The result is dropped; the lookup is made so that the template is ready when the
            // level asks for it.
            StageSaveHandler::FindPart(id);
        } catch (const engine::ContentError&) {
            co_return;  // The level itself reports it when it is made.
        }
    }
}

void LevelManager::OnCompleteMiniGame() {
    // With 4 mini games, a new index of 3 stays within the loop, and 4 completes it. The list is
    // that of the loop just played, so it has to be read before the loop index goes up.
    if (LevelSaveData::IncreaseMiniGame() < std::ssize(GetCurrentLoop().miniGames)) return;

    engine::Log::Info("Loop Completed");
    LevelSaveData::IncreaseLoopIndex(static_cast<int>(allLoops.size()));
    LevelSaveData::SetMiniGame(0);
    // In the bonus group the outfits must last until the bonus level has been played or skipped.
    if (!ABController::instance().CheckABState(ABController::ABState::BonusLevel)) OnLoopFinished.Raise();
}

void LevelManager::OnPlayerMoneyChanged(int collected, int balance) {
    activeLevel->UpdateCollectiblePriceTags(balance);
    GameManager::Instance().CurrenyCollected(collected, girlManager->GetPlayerTransform());
}

void LevelManager::OnGatePassed(GateBase& gate) {
    // Keeps other gates away from the cast below, which would throw std::bad_cast for them.
    if (gate.GetGateType() != GateBase::GateType::Wedding) return;
    const auto& door = dynamic_cast<const WeddingGate&>(gate);
    weddingManager->GatePassed(door.GetGroupType(), door.GetDoorTheme(), door.IsGood());
}

void LevelManager::OnManDressCollected(int id, bool isGood) {
    // The event comes from the bride, who is there in every mode, whereas the man is not.
    if (!manManager) return;
    manManager->StartManDressAnim();
    manManager->OpenAccessory(id, isGood);
}

void LevelManager::LevelPlayerVisualChanged() {
    engine::Log::Info("LevelPlayerVisualChanged");
    // Played may give null, and then there is no car to change.
    if (auto* car = MiniGames::CarMiniGame::CarManager::Played()) car->ChangeOpenedCar();
}

void LevelManager::StartBadSmell() {
    ForActivePlayers(&PlayerManager::StartBadSmell);
}

void LevelManager::StartBadFootPrint() {
    ForActivePlayers(&PlayerManager::StartBadFootPrint);
}

// Calls the given method on whichever players exist and are active, so one that is absent or
// switched off is passed over.
void LevelManager::ForActivePlayers(void (PlayerManager::*action)()) {
    for (PlayerManager* player : {manManager.Get(), girlManager.Get()}) {
        if (player && player->IsActive()) (player->*action)();
    }
}

engine::Vec3 LevelManager::GetEndPointOfLevel() const {
    // Needs a level with a finish platform, since GetFinishController is null in the modes without
    // one.
    return activeLevel->GetFinishController()->Owner().Position();
}

}  // namespace RazivaRevorevu::Scripts::Level
