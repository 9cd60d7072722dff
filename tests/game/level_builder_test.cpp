/*
 * Checks how levels are put together from stages, mostly from small ones written in the tests
 * themselves. Apart from the id list test, each starts a GameFixture, whose setup lays those
 * stages over the game's content, and then looks at the active level or calls the level code
 * directly. Only the test of destroying a level plays it; the others work from the menu, or from a
 * start that is meant to fail.
 */
#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/runtime_level_creator.h"
#include "game/runner/stage/stage_base.h"
#include "idle/house/idle_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Ten units of straight road that heads off at an angle.
std::string SlantedStage(float degrees) {
    // The sums are left as text for the content loader to work out, and `{0}` puts the one
    // argument into both. The `json` delimiter is needed because the text itself contains `)"`,
    // which would end a plain raw string.
    return fmt::format(
        R"json({{"StageBase": {{}}, "Spline": {{"points": [[0, 0, 0], ["= 10 * sin({0})", 0, "= 10 * cos({0})"]]}}}})json",
        degrees);
}

TEST(StageList, IsTrimmedCutAtUnderscoresAndFramedForTheChase) {
    using RazivaRevorevu::Scripts::Level::StageIDsOf;
    // Duplicates and order are kept, and an id ends at its first underscore, so "5_the
    // first_swing" is just "5".
    EXPECT_THAT(StageIDsOf(" 3 , 5_the first_swing,3\n", LevelMode::Pool), ElementsAre("3", "5", "3"));
    EXPECT_THAT(StageIDsOf("7", LevelMode::BreakingUp), ElementsAre("H", "BreakupStart", "7", "BreakupFinish"));
}

TEST(LevelBuilder, JoinsPiecesEndToEndAndTurnsThemOnlyForRealBends) {
    struct Case {
        float bend, yawOfNext;
    };
    // 9 and 11 lie on either side of the bend from which the next piece is turned. Yaw is read
    // from 0 to 360, so -70 comes back as 290.
    for (auto [bend, yawOfNext] : {Case{9, 0}, {11, 11}, {-9, 0}, {-70, 290}}) {
        SCOPED_TRACE(bend);
        GameFixture game({.stages = "Slant, Bare, Bare", .ownStages = {{"Slant", SlantedStage(bend)}}});
        const auto& stages = game.Levels().ActiveLevel()->Stages();

        ASSERT_EQ(stages.size(), 3u);
        EXPECT_EQ(stages[0]->Owner().Position(), engine::Vec3(0));
        EXPECT_EQ(stages[0]->Owner().Forward(), engine::kForward);
        // Both later pieces expect the same yaw, since the second follows a straight one and has
        // nothing to add. The ends must meet even where a small bend is not followed by a turn.
        for (std::size_t i : {1, 2}) {
            EXPECT_LT(glm::distance(stages[i]->RoadSpline().PositionAt(0), stages[i - 1]->RoadSpline().PositionAt(1)),
                      1e-3);
            EXPECT_NEAR(stages[i]->Owner().Angles().y, yawOfNext, 0.01);
        }
    }
}

TEST(LevelBuilder, GivesTheModesLookToAllRoadButIceWaterAndTheShapeOfTopGround) {
    // The repeat makes four roads, each named after its layer so that InLevel can find it. Their
    // own mesh is 1 wide and they list no materials, so whatever differs from that came from the
    // mode.
    const std::string stage = R"({
        "StageBase": {}, "Spline": {"points": [[0, 0, 0], [0, 0, 10]]},
        "children": {"${it}": {"repeat": {"each": ["Default", "TopGround", "Ice", "WaterRoad"]}, "layer": "$it",
                               "SplineMesh": {"mesh": {"box": [1, 1, 1], "round": 0}}, "MeshRenderer": {}}}
    })";
    GameFixture game({.stages = "Mixed", .ownStages = {{"Mixed", stage}}});
    struct Case {
        const char* layer;
        bool takesMesh, takesMaterials;
    };
    for (auto [layer, takesMesh, takesMaterials] : {Case{"Default", true, true},
                                                    {"TopGround", false, true},
                                                    {"Ice", false, false},
                                                    {"WaterRoad", false, false}}) {
        const engine::Object& road = game.InLevel(layer);
        // Has the mesh built before its bounds are read.
        road.Get<engine::SplineMesh>().Built();
        const auto& renderer = road.Get<engine::MeshRenderer>();
        // The stage's own box is 1 wide along this straight road; more than 2 means the mode's
        // mesh has taken its place.
        EXPECT_EQ(renderer.WorldBounds().Size().x > 2, takesMesh) << layer;
        EXPECT_EQ(!renderer.materials.empty(), takesMaterials) << layer;
    }
}

TEST(LevelContent, FaultsAreFoundAtStartAndNamed) {
    // The empty entry in "Bare,,Bare" is not skipped but looked up as an id of its own. The last
    // case gives neither stages nor loops, as either would overwrite its controller file.
    const std::pair<GameSetup, const char*> cases[] = {
        {{.stages = "Bare, Nowhere"}, "\"Nowhere\" is missing from StageInfos"},
        {{.stages = "Bare,,Bare"}, "\"\" is missing from StageInfos"},
        {{.loops = {{{"Bare"}}, {}}}, "\"Loop 1\" is empty"},
        {{.files = {{"scenes/game/ab_controller.json", R"({"ABController": {}})"}}}, "list of loops is empty"},
    };
    for (const auto& [setup, fault] : cases) {
        // Some compilers refuse to capture a structured binding in a lambda; a plain reference
        // avoids that.
        const GameSetup& faulty = setup;
        EXPECT_THAT([&] { GameFixture game(faulty); }, testing::ThrowsMessage<engine::ContentError>(HasSubstr(fault)));
    }

    GameFixture game;
    // Data for one mode is not enough: the creator names a mode that has none.
    EXPECT_THAT([&] { game.Build(R"({"RuntimeLevelCreator": {"roadsData": [{"levelMode": "GirlDress"}]}})"); },
                testing::ThrowsMessage<engine::ContentError>(HasSubstr("Wedding has no road data")));
}

TEST(LoopPreview, BuildsTheFirstMiniGameOfItsModeAndTakesItAwayAtOnce) {
    GameFixture game({.stages = "Bare"});
    // The lists hold one, two and one stage, so a count of two below proves that the Pool game was
    // passed over and the first match taken, not the last.
    LoopData loop{.name = "Draft", .miniGames = {{"Bare", LevelMode::Pool}, {"Bare, Bare"}, {"Bare"}}};

    loop.CreateTempLevel();
    EXPECT_EQ(loop.tempLevel->Owner().Name(), "Level Draft");
    EXPECT_EQ(loop.tempLevel->Stages().size(), 2u);
    loop.DeleteTempLevel();
    // No frame is stepped in between, so the level has to be gone as soon as the call returns.
    EXPECT_FALSE(loop.tempLevel);

    ExpectLoggedError("Test MiniGame Not Found!");
    // No mini game in the loop has this mode, so the preview logs the error announced above.
    loop.testMode = LevelMode::Wedding;
    loop.CreateTempLevel();
}

TEST(LevelData, IsStillReadAsAnAsset) {
    const char* older = R"({"asset": "RazivaRevorevu.Scripts.Level.LevelData", "levelID": 4, "dressStageIDs": "3, 5"})";
    GameFixture game({.stages = "Bare", .files = {{"resources/Older.json", older}}});
    EXPECT_EQ(engine::Content::FindAsset<RazivaRevorevu::Scripts::Level::LevelData>("Older")->dressStageIDs, "3, 5");
}

TEST(IdTables, KeepTheFirstRecordOfAnId) {
    GameFixture game({.stages = "Bare", .ownStages = {{"Slant", SlantedStage(0)}}});
    // Taken before the second record exists, to compare with after the tables are read again.
    const auto first = StageSaveHandler::FindPart("Bare");
    using RazivaRevorevu::Scripts::Stage::StageSaveData;
    engine::Content::FindAsset<StageSaveData>("StageInfos")->stageSaveInfos.push_back({"Bare", "test/Slant"});

    // After the id comes the path that was turned down, then the one that is kept.
    ExpectLoggedError("Duplicated stage id: Bare test/Slant test/Bare");
    StageSaveHandler::InitializeStages();

    EXPECT_EQ(StageSaveHandler::FindPart("Bare"), first);
}

// Retries the level from five points of one road, with the groom's final started each time, and
// checks that objects, money and state are as they should be. One game serves all five passes, so
// anything left over by one would show up in the next.
TEST(Level, CanBeDestroyedAtAnyMomentOfItsRunAndLeavesNothingBehind) {
    const std::string busy = StraightStage(R"(
        "Coin": { "like": "items/money", "at": [0, 0, 5], "repeat": { "count": 8, "step": [0, 0, 3] } },
        "Obstacle": { "at": [0, 0, 6], "layer": "Obstacle", "BoxCollider": { "size": [7, 2, 1], "trigger": true } },
        "Ice": { "at": [0, 0, 9], "layer": "Ice", "BoxCollider": { "size": [7, 2, 1], "trigger": true } },
        "Swing": { "at": [0, 0, 12], "layer": "Swing", "BoxCollider": { "size": [7, 2, 1], "trigger": true },
                   "WeddingSwing": { "swingParent": "Ropes", "girlSitTransform": "Ropes/Seat" },
                   "children": { "Ropes": { "at": [0, 5, 4], "children": { "Seat": { "at": [0, -4.5, 0] } } } } })",
                                           "", 30);
    GameFixture game({.mode = LevelMode::ManDress, .stages = "Busy", .ownStages = {{"Busy", busy}}});
    // Counted at the menu before the first run; every pass must come back to this number.
    const std::size_t roots = engine::Scene::Roots().size();

    // The obstacle is at 6, the ice at 9 and the swing at 12, so the first three stops fall at or
    // near them. Then comes one among the later coins, which run from 5 to 26, and one just short
    // of the end at 30.
    for (float z : {5.8f, 8.5f, 13.0f, 20.0f, 29.9f}) {
        SCOPED_TRACE(z);
        // Refs turn false once their object is destroyed, which is what is checked below. They are
        // taken anew on each pass because every retry brings a new level.
        const engine::Ref<PlayerManager> bride = game.Bride();
        const engine::Ref<engine::Object> ropes = game.InLevel("Ropes");
        game.Play();
        game.RunToZ(z);
        game.Groom().StartWeddingFinal();
        const int money = game.Money();

        game.Manager().RetryGameplay();
        // Gives routines and timers of the old level three seconds to show themselves, were any
        // still running.
        game.Wait(3);

        EXPECT_FALSE(bride);
        EXPECT_FALSE(ropes);
        EXPECT_EQ(engine::Scene::Roots().size(), roots);
        EXPECT_EQ(game.Money(), money);
        // Asserted, because the next pass can only press start from the menu.
        ASSERT_EQ(game.State(), GameState::Menu);
    }
}

TEST(LevelBuilder, EndsARoadThatLeadsIntoTheGardenAtTheGardensGate) {
    struct Case {
        LevelMode mode;
        bool hasEnd;
    };
    for (auto [mode, hasEnd] : {Case{LevelMode::GirlDress, true},
                                {LevelMode::ManDress, true},
                                {LevelMode::WeddingCar, true},
                                {LevelMode::Pool, false}}) {
        SCOPED_TRACE(engine::NameOf(mode));
        // The last piece bends by 40 degrees, so an arch that merely kept the default direction
        // would fail the check of its facing.
        GameFixture game({.mode = mode, .stages = "Bare, Slant", .ownStages = {{"Slant", SlantedStage(40)}}});
        auto& level = *game.Levels().ActiveLevel();
        const engine::Spline& lastRoad = level.Stages().back()->RoadSpline();

        const engine::Object* end = level.Stages().back()->Owner().FindNamed("Arch");
        // Has to stop the test on a mismatch, as the lines below follow the pointer.
        ASSERT_EQ(end != nullptr, hasEnd);
        if (!hasEnd) continue;
        // It stands at the end of the last road, facing along it, where the garden begins.
        const engine::Object& roadEnd = *end->Parent();
        EXPECT_LT(glm::distance(roadEnd.Position(), lastRoad.PositionAt(1)), 1e-3);
        EXPECT_LT(glm::distance(roadEnd.Forward(), engine::Normalized(lastRoad.Evaluate(1).forward)), 1e-3);
        EXPECT_LT(glm::distance(roadEnd.Position(), level.GetIdleManager()->Owner().Position()), 1e-3);
    }
}

}  // namespace
