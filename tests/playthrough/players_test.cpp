/*
 * Runs the playtest program with different kinds of players, groups, frame rates and seeds, and
 * checks its exit status and the summary of what was won and lost. Each parameterised suite passes
 * its value on as a flag. The last test compares the hashes of whole runs to show that a seed
 * decides the play and drawing does not change it.
 */
#include <fmt/format.h>

#include "tests/support/playtest_program.h"
#include "tests/support/test_run.h"

using testing::IsSupersetOf;

namespace {

class EachGroup : public testing::TestWithParam<std::string> {};
class EachFrameRate : public testing::TestWithParam<int> {};
class ClaimingAndDeclining : public testing::TestWithParam<std::string> {};

// Names a case by its value, such as "144" or "Key", instead of by its index.
const auto kByValue = [](const auto& each) { return fmt::format("{}", each.param); };

}  // namespace

TEST_P(EachGroup, AGoodPlayerWinsAllFourLoops) {
    // A loop has eight modes, so four loops are 32 levels, or 36 when a bonus level ends each one.
    const bool hasBonusLevels = GetParam() == "BonusLevel";
    std::vector<std::string> modes;
    for (int loop = 0; loop < 4; ++loop) {
        modes.insert(modes.end(), kModesOfALoop.begin(), kModesOfALoop.end());
        if (hasBonusLevels) modes.emplace_back("BonusLevel");
    }

    const Played played(
        {"--levels", std::to_string(modes.size()), "--seed", "1", "--remote", "CurrentABID=" + GetParam()});

    EXPECT_EQ(played.status, 0);
    // Compares the whole list, so a lost level, a wrong order or a missing one fails.
    EXPECT_EQ(played.Modes("won"), modes);
    const std::vector<std::string> states = played.summary.at("states");
    EXPECT_EQ(std::ranges::count(states, "Chest"), GetParam() == "Key" ? 1 : 0);
    EXPECT_EQ(std::ranges::count(states, "FinishFail"), 0);
}
INSTANTIATE_TEST_SUITE_P(Playthrough, EachGroup, testing::Values("Control", "BonusLevel", "Key"), kByValue);

TEST_P(EachFrameRate, AGoodPlayerWinsTheFirstLoop) {
    const Played played({"--levels", "8", "--seed", "2", "--fps", std::to_string(GetParam())});
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.Modes("won"), kModesOfALoop);
}
INSTANTIATE_TEST_SUITE_P(Playthrough, EachFrameRate, testing::Values(1, 15, 30, 144), kByValue);

TEST_P(ClaimingAndDeclining, ACarelessPlayerLosesCakesRingsAndTheGroomAndGoesOn) {
    // Sixteen levels are two loops, which gives a careless player two tries at each mode that she
    // is expected to lose.
    const Played played(
        {"--levels", "16", "--seed", "3", "--player", "careless", "--ads", GetParam(), "--remote", "CurrentABID=Key"});
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(played.Modes("lost"), IsSupersetOf({"CakeStack", "RingStack", "BreakingUp"}));
}

TEST_P(ClaimingAndDeclining, AMonkeyBreaksNothing) {
    for (const char* group : {"CurrentABID=Key", "CurrentABID=BonusLevel"}) {
        // A monkey may win or lose anything, so only the exit status is checked. Eighteen levels
        // are two loops of nine where bonus levels are played.
        const Played played(
            {"--levels", "18", "--seed", "4", "--player", "monkey", "--ads", GetParam(), "--remote", group});
        EXPECT_EQ(played.status, 0) << group;
    }
}

TEST_P(ClaimingAndDeclining, AGoodPlayerGoesFromLoopToLoop) {
    // When claiming, the ten levels are eight, the bonus level and the first of the next loop.
    // When declining, the bonus level is left out and the next loop gives two.
    const Played played({"--levels", "10", "--seed", "5", "--ads", GetParam(), "--remote", "CurrentABID=BonusLevel"});
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(std::ranges::count(played.Modes("won"), "BonusLevel"), GetParam() == "claim" ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Playthrough, ClaimingAndDeclining, testing::Values("claim", "decline"), kByValue);

TEST(Playthrough, EqualSeedsGiveEqualHashesWithAndWithoutDrawing) {
    const TempFolder shots;
    const auto hashOf = [](std::vector<std::string> flags) {
        flags.insert(flags.end(), {"--levels", "8", "--size", "135x240"});
        const Played played(flags);
        EXPECT_EQ(played.status, 0);
        return played.summary.at("hash");
    };
    const auto plain = hashOf({"--seed", "7"});

    EXPECT_EQ(hashOf({"--seed", "7"}), plain);
    EXPECT_EQ(hashOf({"--seed", "7", "--shots", shots.Path()}), plain);
    // Another seed must change the hash, or equal hashes would say nothing.
    EXPECT_NE(hashOf({"--seed", "8"}), plain);
    // Shows that the run with shots did draw.
    EXPECT_FALSE(std::filesystem::is_empty(shots.Path()));
}
