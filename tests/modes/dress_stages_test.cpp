// The dress-up stages whose distances must suit the runner's speed, played as they are shipped.

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace {

// Money is expected in multiples of this, so 6 * kNote below stands for 120.
constexpr int kNote = 20;
// Positions below are this plus a distance into the tested stage, so kLeadIn + 22 is z 42.
constexpr float kLeadIn = 20;  ///< The length of the stage "Bare".

class DressStagesTest : public testing::TestWithParam<double> {
protected:
    // GetParam works only while a parameterized test is running, so a setup can't be made outside
    // one.
    static GameSetup Playing(LevelMode mode, const std::string& stage) {
        return {.mode = mode, .stages = "Bare, " + stage + ", Bare", .framesPerSecond = GetParam()};
    }
};

TEST_P(DressStagesTest, AJumpPadLeadsToAllTheMoneyOnItsRaisedWalk) {
    for (const auto& [mode, stage, lane] : {std::tuple{LevelMode::GirlDress, "BrideSkyway", 2.0f},
                                            std::tuple{LevelMode::ManDress, "GroomSkyway", -2.2f}}) {
        SCOPED_TRACE(stage);
        GameFixture game(Playing(mode, stage));
        game.Play();
        game.SteerTo(lane);
        game.RunToZ(kLeadIn + 22);
        EXPECT_NEAR(game.BridePosition().y, 2.3, 0.05);
        game.RunToZ(kLeadIn + 40);
        EXPECT_NEAR(game.BridePosition().y, 0, 0.05);
        EXPECT_EQ(game.Money(), 6 * kNote);
    }
}

TEST_P(DressStagesTest, TheSwingReachesTheMoneyOverTheGapAndSetsHerDownBeyondIt) {
    GameFixture game(Playing(LevelMode::GirlDress, "BrideSwing"));
    game.Play();
    game.RunToZ(kLeadIn + 11);
    game.SteerTo(-1.8f);
    game.RunToZ(kLeadIn + 20);
    EXPECT_GT(game.BridePosition().y, 0.1);
    game.SteerTo(1.8f);
    game.RunToZ(kLeadIn + 42);
    EXPECT_NEAR(game.BridePosition().y, 0, 0.05);
    // A lower bound of 80, not an exact sum, so picking up more on the way still passes.
    EXPECT_GE(game.Money(), 4 * kNote);
}

TEST_P(DressStagesTest, ARowOfGroomDoorsChargesForOneDoorOrForNoneDownTheMiddle) {
    for (const auto& [lane, price] : {std::pair{-2.0f, 140}, {0.0f, 0}, {2.0f, 20}}) {
        SCOPED_TRACE(lane);
        GameSetup setup = Playing(LevelMode::ManDress, "GroomRink");
        // Enough to pay the dearest price in the table, 140, in full.
        setup.money = 500;
        GameFixture game(setup);
        game.Play();
        game.RunToZ(kLeadIn + 28);
        // Read just before the doors, so that money gained or lost earlier in the stage doesn't
        // count as a door's price.
        const int before = game.Money();
        game.SteerTo(lane);
        game.RunToZ(kLeadIn + 44);
        EXPECT_EQ(before - game.Money(), price);
    }
}

// Steps of 1/15 and 1/60 of a second must give the same results within the tolerances above.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, DressStagesTest, testing::Values(15, 60));

}  // namespace
