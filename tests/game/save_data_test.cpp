/*
 * Sets up stored state through the save classes or directly as raw preferences, then checks it
 * from the other side. In this way the tests pin both the stored keys and text and what the
 * classes make of values that are out of range or damaged. TestRun gives each test preferences of
 * its own, and Restart shows what has reached the disk.
 */
#include <climits>

#include "engine/storage/preferences.h"
#include "game/save/chest_reward_data.h"
#include "game/save/level_save_data.h"
#include "game/save/player_save_data.h"
#include "tests/support/test_run.h"

namespace {

namespace Preferences = engine::Preferences;

TEST(StoredMoney, StaysBetweenZeroAndTheLargestInt) {
    TestRun run;
    struct Case {
        int stored, change, after;
    };
    for (auto [stored, change, after] :
         {Case{30, -50, 0}, {30, 20, 50}, {INT_MAX - 5, 20, INT_MAX}, {-400, 20, 20}, {5, INT_MIN, 0}}) {
        Preferences::SetInt("Money", stored);
        PlayerSaveData::AddMoney(change);
        EXPECT_EQ(Preferences::GetInt("Money"), after) << stored << " + " << change;
    }
}

TEST(StoredPosition, ANegativeLevelCountIsReportedOnceAndTheFileKeptAsFound) {
    const std::string found = R"({"TotalLevelCount": -5})";
    TestRun run({.preferences = found});
    EXPECT_EQ(LevelSaveData::GetTotalLevelCount(), 0);
    EXPECT_EQ(LevelSaveData::GetTotalLevelCount(), 0);
    EXPECT_EQ(CountLogged("\"TotalLevelCount\" is a negative count"), 1);

    // The damaged file has to be set aside word for word even though a valid value is now written
    // in its place.
    LevelSaveData::SetTotalLevelCount(2);
    run.Restart();
    EXPECT_EQ(ReadWholeFile(run.DataFolder() / "preferences.json.damaged"), found);
    EXPECT_EQ(LevelSaveData::GetTotalLevelCount(), 2);
}

TEST(StoredPosition, GoesBackTwoAndIntoTheLoopBeforeFromItsStart) {
    TestRun run;
    struct Case {
        int loop, miniGame, loopAfter, miniGameAfter;
    };
    for (auto [loop, miniGame, loopAfter, miniGameAfter] :
         {Case{0, 0, 0, 0}, {2, 0, 1, 0}, {2, 1, 2, 0}, {2, 5, 2, 3}}) {
        LevelSaveData::SetLoopIndex(loop);
        LevelSaveData::SetMiniGame(miniGame);
        EXPECT_EQ(LevelSaveData::DecreaseMiniGame(), miniGameAfter);
        EXPECT_EQ(LevelSaveData::GetLoopIndex(), loopAfter);
    }
}

TEST(StoredPosition, WrapsLoopsPastTheIntroductionAndThemesRoundAndRound) {
    TestRun run;
    std::vector<int> themes;
    for (int finishedLoop = 0; finishedLoop < 3; ++finishedLoop) themes.push_back(LevelSaveData::IncreaseTheme(3));
    EXPECT_THAT(themes, testing::ElementsAre(2, 0, 1)) << "from the first theme of a fresh install";

    struct Case {
        int loop, loopCount, loopAfter;
    };
    // After the last of four loops comes 1, since loop 0 is the introduction and is not repeated.
    // A single loop has nothing but 0 to return to, and with a count of 0 the index simply goes
    // up.
    for (auto [loop, loopCount, loopAfter] : {Case{3, 4, 1}, {0, 4, 1}, {1, 4, 2}, {0, 1, 0}, {4, 1, 0}, {2, 0, 3}}) {
        LevelSaveData::SetLoopIndex(loop);
        EXPECT_EQ(LevelSaveData::IncreaseLoopIndex(loopCount), loopAfter) << loop << " of " << loopCount;
        EXPECT_EQ(LevelSaveData::GetLoopIndex(), loopAfter);
    }
}

TEST(StoredOutfit, IsAJsonListAndReadsAsEmptyWhenDamaged) {
    TestRun run;
    const PlayerSaveData::Outfit outfit{{12, true}, {40, false}};
    PlayerSaveData::SaveGirlCollectedItems(outfit);
    EXPECT_EQ(Preferences::GetString("GirlItemList"), R"([{"ID":12,"isGood":true},{"ID":40,"isGood":false}])");
    EXPECT_EQ(PlayerSaveData::LoadGirlCollectedItems(), outfit);
    PlayerSaveData::ClearGirlSaveData();
    EXPECT_EQ(Preferences::GetString("GirlItemList"), "[]");

    for (const char* damaged : {"", "[{\"ID\":12,", "{}", "[3]", R"([{"ID":"12","isGood":true}])", R"([{"ID":12}])",
                                R"([{"ID":4294967308,"isGood":true}])"}) {
        Preferences::SetString("GirlItemList", damaged);
        EXPECT_THAT(PlayerSaveData::LoadGirlCollectedItems(), testing::IsEmpty()) << damaged;
    }
}

TEST(ChestRewards, UnlockTwoDecorationsAndThenStayAtMoney) {
    using enum ChestRewardData::RewardTypes;
    TestRun run;
    engine::Tracked listener;
    std::vector<ChestRewardData::RewardTypes> unlocked;
    ChestRewardData::RewardedUnlock->Subscribe(&listener, [&](auto type) { unlocked.push_back(type); });

    // The third visit raises no unlock, because the target has already reached Money and remains
    // there.
    for (int visit = 0; visit < 3; ++visit) ChestRewardData::IncreaseReward();

    EXPECT_THAT(unlocked, testing::ElementsAre(Plants, Light));
    EXPECT_EQ(ChestRewardData::GetTargetReward(), Money);
    EXPECT_FALSE(Preferences::Has("Money")) << "that key is the player's balance";
}

}  // namespace
