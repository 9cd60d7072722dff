/*
 * Checks that progress survives kills and damaged preferences, and that the next level's stages
 * are ready in time. The kill tests run the game as a child process, end it and compare the
 * preferences file, or the next start, with what was reached before. The level swap and the
 * damaged keys are played in the test's own process through Playtest. For the damage, a healthy
 * file is made first, and then one key at a time is spoilt in a copy of it.
 */
#include <random>
#include <set>
#include <thread>

#include "game/flow/game_manager.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/level_manager.h"
#include "tests/playtest/playtest.h"
#include "tests/support/playtest_program.h"
#include "tests/support/test_run.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// An empty text becomes an empty object, so that value() with a default works before anything has
// been stored.
json StoredIn(const TempFolder& data) {
    const std::string text = ReadWholeFile(data.Path() / "preferences.json");
    return text.empty() ? json::object() : json::parse(text);
}

/// What the game may say of a stored text that it cannot use.
const std::vector<std::string> kDamageReports{"LoadCollectedCakes Fail", "OpenAccessory Error ID",
                                              "Cannot marshal type string", "Coundn't save event"};

/// Keys that a first loop in group Key does not write.
const std::vector<std::string> kOtherKeys{"Haptic",
                                          "IsVibrationEnabled",
                                          "UseClouds",
                                          "ABState",
                                          "Plants",
                                          "Light",
                                          "SportCar",
                                          "CarType",
                                          "GarageStatus",
                                          "ParkSportCar",
                                          "Pet",
                                          "Cash",
                                          "Pool",
                                          "Bar",
                                          "DJArea",
                                          "Barbeque",
                                          " HouseIndex",
                                          "DynamicSettingsSavedTestResult",
                                          "DynamicSettingsSavedTestMinRequiredFPS",
                                          "SaveManager_LastSaveMethodType",
                                          "NotificationIsEnabledPrefsKey",
                                          "GameLeaveTime",
                                          "QUENFEL_USERID",
                                          "QUENFEL_USERNAME",
                                          "IsFirstAppLaunchABTest",
                                          "ABTestPlayerCohort",
                                          "ABTestPlayerVersion",
                                          "DataCollectionCountryCode"};

/// The place in a loop of the level that leans on a key most.
int LevelThatReads(const std::string& key) {
    // Places count from 0. "CarType" and "ParkSportCar" give 4 by their names, "GarageStatus" has
    // no "Car" in it and is named on its own, and a key such as "Haptic" gives 0.
    constexpr int kCar = 4, kWedding = 5;
    if (key.find("Car") != key.npos || key == "GarageStatus") return kCar;
    return key.ends_with("ItemList") ? kWedding : 0;
}

// The value is JSON, so one type holds a text, a fraction or a whole number, whatever type the key
// had before.
struct Damage {
    std::string name;
    json value;
};
// GoogleTest finds this by the type's namespace and prints the name in place of the spoilt value.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

/// The keys are shared out among this many cases of each damage, so that they run side by side.
constexpr int kKeyShares = 4;

class EachKeyInTurn : public testing::TestWithParam<std::tuple<Damage, int>> {};

/// Moments drawn from PELLORY_TEST_SEED, or from a new seed that is printed, so that a failure can be played again.
std::uint32_t SeedOfThisRun() {
    const char* given = std::getenv("PELLORY_TEST_SEED");
    // A given text that is not a number makes stoul throw, so a mistyped seed does not quietly
    // become a random one.
    const std::uint32_t seed = given ? static_cast<std::uint32_t>(std::stoul(given)) : std::random_device()();
    std::printf("The moments are drawn with PELLORY_TEST_SEED=%u\n", seed);
    testing::Test::RecordProperty("PELLORY_TEST_SEED", std::to_string(seed));
    return seed;
}

}  // namespace

// Each life goes on from the folder the last one left. Its first line must be the level after the
// stored count: with 4 stored, level 5. A lower number would mean lost progress, a higher one a
// level that was counted without being stored.
TEST(StoredProgress, KilledAtRandomMomentsTheGameStartsAgainAndNeverGoesBack) {
    const TempFolder data;
    const std::uint32_t seed = SeedOfThisRun();
    SCOPED_TRACE(testing::Message() << "PELLORY_TEST_SEED=" << seed);
    std::mt19937 random(seed);
    int storedLevels = 0;
    // On a slow disk it may take more lives until one is long enough to store anything.
    for (int life = 0; life < (storedLevels > 0 ? 12 : 100); ++life) {
        ChildProcess game(PlaytestCommand({"--data", data.Path(), "--levels", "1000", "--remote", "CurrentABID=Key"}));
        const std::optional<std::string> firstLevel = game.ReadLine();
        ASSERT_TRUE(firstLevel);
        EXPECT_EQ(json::parse(*firstLevel).value("level", 0), storedLevels + 1) << *firstLevel;
        // A pause of 0 to 799 ms, so that the kill falls at different points of playing and
        // storing.
        std::this_thread::sleep_for(1ms * (random() % 800));
        game.Kill();

        const int nowStored = StoredIn(data).value("TotalLevelCount", 0);
        // Equal is allowed, since a life can end before it stores another level.
        EXPECT_GE(nowStored, storedLevels);
        storedLevels = nowStored;
    }
    // Without this the test would pass if no life had ever stored anything.
    EXPECT_GT(storedLevels, 0);
}

TEST(StoredProgress, AKillLosesNothingThatIsOlderThanASecond) {
    const TempFolder data;
    // The game lingers after its levels, so it is still running when the kill comes and has not
    // stored by leaving in the usual way.
    ChildProcess game(PlaytestCommand({"--data", data.Path(), "--levels", "3", "--linger", "600"}));
    for (int level = 0; level < 3; ++level) ASSERT_TRUE(game.ReadLine());

    // The second is the engine's promise; the rest of the wait is for a machine that is busy with other tests.
    for (int tries = 0; tries < 200 && StoredIn(data).value("TotalLevelCount", 0) < 3; ++tries)
        std::this_thread::sleep_for(100ms);
    game.Kill();

    // Three levels are done, so the next start must open the fourth, at index 3.
    EXPECT_EQ(Played({"--data", data.Path()}).levels.at(0)["mode"], kModesOfALoop[3]);
}

TEST(LevelSwap, TheNextLevelsStagesAreBuiltWhileTheLevelBeforeItEnds) {
    using namespace RazivaRevorevu::Scripts::Level;
    using RazivaRevorevu::Scripts::Stage::StageSaveHandler;
    playtest::Playtest game({.run = {.seed = 1}});
    // Counts how many of the given stages are built at the moment of the call.
    const auto builtOf = [](const std::vector<std::string>& stages) {
        return std::ranges::count_if(stages, &StageSaveHandler::IsPartBuilt);
    };
    LevelManager& levels = GameManager::Instance().Levels();
    std::vector<std::string> stages;
    std::ptrdiff_t builtAtTheEnd = -1;
    levels.OnLevelFinished.Subscribe(&game, [&](Level&, bool, bool) {
        // Only the first finish is of interest; later ones must not replace the list.
        if (!stages.empty()) return;
        // The index is still that of the level that has just ended, so the next one is a place
        // further in the loop.
        const MiniGame& next = levels.GetCurrentLoop().miniGames.at(levels.GetMiniGameIndex() + 1);
        stages = StageIDsOf(next.stageIDs, next.levelMode);
        builtAtTheEnd = builtOf(stages);
    });
    while (game.LevelsPassed() < 1) game.Step();
    auto builtBeforeTheSwap = builtOf(stages);
    while (GameManager::Instance().CurrentGameState() != GameState::Menu) {
        // Counted before each step, so the last value is from just before the step that brings the
        // menu. A stage built only in that step would be missing from it.
        builtBeforeTheSwap = builtOf(stages);
        game.Step();
    }
    // An empty list also means that the handler never ran. This has to come first, since
    // builtAtTheEnd would then still be -1 and pass the next check.
    ASSERT_FALSE(stages.empty());
    // If all stages were built already, the test could not show that the rest are built while the
    // level ends.
    EXPECT_LT(builtAtTheEnd, std::ssize(stages)) << "the second level is made of the first one's stages";
    EXPECT_EQ(builtBeforeTheSwap, std::ssize(stages));
}

TEST_P(EachKeyInTurn, TheGameStartsAndALevelCanBeFinished) {
    for (const std::string& report : kDamageReports) AllowLoggedError(report);
    const std::string services = SourceFolder() / "examples/local-services.json";
    const TempFolder data;
    ASSERT_EQ(
        Played({"--data", data.Path(), "--levels", "7", "--settings", services, "--remote", "CurrentABID=Key"}).status,
        0);
    const json healthy = StoredIn(data);
    // A set drops keys that are in both lists and sorts them, so the shares count through the same
    // order.
    std::set<std::string> keys(kOtherKeys.begin(), kOtherKeys.end());
    for (const auto& entry : healthy.items()) keys.insert(entry.key());

    const auto& [damage, share] = GetParam();
    int index = 0;
    for (const std::string& key : keys) {
        // With four shares, share 1 takes the keys at 1, 5, 9 and so on.
        if (index++ % kKeyShares != share) continue;
        json damaged = healthy;
        // The loop and the level are set before the damage. When the key in turn is "Loop" or
        // "MiniGame" itself, the damage must be what stays.
        damaged["Loop"] = 1;
        damaged["MiniGame"] = LevelThatReads(key);
        damaged[key] = damage.value;
        // A folder for each key, so that nothing a game stores reaches the next one.
        const TempFolder own;
        WriteWholeFile(own.Path() / "preferences.json", damaged.dump());

        playtest::Playtest game({.run = {.dataFolder = own.Path(), .settingsFiles = {services}, .seed = 1},
                                 .framesPerSecond = 20,
                                 .remoteValues = {"CurrentABID=Key"},
                                 .expectedErrors = kDamageReports});
        // A throw is reported with the key's name, and the loop goes on to the next key.
        EXPECT_NO_THROW(while (game.LevelsPassed() < 1) game.Step()) << "with \"" << key << "\" damaged";
    }
}
INSTANTIATE_TEST_SUITE_P(StoredProgress, EachKeyInTurn,
                         testing::Combine(testing::Values(Damage{"Garbage", "[{\"ID\":\u0001 ?"},
                                                          Damage{"AFraction", 0.5}, Damage{"Negative", -7},
                                                          Damage{"Huge", std::numeric_limits<int>::max()}),
                                          testing::Range(0, kKeyShares)),
                         [](const testing::TestParamInfo<EachKeyInTurn::ParamType>& named) {
                             // Gives names such as "GarbageShare0", which are unique among the 16
                             // cases and hold only letters and digits, as GoogleTest requires.
                             return std::get<0>(named.param).name + "Share" + std::to_string(std::get<1>(named.param));
                         });
