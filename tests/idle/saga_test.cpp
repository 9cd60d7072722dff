/*
 * Plays levels in a real game and checks the saga map shown between them: how nodes and doors lie
 * along the road, how the token walks from the level won to the next, and which sky, outfit and
 * camera are used on the way. WinUpToTheMap stops as the walk begins, for checks made during it,
 * while PlayAndWin takes a whole level. The map has to stay in step with the stored loop and
 * mini-game; ExpectTokenOnTheBuiltLevel compares the two after wins, losses and odd stored values.
 */
#include <fmt/format.h>
#include <set>

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "game/debug/debug_options.h"
#include "game/screens/finish_panels.h"
#include "game/screens/saga_panel.h"
#include "idle/saga/saga_door.h"
#include "idle/saga/saga_manager.h"
#include "idle/saga/saga_node.h"
#include "idle/saga/saga_road.h"
#include "marketing/core/ui/dummy_ads.h"
#include "modes/dress/accessory_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using enum GameState;
using engine::RenderSettings;
using Vornic::MarketingSDK::Core::UI::DummyInterstitialAd;
using Vornic::MarketingSDK::Core::UI::DummyRewardedAd;

// Measured along the road's spline, not as a straight line.
constexpr float kNodeGap = 9.61f;
const MiniGame kBride{"Bare", LevelMode::GirlDress};
const MiniGame kGroom{"Bare", LevelMode::ManDress};

struct SagaGame : GameFixture {
    using GameFixture::GameFixture;

    SagaManager& Map() const { return Find<SagaManager>(); }
    std::vector<engine::Ref<SagaNode>> Nodes() const { return Map().Owner().AllBelow<SagaNode>(); }
    engine::Vec3 TokenPosition() const { return Map().Token().Owner().Position(); }
    auto OpenNodeCount() const {
        return std::ranges::count(Nodes(), true, [](auto node) { return node->IsOpen(); });
    }

    // Finds the node by place alone, within 0.01 units, so it works only while the token rests.
    // During a walk it would throw and end the test.
    const SagaNode& NodeUnderToken() const {
        for (const auto& node : Nodes()) {
            if (glm::distance(node->Owner().Position(), TokenPosition()) < 0.01f) return *node;
        }
        throw std::runtime_error("the token stands on no node");
    }

    void ExpectTokenOnTheBuiltLevel() const {
        const SagaNode& node = NodeUnderToken();
        // Addresses are compared, not contents, because a loop may hold equal mini-games and only
        // the address tells the second from the first. A failed assert leaves just this helper,
        // before the loop pointer is followed, and the calling test goes on.
        ASSERT_EQ(node.loop, &Levels().GetCurrentLoop());
        EXPECT_EQ(&node.loop->miniGames.at(node.miniGameIndex), &Levels().GetCurrentMiniGame());
        EXPECT_EQ(node.Mode(), Manager().GetLevelMode());
        EXPECT_TRUE(node.IsOpen());
    }

    void PlayAndWin() {
        Play();
        WinLevel();
    }

    /// Up to the first frame of the walk.
    void WinUpToTheMap() {
        Play();
        Levels().CompleteLevel(true, false);
        // Refers to the search function itself, so each frame of the wait looks through the scene
        // afresh.
        auto& interstitials = engine::Scene::FindAll<DummyInterstitialAd>;
        // An ad may or may not come between the win and the map. Waiting for either one keeps the
        // helper usable with both.
        ASSERT_TRUE(StepUntil([&] { return State() == Saga || !interstitials(engine::Hidden::Skip).empty(); }));
        if (State() != Saga) Press(Find<DummyInterstitialAd>().closeButton);
        WaitFor(Saga);
    }
};

TEST(SagaMap, LaysFourLoopsOfEvenlySpacedNodesAlongOneUnbrokenRoad) {
    SagaGame game({.loops = {{kBride, kGroom, kBride}, {kGroom}, std::vector(8, kBride)}});

    const auto nodes = game.Nodes();
    // The map holds four loops at the start: the three given, with 3, 1 and 8 nodes, and then the
    // second again with its 1, which makes 13.
    ASSERT_EQ(nodes.size(), 3 + 1 + 8 + 1) << "the introduction does not come round again";
    EXPECT_EQ(game.OpenNodeCount(), 3);
    // One door before each of the three locked loops; the open first loop has none.
    EXPECT_EQ(game.Map().Owner().AllBelow<SagaDoor>().size(), 3);

    EXPECT_NEAR(nodes[0]->nodeSpline->Length(0, nodes[0]->nodePercent), kNodeGap, 0.02);
    for (std::size_t index = 1; index < nodes.size(); ++index) {
        const SagaNode &from = *nodes[index - 1], &to = *nodes[index];
        float gap = to.nodeSpline->Length(from.nodePercent, to.nodePercent);
        // When two neighbours lie on different pieces of road, the gap is the rest of the first
        // piece plus the start of the next. The pieces must also meet, or that sum would hide a
        // break in the road.
        if (from.nodeSpline != to.nodeSpline) {
            gap = from.nodeSpline->Length(from.nodePercent, 1) + to.nodeSpline->Length(0, to.nodePercent);
            EXPECT_LT(glm::distance(from.nodeSpline->PositionAt(1), to.nodeSpline->PositionAt(0)), 0.001);
        }
        EXPECT_NEAR(gap, kNodeGap, 0.02) << "before node " << index;
    }
}

TEST(SagaMap, PicturesAndNamesEveryMode) {
    GameFixture game({.stages = "Bare"});
    auto& node = game.Build(R"({"like": "saga/node"})").Get<SagaNode>();
    const auto& text = node.Owner().GetBelow<engine::WorldText>(engine::Hidden::Include);
    // Counts on BonusLevel being the last mode; one added after it would go untested.
    const int modeCount = static_cast<int>(LevelMode::BonusLevel) + 1;

    // A set keeps equal names once, so two modes sharing a name make it smaller than the number of
    // modes.
    std::set<std::string> names;
    for (int mode = 0; mode < modeCount; ++mode) {
        // The direction has length 2 while the forward checked below must come out near 1, so only
        // where it points may matter.
        node.InitNode(static_cast<LevelMode>(mode), false, {0, 0, 2});
        EXPECT_TRUE(node.Owner().FindNamed("Lock"));
        node.OpenNode();
        EXPECT_FALSE(node.Owner().FindNamed("Lock"));
        EXPECT_NEAR(node.Owner().FindNamed("Upright")->Forward().z, 1, 0.001) << "mode " << mode;
        names.insert(text.GetText());
    }
    EXPECT_EQ(names.size(), modeCount);
    EXPECT_FALSE(text.IsRunning()) << "the name waits for the token";
}

TEST(SagaMap, WalksFromTheNodeBeforeInTheStoredOutfitAndUnderItsOwnSky) {
    // A stored MiniGame of 1 makes the won level the second node, so the walk leads from
    // Nodes()[1] to Nodes()[2].
    SagaGame game({.loops = {{kBride, kGroom, kGroom}}, .preferences = R"({"MiniGame": 1})"});
    const RenderSettings levelSettings = RenderSettings::Current();
    const int piece = 100;
    PlayerSaveData::SaveGirlCollectedItems({{piece, true}});
    // Changed after levelSettings was read, so finding it still false at the end shows that the
    // walk gives back the settings it found.
    RenderSettings::Current().shadows = false;

    game.WinUpToTheMap();
    // Asks for the map again while the walk is under way; the token must still end just one node
    // on.
    game.Manager().ChangeCurrentGameState(Saga);

    EXPECT_LT(glm::distance(game.TokenPosition(), game.Nodes()[1]->Owner().Position()), 0.5);
    EXPECT_THAT(game.Map().Token().Owner().GetBelow<AccessoryManager>().GetCollectedItems(), testing::Contains(piece));
    EXPECT_NE(RenderSettings::Current().sky, levelSettings.sky);
    const engine::Vec3 eye = engine::Camera::Main()->Owner().Position();
    EXPECT_LT(glm::distance(eye, game.TokenPosition()), 20);
    // The map's camera hangs more than twice the fog's reach above the bride.
    EXPECT_GT(eye.y - game.BridePosition().y, 2 * levelSettings.fogEnd);

    game.WaitFor(Menu);
    game.Wait(5);
    EXPECT_EQ(&game.NodeUnderToken(), game.Nodes()[2].Get()) << "a second start during the walk does nothing";
    EXPECT_EQ(RenderSettings::Current().sky, levelSettings.sky);
    EXPECT_EQ(RenderSettings::Current().fogEnd, levelSettings.fogEnd);
    EXPECT_FALSE(RenderSettings::Current().shadows);
    EXPECT_LT(glm::distance(engine::Camera::Main()->Owner().Position(), game.BridePosition()), 20);
}

TEST(SagaMap, OpensTheNextLoopAtItsDoorAndAddsAnotherOnTheWalkAfter) {
    // At 8 frames a second one step lasts 125 ms, so the door must also open in time when the
    // token moves in long strides.
    for (double framesPerSecond : {60.0, 8.0}) {
        SagaGame game({.loops = {{kBride}, std::vector(9, kGroom)}, .framesPerSecond = framesPerSecond});
        const auto& road = game.Nodes()[1]->nodeSpline->Owner().Get<SagaRoad>();
        const auto roadMaterial = [&] { return road.Owner().Get<engine::MeshRenderer>().SharedMaterial(); };

        game.WinUpToTheMap();
        const auto firstSky = RenderSettings::Current().sky;
        EXPECT_NE(roadMaterial(), road.OpenMaterial());
        // The first frame with more than one open node is the moment the door opens. Material and
        // sky must have changed by that same frame, with the token still about 1.3 units from
        // where the new piece begins.
        ASSERT_TRUE(game.StepUntil([&] { return game.OpenNodeCount() > 1; }));
        EXPECT_NEAR(glm::distance(game.TokenPosition(), road.Owner().Position()), 1.3, 0.25);
        EXPECT_EQ(roadMaterial(), road.OpenMaterial());
        EXPECT_NE(RenderSettings::Current().sky, firstSky);

        game.WaitFor(Menu);
        game.Wait(4);
        EXPECT_EQ(game.OpenNodeCount(), 1 + 9);
        // 1 + 3 * 9 = 28 nodes are the four loops laid at the start, so the first walk adds none.
        // The second walk lays another nine, which makes 37.
        EXPECT_EQ(game.Nodes().size(), 1 + 3 * 9);
        game.PlayAndWin();
        EXPECT_EQ(game.OpenNodeCount(), 1 + 9);
        EXPECT_EQ(game.Nodes().size(), 1 + 4 * 9);
    }
}

TEST(SagaMap, LetsGoOfTheLoopsFarBehindSoThatItNeverGrows) {
    SagaGame game({.loops = {{kBride}, {kGroom}, {kBride, kGroom}}, .framesPerSecond = 15});
    const auto pieces = [&] { return game.Map().Owner().AllBelow<SagaRoad>().size(); };
    std::vector<std::size_t> nodes, roads;
    // After the introduction the loops of one and two levels take turns, so nine wins pass six
    // doors, enough for a map that kept everything to outgrow the limits below.
    for (int level = 0; level < 9; ++level) {
        game.ExpectTokenOnTheBuiltLevel();
        game.PlayAndWin();
        nodes.push_back(game.Nodes().size());
        roads.push_back(pieces());
    }
    // The piece walked, the one before it and the three locked ones ahead.
    EXPECT_THAT(roads, testing::Each(testing::Le(2u + 3)));
    // No loop here has more than two levels, so five pieces hold at most ten nodes.
    EXPECT_THAT(nodes, testing::Each(testing::Le(2u * (2 + 3))));
    EXPECT_LE(game.Map().Owner().AllBelow<SagaDoor>().size(), 2u + 3);
}

TEST(SagaMap, StartsEachLaunchWithTheMaterialAfterTheFourUsedBefore) {
    SagaGame game({.stages = "Bare"});
    EXPECT_EQ(LevelSaveData::GetSagaMaterialIndex(), 4);
    game.Relaunch();
    // Each launch uses four materials, one for each loop laid. Two launches make 8, which wraps
    // round the five materials to 3.
    EXPECT_EQ(LevelSaveData::GetSagaMaterialIndex(), 8 % 5);
}

TEST(SagaMap, StaysInStepWithAnyStoredPosition) {
    // The same value goes into all three keys. 2147483647 is the largest int, so adding one to it
    // would overflow; the last value is a JSON string where a number belongs.
    for (const char* number : {"0", "2", "3", "1000", "2147483647", "-7", "\"text\""}) {
        SCOPED_TRACE(number);
        SagaGame game({.loops = {{kBride, kGroom, kGroom}, {kGroom, kBride}, {kBride, kBride, kGroom}},
                       .preferences = fmt::format(R"({{"Loop": {0}, "MiniGame": {0}, "SagaMaterial": {0}}})", number),
                       .framesPerSecond = 15});
        // No loop has more than three levels, so four wins pass at least one door wherever the
        // start falls.
        for (int level = 0; level < 4; ++level) {
            game.ExpectTokenOnTheBuiltLevel();
            game.PlayAndWin();
        }
    }
}

TEST(SagaMap, StaysInStepThroughALossARetryAndAStepBack) {
    SagaGame game({.loops = {{kBride, kGroom}, {kGroom, kBride, kGroom}}});
    // Turns false once its node is destroyed, which is how the test notices that the map was built
    // anew.
    const engine::Ref<SagaNode> first = game.Nodes()[0];
    const auto lose = [&] {
        game.Play();
        game.Levels().CompleteLevel(false, true);
        game.WaitFor(FinishFail);
    };

    lose();
    game.Manager().RetryGameplay();
    game.ExpectTokenOnTheBuiltLevel();
    for (int level = 0; level < 2; ++level) {
        lose();
        game.WaitFor(Menu);
        game.ExpectTokenOnTheBuiltLevel();
    }
    EXPECT_TRUE(first) << "nothing so far called for a new map";

    game.Play();
    DebugOptions::Current().GoBackLevel();
    game.WaitFor(FinishFail);
    game.WaitFor(Menu);
    // The step back must leave the loop index at 0, not below it.
    EXPECT_EQ(LevelSaveData::GetLoopIndex(), 0);
    game.ExpectTokenOnTheBuiltLevel();
}

TEST(SagaMap, OffersTheBonusLevelAtALoopsEndAndCleansUpOnceWhetherItIsPlayedOrSkipped) {
    for (bool played : {true, false}) {
        SCOPED_TRACE(played ? "played" : "skipped");
        SagaGame game({.loops = {{kBride}, {kGroom}}, .group = ABController::ABState::BonusLevel, .ads = true});
        const engine::Ref<SagaNode> first = game.Nodes()[0];
        const int theme = LevelSaveData::GetThemeIndex();
        SagaPanel& panel = game.Find<SagaPanel>();

        game.WinUpToTheMap();
        // Far longer than the walk: the map now waits for an answer and must not move on by
        // itself.
        game.Wait(10);
        EXPECT_EQ(game.State(), Saga);
        EXPECT_EQ(game.NodeUnderToken().Mode(), LevelMode::BonusLevel);
        // The theme moves on only after the bonus level is settled, and by one whether it was
        // played or skipped.
        EXPECT_EQ(LevelSaveData::GetThemeIndex(), theme);

        game.Press(played ? panel.continueButton : panel.noThanksButton);
        if (played) {
            game.Press(game.Find<DummyRewardedAd>().claimButton);
            game.WaitFor(Menu);
            EXPECT_EQ(game.Manager().GetLevelMode(), LevelMode::BonusLevel);
            game.WinUpToTheMap();
        }
        game.WaitFor(Menu);

        EXPECT_EQ(LevelSaveData::GetThemeIndex(), theme + 1);
        game.ExpectTokenOnTheBuiltLevel();
        EXPECT_TRUE(first) << "the token walked on along the same map";
    }
}

TEST(SagaMap, SwitchedOffBuildsNothingAndCompletesAtOnce) {
    GameFixture game({.stages = "Bare"});
    auto& map = game.Build(R"({"children": {"Token": {"active": false, "PlayerManager": {}}},
        "SagaManager": {"isSagaEnable": false, "sagaPlayer": "Token", "cloudsParent": "."}})")
                    .Get<SagaManager>();
    int completions = 0;
    map.SagaCompleted.Subscribe(&map, [&] { ++completions; });

    map.InitSaga();
    map.StartSaga();
    map.StartSaga();

    // No frame passes between start and check, so each start has to report completion within the
    // call.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(map.Owner().FindBelow<SagaNode>());
}

}  // namespace
