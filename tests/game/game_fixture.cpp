/*
 * Turns a GameSetup into the files, settings and start hook of a TestRun, then drives the running
 * game frame by frame on behalf of the tests. Launch subscribes to the game's events before the
 * first frame and, unless told to stay in loading, goes on to the menu. The listeners fill
 * `states` and `roadEnded`, and RunToRoadEnd waits on the latter. Waits for a condition end in
 * Require, so a game that gets stuck throws instead of letting the test carry on.
 */
#include "tests/game/game_fixture.h"

#include <fmt/format.h>

#include "app/register_types.h"
#include "app/run.h"
#include "engine/content/content.h"
#include "engine/ui/box.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "game/config/remote_configs.h"
#include "game/runner/level/id_tables.h"
#include "game/screens/loading_panel.h"
#include "game/screens/menu_panel.h"

namespace {

std::string ControllerWith(const std::vector<std::vector<MiniGame>>& loops) {
    std::vector<std::string> loopTexts;
    for (const auto& loop : loops) {
        std::vector<std::string> games;
        for (const auto& [stages, mode] : loop) {
            games.push_back(fmt::format(R"({{"stageIDs": "{}", "levelMode": "{}"}})", stages, engine::NameOf(mode)));
        }
        // The size is read before the push, so names count from 0: the second loop is "Loop 1". A
        // loop without games still gets its entry, with an empty list.
        loopTexts.push_back(
            fmt::format(R"({{"name": "Loop {}", "miniGames": [{}]}})", loopTexts.size(), fmt::join(games, ",")));
    }
    return fmt::format(R"({{"ABController": {{"eightTurnLoopData": [{}]}}}})", fmt::join(loopTexts, ","));
}

TestRun::Options OptionsFor(GameSetup setup) {
    // Stages win over loops given beside them.
    if (!setup.stages.empty()) setup.loops = {{{setup.stages, setup.mode}, {setup.stages, setup.mode}}};
    // Replaces a controller file the test may have put in `files`; without stages or loops that
    // file stays as given.
    if (!setup.loops.empty()) setup.files["scenes/game/ab_controller.json"] = ControllerWith(setup.loops);
    // emplace leaves a "Bare" of the test's own in place.
    setup.ownStages.emplace("Bare", StraightStage());
    for (const auto& [id, json] : setup.ownStages) setup.files["test/" + id + ".json"] = json;

    // Captures a copy, because `setup` is gone by the time the hook runs. The table's paths go
    // without the ".json" that the file keys carry.
    const auto listOwnStages = [stages = setup.ownStages](TestRun&) {
        const auto table = engine::Content::FindAsset<RazivaRevorevu::Scripts::Stage::StageSaveData>("StageInfos");
        for (const auto& [id, json] : stages) table->stageSaveInfos.push_back({id, "test/" + id});
    };
    return {.registerTypes = app::RegisterTypes,
            .files = setup.files,
            .settings = setup.ads ? R"({"MarketingSettings": {"ShowDummyAds": true}})" : "",
            .scene = app::kGameScene,
            .beforeStart = listOwnStages,
            .preferences = setup.preferences,
            .framesPerSecond = setup.framesPerSecond,
            .seed = setup.seed};
}

/// Ends the test, from inside a helper too.
void Require(bool reached, std::string_view what) {
    if (!reached) throw std::runtime_error(fmt::format("the game never got to {}", what));
}

}  // namespace

// The arguments follow the placeholders, not the parameter list, so the length comes first. In
// `{{{}}}` the outer pairs are escaped braces, which is why callers pass their lists without any.
std::string StraightStage(std::string_view collectibles, std::string_view gates, float length) {
    return fmt::format(R"({{
        "StageBase": {{"collectableContainer": "Collectibles", "gateContainer": "Gates"}},
        "Spline": {{"points": [[0, 0, 0], [0, 0, {}]]}},
        "children": {{"Collectibles": {{"children": {{{}}}}}, "Gates": {{"children": {{{}}}}}}}
    }})",
                       length, collectibles, gates);
}

// The base is built first, from a copy, and only then is the setup moved into its member. Money is
// saved before Launch, so the first frame already finds it; 0 writes nothing and leaves the save
// as it is.
GameFixture::GameFixture(GameSetup gameSetup) : TestRun(OptionsFor(gameSetup)), setup(std::move(gameSetup)) {
    if (setup.money != 0) PlayerSaveData::SetMoney(setup.money);
    Launch();
}

// Does not write `setup.money` again, unlike the constructor, so what was earned or spent before
// stays.
void GameFixture::Relaunch() {
    Restart();
    Launch();
}

void GameFixture::Launch() {
    states.clear();
    Manager().OnGameStateChanged.Subscribe(&listener, [this](GameState, GameState state) { states.push_back(state); });
    // Cleared per level, so that RunToRoadEnd waits for this road and is not satisfied by the one
    // before.
    Levels().OnLevelStarted.Subscribe(&listener, [this](Level&) { roadEnded = false; });
    Levels().OnMiniGameFinished.Subscribe(&listener, [this] { roadEnded = true; });
    Step();
    RemoteConfigs::CurrentABID = setup.group;
    if (!setup.stayInLoading) EndLoading();
}

// Returns a plain reference into the active level. Keep an engine::Ref instead where the level may
// be destroyed in the meantime.
engine::Object& GameFixture::InLevel(std::string_view name) const {
    engine::Object* found = Levels().ActiveLevel()->Owner().FindNamed(name);
    Require(found != nullptr, fmt::format("a level with \"{}\" in it", name));
    return *found;
}

void GameFixture::EndLoading() {
    auto& loading = Find<LoadingPanel>();
    // Stopped first, so that no routine of the panel runs on beside the event raised by hand
    // below.
    loading.StopAllRoutines();
    loading.OnLoadingFinished.Raise(true);
    WaitFor(GameState::Menu);
    Step();
}

// Looks at the state between frames, so one that is entered and left within a single frame is
// missed here, though `states` has it.
void GameFixture::WaitFor(GameState state) {
    Require(StepUntil([&] { return State() == state; }), engine::NameOf(state));
}

void GameFixture::Press(engine::Ref<engine::Component> control) {
    const auto& selectable = dynamic_cast<const engine::Selectable&>(*control);
    engine::Vec2 center = engine::ScreenCenterOf(control->Owner());
    const auto standsReady = [&] {
        // Stores the new centre while comparing it with the last one. A button that slid from x =
        // 300 to 310 is not ready; if it is still at 310 a frame later, the tap goes there.
        const engine::Vec2 before = std::exchange(center, engine::ScreenCenterOf(control->Owner()));
        return selectable.CanBeTapped() && glm::distance(before, center) < 1;
    };
    // Sets the first two samples a frame apart; two from the same frame would agree even on a
    // moving button.
    Step();
    Require(StepUntil(standsReady, 10), "a tap on " + control->Owner().Path());
    Tap(center);
}

void GameFixture::Play() {
    Press(Find<MenuPanel>().startButton);
    WaitFor(GameState::Gameplay);
}

void GameFixture::SteerTo(float offset) {
    const engine::Vec2 start = host.screenSize / 2.0f;
    // Turns the wanted change of offset back into finger travel. From 0 to 2 at a horizontalSpeed
    // of 4 is half an inch, or 80 pixels at a density of 160. Measuring from the target, not from
    // where the runner is, keeps drags in quick succession exact.
    const float inches = (offset - Runner().TargetOffset()) / Runner().Data().horizontalSpeed;
    host.input.Press(start);
    Step();
    host.input.Move(start + engine::Vec2(inches * host.density, 0));
    Step();
    host.input.Release();
    Step();
}

// Stops on the first frame at or past z, so the bride may be up to a frame's travel beyond it. It
// measures world z, not distance along the road.
void GameFixture::RunToZ(float z) {
    Require(StepUntil([&] { return BridePosition().z >= z; }), fmt::format("z = {}", z));
}

void GameFixture::RunToRoadEnd() {
    Require(StepUntil([&] { return roadEnded; }, 120), "the end of the road");
}

void GameFixture::WinLevel() {
    Levels().CompleteLevel(true, false);
    WaitFor(GameState::FinishSuccess);
    WaitFor(GameState::Menu);
    Step();
}
