/*
 * Plays the cake and ring modes, in which a line of pieces grows, passes machines, loses pieces to
 * obstacles and holes, and is paid for and stored at the road's end. Small helpers describe things
 * by their distance, RoadWith turns them into a stage, and StackRun starts it and reads the line,
 * the price tag and the parts shown. Many tests run the same road in both modes, since the path
 * templates fill in the right kind. Pieces are held through handles that turn false once their
 * object is gone, so tests copy the line before it changes. The last tests check the stored lists,
 * including damaged ones.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "idle/house/idle_manager.h"
#include "modes/stack/cake_and_ring_controllers.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/cake_props.h"
#include "modes/stack/ring_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using RazivaRevorevu::Scripts::Player::CakeController;
using RazivaRevorevu::Scripts::Player::RingController;
using RazivaRevorevu::Scripts::Player::StackController;
using testing::ElementsAre;

constexpr float kRoadLength = 80;
constexpr LevelMode kTwins[] = {LevelMode::CakeStack, LevelMode::RingStack};

/// Something in the middle of the road. "{}" in its path stands for "cake" or "ring".
struct Thing {
    float z;
    std::string path;
    // This is an empty JSON object for the stage text, not a placeholder as in the path; it is
    // inserted as it stands.
    std::string with = "{}";
    float x = 0;
};

Thing Piece(float z, std::string look = "{}") {
    return {z, "stack/items/{}", std::move(look)};
}
Thing Machine(float z, const std::string& name) {
    return {z, "stack/{}/machines/" + name};
}
// Works on its own copy, so the thing passed in keeps its place on the centre line.
Thing Aside(Thing thing, float x) {
    thing.x = x;
    return thing;
}
Thing Hole(float z) {
    return {z, "stack/props/hole"};
}
Thing Hurdle(float z) {
    return {z, "items/obstacles/hurdle"};
}

GameSetup RoadWith(LevelMode mode, const std::vector<Thing>& things, double framesPerSecond) {
    std::vector<std::string> objects;
    for (const Thing& thing : things) {
        // The path is known only at run time, hence fmt::runtime. A path without "{}", such as the
        // hole's, comes out unchanged because the extra argument is ignored.
        const std::string path = fmt::format(fmt::runtime(thing.path), mode == LevelMode::CakeStack ? "cake" : "ring");
        // The name comes from the distance alone, so two things on one road need different z
        // values, even when they stand side by side.
        objects.push_back(fmt::format(R"("At {0}": {{ "like": "{1}", "with": {2}, "at": [{3}, 0, {0}] }})", thing.z,
                                      path, thing.with, thing.x));
    }
    const std::string stage = StraightStage(fmt::format("{}", fmt::join(objects, ",")), "", kRoadLength);
    return {.mode = mode, .stages = "A", .ownStages = {{"A", stage}}, .framesPerSecond = framesPerSecond};
}

/// A started level of one straight stage.
struct StackRun : GameFixture {
    // The level is already being played when the constructor returns, so whatever a test reads
    // first is the state after the start.
    StackRun(LevelMode mode, const std::vector<Thing>& things, double framesPerSecond = 60)
        : GameFixture(RoadWith(mode, things, framesPerSecond)),
          hands(mode == LevelMode::CakeStack ? "CakeHands" : "RingHands") {
        Play();
    }

    // The cast is unchecked, so the mode must be one of the two stacking ones. The reference
    // follows the live line; copy it to keep hold of pieces that are about to leave.
    const StackController::Pieces& Line() const { return static_cast<StackController&>(Runner()).Stacks(); }
    std::string Text(std::string_view path) const {
        return Bride().Owner().FindChild(path)->Get<engine::WorldText>().text;
    }
    std::string Tag() const { return Text(hands + "/Tag/Text"); }
    std::string Earned() const { return Text(hands + "/Pop/Earned"); }

    std::string hands;  ///< Each mode's own.

    /// The names of the parts that the first piece shows.
    template <class Item>
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& part : Line().at(0)->Owner().AllBelow<Item>()) names.push_back(part->Owner().Name());
        return names;
    }
    // Like Shown, this looks at the first piece and so needs a line that isn't empty.
    engine::MeshRenderer& Part(std::string_view path) const {
        return Line().at(0)->Owner().FindChild(path)->Get<engine::MeshRenderer>();
    }
};

TEST(StackLine, PaysAndStoresWhatWasMergedAtAnyFrameRate) {
    struct Case {
        LevelMode mode;
        std::string machine, key, stored;
    };
    // The start piece and the heart pass the machine at 25 and are upgraded, while the pink one
    // joins at 40 and stays at 0. The stored order isn't the order of merging: the pink piece
    // comes before the heart.
    const Case cases[] = {
        {LevelMode::CakeStack, "oven", "CakeStates",
         R"([{"upgradeType":2,"shapeType":0,"colorType":5},{"upgradeType":0,"shapeType":0,"colorType":1},)"
         R"({"upgradeType":2,"shapeType":1,"colorType":5}])"},
        {LevelMode::RingStack, "cutter", "RingStates",
         R"([{"upgradeType":1,"shapeType":0,"colorType":0,"isShiny":false},)"
         R"({"upgradeType":0,"shapeType":0,"colorType":2,"isShiny":false},)"
         R"({"upgradeType":1,"shapeType":1,"colorType":0,"isShiny":false}])"}};
    for (const auto& [mode, machine, key, stored] : cases) {
        for (const double rate : {15, 60}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", key, rate));
            StackRun game(mode,
                          {Piece(15, R"({"shape": "heart"})"), Machine(25, machine), Piece(40, R"({"color": "pink"})")},
                          rate);
            EXPECT_EQ(game.Tag(), "120 ");

            game.RunToZ(50);
            // Three pieces at 120 make 360, and the machine adds 30 to each of the two that passed
            // it.
            EXPECT_EQ(game.Tag(), "420 ");
            // The worth is shown on the tag while running, but paid only at the road's end.
            EXPECT_EQ(game.Money(), 0);

            game.RunToRoadEnd();
            EXPECT_EQ(game.Money(), 420);
            // The whole text is compared, so the order of the fields and the lack of spaces are
            // part of what is checked.
            EXPECT_EQ(engine::Preferences::GetString(key), stored);
            EXPECT_TRUE(game.Line().empty());
        }
    }
}

TEST(StackLine, AnObstacleTakesTheFrontPieceButNeverTheLast) {
    for (const LevelMode mode : kTwins) {
        for (const double rate : {15, 60}) {
            StackRun game(mode, {Piece(12), Piece(15), Hurdle(30)}, rate);
            game.RunToZ(20);
            // Taken before the hit, because the line drops this piece and could no longer lead to
            // it.
            const auto front = game.Line().at(2);

            ASSERT_TRUE(game.StepUntil([&] { return game.Line().size() == 2; }));
            const float hitAt = game.BridePosition().z;
            EXPECT_FALSE(front->Owner().IsActive());
            EXPECT_EQ(game.Earned(), "-120 ");
            game.Wait(0.3);
            EXPECT_LT(game.BridePosition().z, hitAt - 1);

            game.RunToRoadEnd();  // straight on, through the hurdle
            // The line was worth 360. The first hit leaves 240, the push back brings a second hit
            // that leaves 120, and the last piece then gets through.
            EXPECT_EQ(game.Money(), 120);
        }
    }
}

TEST(StackLine, EmptyHandsLoseOnlyPastTheLastPieceAndLeaveNothingBehind) {
    for (const LevelMode mode : kTwins) {
        // The first hole takes the start piece, but two pieces still lie ahead, so the run goes on
        // with empty hands. The second takes both of those with nothing left to pick up, and that
        // ends it.
        StackRun game(mode, {Hole(15), Piece(30), Piece(33), Hole(50)});
        const auto first = game.Line().at(0);

        game.RunToZ(24);
        EXPECT_EQ(game.Tag(), "0 ");
        EXPECT_LT(first->Owner().Position().y, -1);
        game.RunToZ(40);
        EXPECT_EQ(game.Tag(), "240 ");

        game.WaitFor(GameState::FinishFail);
        EXPECT_LT(game.BridePosition().z, 50);
        game.Levels().PrepareCurrentLevel();
        game.Step();
        // The handle turns false when the piece is destroyed, so this shows that a piece lost down
        // a hole doesn't outlive its level.
        EXPECT_FALSE(first);
    }
}

TEST(StackLine, AnObstacleAfterTheRoadIsFinishedNeitherFailsAgainNorFailsASuccess) {
    for (const LevelMode mode : kTwins) {
        for (const bool failed : {true, false}) {
            SCOPED_TRACE(fmt::format("{} after a {}", engine::NameOf(mode), failed ? "failure" : "success"));
            StackRun game(mode, failed ? std::vector{Hole(15)} : std::vector<Thing>{});
            std::vector<bool> ends;
            engine::Tracked listener;
            // Every report is kept, so a second failure would show as a second entry. After a
            // failure the list must stay at one false, and after a success it must stay empty.
            game.Runner().PlayerFailed.Subscribe(&listener, [&](bool success) { ends.push_back(success); });

            if (failed) {
                ASSERT_TRUE(game.StepUntil([&] { return !ends.empty(); }));
            } else {
                game.RunToRoadEnd();
                game.Wait(2);  // the cake is handed over and the hands are empty
                ASSERT_TRUE(game.Line().empty());
            }
            const float z = game.BridePosition().z;
            auto& runner = game.Runner();
            // No obstacle stands here, so the hit is reported by hand; the two controllers have
            // different names for it.
            mode == LevelMode::CakeStack ? static_cast<CakeController&>(runner).OnCakeHitObstacle()
                                         : static_cast<RingController&>(runner).OnRingHitObstacle();
            game.Wait(0.5);
            EXPECT_EQ(ends, failed ? std::vector{false} : std::vector<bool>{});
            EXPECT_FLOAT_EQ(game.BridePosition().z, z) << "no push back";
        }
    }
}

TEST(StackLine, PiecesStillCarriedGoWithTheLevel) {
    for (const LevelMode mode : kTwins) {
        StackRun game(mode, {Piece(12)});
        game.RunToZ(20);
        // A copy of the handles, since the line itself goes with the old level. Entry 0 is the
        // start piece and entry 1 the one picked up at 12.
        const StackController::Pieces carried = game.Line();

        game.Levels().PrepareCurrentLevel();
        game.Step();
        EXPECT_FALSE(carried.at(0) || carried.at(1));
    }
}

TEST(StackLine, TheIdleAreaIsDrawnOnlyOnceTheFinishedPieceHasBeenShown) {
    for (const LevelMode mode : kTwins) {
        StackRun game(mode, {Piece(12)});
        const engine::Object& idle = game.Levels().ActiveLevel()->GetIdleManager()->Owner();
        // Counts what is switched on rather than what exists: the idle area is there from the
        // start, with its renderers and canvases disabled.
        const auto drawn = [&idle] {
            int count = 0;
            for (const auto& renderer : idle.AllBelow<engine::Renderer>()) count += renderer->IsEnabled() ? 1 : 0;
            for (const auto& canvas : idle.AllBelow<engine::Canvas>()) count += canvas->IsEnabled() ? 1 : 0;
            return count;
        };
        EXPECT_EQ(drawn(), 0);
        // Half a unit before the end, at 79.5, nothing of the idle area may be drawn yet.
        game.RunToZ(kRoadLength - 0.5f);
        EXPECT_EQ(drawn(), 0);

        game.RunToRoadEnd();
        EXPECT_GT(drawn(), 100);
    }
}

TEST(StackLine, APassedMachineTakesItsMatAndItsFireAlong) {
    for (const auto& [mode, name] :
         {std::pair{LevelMode::CakeStack, "cake/machines/oven"},
          std::pair{LevelMode::RingStack, "ring/machines/cutter"}, std::pair{LevelMode::CakeStack, "props/conveyor"}}) {
        // The name is already filled in here, so the path has no "{}" left for RoadWith to
        // replace.
        StackRun game(mode, {{20, fmt::format("stack/{}", name)}});
        const engine::Object& machine = *game.Levels().ActiveLevel()->Owner().FindNamed("At 20");
        const auto shown = [&machine] {
            int count = 0;
            for (const auto& part : machine.AllBelow<engine::Renderer>()) count += part->IsEnabled() ? 1 : 0;
            // Fire is counted by whether it is playing, as a particle system could burn on after
            // the machine's renderers are off.
            for (const auto& fire : machine.AllBelow<engine::ParticleSystem>()) count += fire->IsPlaying() ? 1 : 0;
            return count;
        };
        game.RunToZ(12);
        const int before = shown();
        EXPECT_GT(before, 3) << name;
        game.RunToZ(24);
        EXPECT_EQ(shown(), 0) << name;
    }
}

TEST(StackLine, AtTheRoadsEndTheWorthStepsAsideAndUpClearOfTheWrists) {
    StackRun game(LevelMode::RingStack, {Piece(20)});
    const engine::Object& tag = *game.Bride().Owner().FindChild("RingHands/Tag");
    // A copy of the place the tag has during the run, which both distances below are measured
    // from.
    const engine::Vec3 home = tag.LocalPosition();
    game.RunToRoadEnd();
    // Either side will do, so only the size of the sideways step is checked.
    EXPECT_NEAR(std::abs(tag.LocalPosition().x - home.x), 1.4f, 1e-4f);
    EXPECT_NEAR(tag.LocalPosition().y - home.y, 0.6f, 1e-4f);
}

TEST(StackLine, AHoleGoesWholeOnceTheHandsPieceIsPastItsMouth) {
    for (const LevelMode mode : kTwins) {
        // The piece at 40 keeps the run alive: the hole takes the start piece, and without another
        // ahead the level would fail before z 30.
        StackRun game(mode, {Hole(20), Piece(40)});
        const engine::Object& hole = *game.Levels().ActiveLevel()->Owner().FindNamed("At 20");
        const auto acting = [&hole] {
            int count = 0;
            for (const auto& part : hole.AllBelow<engine::Renderer>()) count += part->IsEnabled() ? 1 : 0;
            for (const auto& mouth : hole.AllBelow<engine::BoxCollider>()) count += mouth->IsEnabled() ? 1 : 0;
            return count;
        };
        // Its mouth ends at 20.4, and the near side of the hands' piece is 0.4 ahead of them.
        game.RunToZ(19.8f);
        // One renderer and one collider. At 19.8 the near side of the piece is at 20.2, still over
        // the mouth; at 20.3 it is at 20.7, past the end at 20.4.
        EXPECT_EQ(acting(), 2) << static_cast<int>(mode);
        game.RunToZ(20.3f);
        EXPECT_EQ(acting(), 0) << static_cast<int>(mode);
        game.RunToZ(30);
        EXPECT_EQ(acting(), 0) << static_cast<int>(mode);
    }
}

TEST(StackLine, APieceThatTheLineHasGoneByGoesAndIsPickedUpNoMore) {
    for (const LevelMode mode : kTwins) {
        // Set 1.7 to the side, so that a line running down the middle misses it.
        StackRun game(mode, {Aside(Piece(20), 1.7f), Piece(40)});
        const engine::Object& missed = *game.Levels().ActiveLevel()->Owner().FindNamed("At 20");
        game.RunToZ(19);
        EXPECT_TRUE(missed.IsActive()) << static_cast<int>(mode);
        // It goes whole, with its mark on the road.
        game.RunToZ(23);
        EXPECT_FALSE(missed.IsActive()) << static_cast<int>(mode);
        game.RunToZ(44);
        EXPECT_EQ(game.Line().size(), 2u) << "the start piece and the one ahead, not the one gone by";
    }
}

TEST(StackLine, APulseWaveSurvivesALineThatShrinksUnderIt) {
    std::vector<Thing> road;
    // Twelve pieces one unit apart, from 20 to 31, join in quick succession, and the hole at 34
    // empties the line soon after the last of them.
    for (float z = 20; z < 32; ++z) road.push_back(Piece(z));
    road.push_back(Hole(34));
    StackRun game(LevelMode::CakeStack, road, 15);

    game.WaitFor(GameState::FinishFail);
    EXPECT_TRUE(game.Line().empty());
}

TEST(Cake, GoesFromBatterToADecoratedTierAndKeepsItsColourInANewShape) {
    StackRun game(LevelMode::CakeStack,
                  {Machine(12, "cream"), Machine(20, "mixer"), Machine(28, "oven"), Machine(36, "blue"),
                   Machine(44, "cream"), Machine(52, "star"), Machine(60, "candles")});
    // Runs on before it looks, so the calls below must go up in z. The machines stand 8 apart, and
    // each stop lies between two of them.
    const auto shownAt = [&](float z) {
        game.RunToZ(z);
        return game.Shown<CakeUpgradeItemBase>();
    };

    // Cream has nothing to sit on while the cake is batter, so the parts shown stay as they were.
    EXPECT_THAT(shownAt(16), ElementsAre("defaultShape 1"));
    EXPECT_EQ(game.Line()[0]->CurrentPrice(), 150) << "a machine that changes nothing still adds to the price";
    EXPECT_THAT(shownAt(24), ElementsAre("defaultShape 2"));
    EXPECT_THAT(shownAt(32), ElementsAre("defaultShape 3"));
    // Material 1 of this part is the one that icing replaces, so it is kept to compare before and
    // after.
    const auto plain = game.Part("defaultShape 3").SharedMaterial(1);
    EXPECT_THAT(shownAt(48), ElementsAre("defaultShape 3", "defaultShape 4"));
    const auto iced = game.Part("defaultShape 3").SharedMaterial(1);
    EXPECT_NE(iced, plain);
    EXPECT_THAT(shownAt(56), ElementsAre("star 3", "star 4"));
    // The star is a different part, yet it must carry the very material that the blue machine gave
    // to the old shape.
    EXPECT_EQ(game.Part("star 3").SharedMaterial(1), iced);
    EXPECT_THAT(shownAt(66), ElementsAre("star 3", "star 8"));
    EXPECT_EQ(game.Part("star 3").blendWeight, 0);
    // 120 for the cake and 30 for each of the seven machines, the first cream included.
    EXPECT_EQ(game.Tag(), "330 ");
}

TEST(Cake, IcingOnBatterAddsTheSpongeAndColoursTheCake) {
    StackRun game(LevelMode::CakeStack, {Machine(12, "blue")});
    game.RunToZ(18);

    const auto& cake = game.Line().at(0)->Owner().Get<CakeManager>();
    EXPECT_THAT(game.Shown<CakeUpgradeItemBase>(), ElementsAre("defaultShape 1", "defaultShape 3"));
    // The sponge is shown as well, but the cake still counts as state1, since icing isn't baking.
    EXPECT_EQ(cake.CurrentUpgradeType(), CakeManager::UpgradeType::state1);
    EXPECT_EQ(cake.CurrentCakeColor(), CakeManager::ColorType::blue);
}

TEST(Cake, TheLineEndsAsATowerCrownedOnTop) {
    StackRun game(LevelMode::CakeStack, {Piece(12), Piece(15)});
    game.RunToZ(20);
    // Copied while the pieces are still a line, to follow the same three once they are stacked.
    const StackController::Pieces tiers = game.Line();

    ASSERT_TRUE(game.StepUntil([&] { return game.Runner().IsRoadFinished(); }));
    game.Wait(0.5);

    for (std::size_t i = 1; i < tiers.size(); ++i) {
        const engine::Object& tier = tiers[i]->Owner();
        // Each tier hangs below the previous one in the object tree, so scales multiply: with 0.85
        // a step, the top of three is 0.7225 of the base.
        EXPECT_EQ(tier.Parent(), &tiers[i - 1]->Owner());
        EXPECT_LT(glm::distance(tier.LocalPosition(), {0, 0.5f, 0}), 1e-4f);
        EXPECT_NEAR(tier.LocalScale().x, 0.85f, 1e-4f);
        // The topping shows on the last tier, index 2, and must be off on the one beneath it.
        EXPECT_EQ(tier.Get<CakeManager>().topPolish->IsActive(), i == 2);
    }
}

TEST(Cake, TheConveyorReusesItsCakesAndGivesUpThoseThatAreTaken) {
    StackRun game(LevelMode::CakeStack, {{70, "stack/props/conveyor"}});
    const engine::Object& belt = game.Find<CakeProductionLine>().Owner();

    // Each cake is counted as it sets out, until one that has left the belt comes round again.
    std::map<const engine::Object*, int> setOut;
    std::set<const engine::Object*> shown;
    // Keeps its tally between calls and so must be called on every step. A cake is counted when it
    // turns active and forgotten when it turns inactive, so one that comes back is counted a
    // second time, which ends the wait.
    const auto cameRound = [&] {
        for (const engine::Object* cake : belt.Children()) {
            if (!cake->IsActiveSelf()) {
                shown.erase(cake);
            } else if (shown.insert(cake).second) {
                ++setOut[cake];
            }
        }
        return std::ranges::any_of(std::views::values(setOut), [](int times) { return times > 1; });
    };
    ASSERT_TRUE(game.StepUntil(cameRound, 10));
    // Seven different cakes have set out by the time one returns, so the whole stock is used
    // before any is reused.
    EXPECT_EQ(setOut.size(), 7u);
    EXPECT_EQ(belt.Children().size(), 7u) << "the four that the belt carries and three more, made as it starts";
    EXPECT_LT(game.BridePosition().z, 69) << "before the belt";

    // A cake taken from the belt joins behind the start piece, at index 1.
    ASSERT_TRUE(game.StepUntil([&] { return game.Line().size() > 1; }, 3));
    EXPECT_EQ(game.Line()[1]->Owner().Get<CakeManager>().GetData().colorType, CakeManager::ColorType::yellow);
}

TEST(Cake, ASlidingObstacleGoesToItsRightAndBackForEver) {
    GameFixture game;
    // With a quarter turn about y its right side points towards lower z, so a distance of 4 from z
    // 5 leads to 1.
    const engine::Object& slider =
        game.Build(R"({"at": [0, 0, 5], "turn": [0, 90, 0], "CakeMovingObstacles": {"moveDistance": 4, "time": 1}})");
    // One second per leg: out to 1, back to 5 and out again, which shows that it doesn't stop
    // after one round.
    for (const float z : {1.0f, 5.0f, 1.0f}) {
        game.Wait(1);
        EXPECT_LT(glm::distance(slider.Position(), {0, 0, z}), 0.05f);
    }
}

TEST(Ring, IsCutShapedColouredSetAndPolishedAndGrowsWithEachMerge) {
    StackRun game(LevelMode::RingStack, {Machine(12, "cutter"), Machine(20, "oval"), Machine(28, "green"),
                                         Machine(36, "setter"), Machine(44, "polisher"), Piece(55), Piece(58)});
    const float fullSpeed = game.Runner().ForwardSpeed();

    // The tag going from 120 to 150 marks the touch of the first machine.
    ASSERT_TRUE(game.StepUntil([&] { return game.Tag() == "150 "; }));
    // Full speed holds a factor of 1.2, which the brake replaces with 0.75: 12 would drop to 7.5.
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), fullSpeed * 0.75f / 1.2f);
    game.Wait(0.7);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), fullSpeed);
    EXPECT_LT(game.Part("Rubble/Chip 0").Owner().Position().y, -0.5f);

    game.RunToZ(40);
    EXPECT_THAT(game.Shown<RingUpgradeItemBase>(), ElementsAre("Set O"));
    engine::MeshRenderer& stone = game.Part("Set O/Stone");
    // Read at z 40, after the setter and before the polisher at 44 changes the stone's material.
    const auto unpolished = stone.SharedMaterial(1);
    const float size = stone.Owner().LocalScale().x;

    ASSERT_TRUE(game.StepUntil([&] { return game.Runner().IsRoadFinished(); }));
    game.Wait(0.5);
    EXPECT_NE(stone.SharedMaterial(1), unpolished);
    // The two pieces at 55 and 58 are merged after the size was taken, and their growth adds up to
    // more than 1.3 times.
    EXPECT_GT(stone.Owner().LocalScale().x, size * 1.3f);
    const RingData made{{RingManager::UpgradeType::state3, RingManager::ShapeType::O, RingManager::ColorType::green},
                        true};
    // The worked ring is stored first. The two picked up after the last machine are stored with
    // default values.
    EXPECT_THAT(RingSaveData::LoadCollectedRings(), ElementsAre(made, RingData{}, RingData{}));
}

TEST(Ring, ASecondMachineSoonAfterTheFirstKeepsTheBrakeOnFromItsOwnTouch) {
    StackRun game(LevelMode::RingStack, {Machine(12, "cutter"), Machine(12.5f, "green")});
    const float fullSpeed = game.Runner().ForwardSpeed();
    const float braked = fullSpeed * 0.75f / 1.2f;

    ASSERT_TRUE(game.StepUntil([&] { return game.Tag() == "150 "; }));
    // The second machine is half a unit on, so its touch follows within 0.2 seconds, while the
    // first brake still holds.
    ASSERT_TRUE(game.StepUntil([&] { return game.Tag() == "180 "; }, 0.2));
    game.Wait(0.2);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), braked);
    // Counted from the second touch, the brake is still on after 0.2 seconds and off after 0.3.
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), fullSpeed);
}

TEST(StackLine, PaysTheShownTiersOfACakeAndEveryRingMergedIntoTheFirst) {
    struct Case {
        LevelMode mode;
        int paid;
    };
    // Three pieces at 120 are merged in both modes. One is hidden, so the cake pays for the two
    // tiers left to see, while the ring still pays for three.
    for (const auto [mode, paid] : {Case{LevelMode::CakeStack, 240}, {LevelMode::RingStack, 360}}) {
        SCOPED_TRACE(engine::NameOf(mode));
        StackRun game(mode, {Piece(12), Piece(15)});
        game.RunToZ(20);
        const StackController::Pieces pieces = game.Line();
        // Waits until the line has closed up into its first piece but the road isn't finished, so
        // the hiding comes between merging and payment.
        ASSERT_TRUE(game.StepUntil([&] { return game.Line().size() == 1; }));
        ASSERT_FALSE(game.Runner().IsRoadFinished());

        pieces.back()->Owner().Hide();
        game.RunToRoadEnd();
        EXPECT_EQ(game.Money(), paid);
    }
}

TEST(StoredCakes, DamageIsLoggedAndUnknownNumbersAreSkipped) {
    struct Case {
        std::string text;
        std::size_t cakes;
        bool isDamaged;
    };
    // Reading stored text needs no level, so the run goes without the game's content.
    TestRun run({.gameContent = false});
    AllowLoggedError("LoadCollectedCakes Fail ");
    // Text that can't be read as a list of cakes is damage and yields nothing. A readable list
    // with numbers out of range is not: those entries are skipped without a message. Upgrade 7 is
    // kept and 8 skipped, and 4294967296 is 2 to the power of 32, which would turn into a valid 0
    // if cut to 32 bits.
    for (const auto& [text, cakes, isDamaged] :
         {Case{"", 0, false},
          {"null", 0, false},
          {"[]", 0, false},
          {"[{", 0, true},
          {"{}", 0, true},
          {R"([{"shapeType":"x"}])", 0, true},
          {R"([{"upgradeType":8},{"shapeType":-1},{"colorType":4294967296},{"upgradeType":7}])", 1, false}}) {
        SCOPED_TRACE(text);
        engine::Preferences::SetString("CakeStates", text);
        // Counted before and after the load, so that messages from earlier cases don't matter.
        const int errors = CountLogged("LoadCollectedCakes Fail " + text);

        EXPECT_EQ(CakeSaveData::LoadCollectedCakes().size(), cakes);
        EXPECT_EQ(CountLogged("LoadCollectedCakes Fail " + text) - errors, isDamaged ? 1 : 0);
    }
}

TEST(StoredStacks, ADamagedTextIsLoggedOnceKeptAsideAndReplacedByAnEmptyList) {
    TestRun run({.gameContent = false});
    AllowLoggedError("LoadCollectedCakes Fail ");
    AllowLoggedError("LoadCollectedRings Fail ");
    engine::Preferences::SetString("CakeStates", "[{");
    // The usual name for a damaged copy is already in use, so the new text must go to
    // "CakeStates.damaged-2" and leave this one untouched.
    engine::Preferences::SetString("CakeStates.damaged", "kept from before");
    // Well-formed JSON this time, but with a number where a true or false belongs.
    engine::Preferences::SetString("RingStates", R"([{"isShiny":3}])");
    // The second start reads the "[]" that the first one left, so it adds neither a message nor
    // another copy.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(CakeSaveData::LoadCollectedCakes(), testing::IsEmpty());
        EXPECT_THAT(RingSaveData::LoadCollectedRings(), testing::IsEmpty());
        run.Restart();
    }

    EXPECT_EQ(CountLogged("LoadCollectedCakes Fail [{"), 1);
    EXPECT_EQ(CountLogged(R"(LoadCollectedRings Fail [{"isShiny":3}])"), 1);
    EXPECT_EQ(engine::Preferences::GetString("CakeStates"), "[]");
    EXPECT_EQ(engine::Preferences::GetString("RingStates"), "[]");
    EXPECT_EQ(engine::Preferences::GetString("CakeStates.damaged"), "kept from before");
    EXPECT_EQ(engine::Preferences::GetString("CakeStates.damaged-2"), "[{");
    EXPECT_EQ(engine::Preferences::GetString("RingStates.damaged"), R"([{"isShiny":3}])");
}

TEST(StoredCakes, AreClearedWhenTheLoopEnds) {
    // Two loops of one level each, so winning the first level also ends its loop.
    GameFixture game({.loops = {{{"Bare", LevelMode::CakeStack}}, {{"Bare", LevelMode::CakeStack}}}});
    game.Play();
    game.RunToRoadEnd();
    // The start cake met no machine, so it is stored with its default values.
    EXPECT_THAT(CakeSaveData::LoadCollectedCakes(), ElementsAre(CakeData{}));

    game.WinLevel();
    EXPECT_EQ(engine::Preferences::GetString("CakeStates"), "[]");
}

}  // namespace
