/*
 * Plays the idle areas in the test's own process and checks which offers are made and earned, what
 * the rooms cost and how the player leaves. A Diary subscribes to the running game's events and
 * collects names in sets, while PlayOn steps the game until enough levels are passed. The
 * expectations then compare the sets and the stored preferences. The last test lets a child
 * process die in the middle of paying and adds up the money from what it left on the disk.
 */
#include <csignal>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_collision_detector.h"
#include "game/runner/player/player_manager.h"
#include "game/save/player_save_data.h"
#include "idle/hud/gameplay_panel.h"
#include "idle/hud/rewarded_offer_popup.h"
#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "services/sdk/firebase_sdk.h"
#include "tests/marketing/marketing_run.h"
#include "tests/playtest/playtest.h"
#include "tests/support/playtest_program.h"
#include "tests/support/test_run.h"

using nlohmann::json;
using testing::IsSupersetOf;
using namespace std::chrono_literals;

namespace {

const std::vector<std::string> kAdItems{"Pet", "Cash", "Pool", "Park", "Bar", "DJArea", "Barbeque"};
// Preference keys rather than item names: the park's is "ParkSportCar", and Cash has none here.
constexpr const char* kStepKeys[]{"Pet", "Pool", "ParkSportCar", "Bar", "DJArea", "Barbeque"};

/// Notes what happens in the idle areas of the running game.
struct Diary : engine::Tracked {
    // Needs a game that is already running: it takes the GameManager's instance, and at(0) throws
    // when a panel is not in the scene. Hidden panels are included, as they may not be shown yet.
    Diary() {
        GameManager& game = GameManager::Instance();
        // The generic parameters let one lambda serve three events with different arguments; only
        // the second, the name, is kept.
        const auto noteOffer = [this](auto&, std::string_view name, auto&&...) { offers.emplace(name); };
        game.OnItemAdsRequest.Subscribe(this, noteOffer);
        game.OnItemAdsRequestFromRewardedArea.Subscribe(this, noteOffer);
        game.OnItemAdsRequestFromRewardedAreaWithList.Subscribe(this, noteOffer);
        game.OnPlayerStartIdle.Subscribe(this, &Diary::WatchTheDoor);

        const auto panel = engine::Scene::FindAll<GameplayPanel>(engine::Hidden::Include).at(0);
        panel->idleExitButon->onClick.Subscribe(this, [this] { exits.insert("button"); });
        const auto carOffer = engine::Scene::FindAll<RewardedOfferPopup>(engine::Hidden::Include).at(0);
        carOffer->OnClosedPopup.Subscribe(this, [this] { offers.insert("the menu's car"); });

        // Gives texts such as "GameplayPanel_Pet in idle_item", which the tests look for word for
        // word.
        marketing::MarketingSDK::Ads()->OnRewardedRewardEarned.Subscribe(
            this, [this](auto&, auto&, auto& origin, auto& screen) { earned.insert(origin + " in " + screen); });
    }

    // Runs at each start of an idle area and takes the sensor from the walker of that moment.
    // Noting "door" more than once changes nothing in a set.
    void WatchTheDoor() {
        auto& sensor = GameManager::Instance().Levels().IdleWalker().Owner().GetBelow<PlayerCollisionDetector>();
        sensor.OnUpgradeFinish.Subscribe(this, [this](engine::Vec3) { exits.insert("door"); });
    }

    // Sets are sorted and hold a name once, so "button" comes before "door" whichever exit was
    // used first.
    std::set<std::string> offers, earned, exits;
};

void PlayOn(playtest::Playtest& game, int levels) {
    while (game.LevelsPassed() < levels) game.Step();
}

json StoredIn(const TempFolder& data) {
    const std::string text = ReadWholeFile(data.Path() / "preferences.json");
    return text.empty() ? json::object() : json::parse(text);
}

/// Plays the first level until the stored file shows a payment, and dies there. Leaves a note of the money on arrival.
[[noreturn]] void DieWhilePaying(const TempFolder& data) {
    playtest::Playtest game({.run = {.dataFolder = data.Path(), .seed = 1}, .temperament = {.claimsOffers = false}});
    std::optional<int> onArrival;
    // The money on arrival is the sum that payments and remainder must add up to later. The loop
    // below steps until the money differs from it, which means paying has begun.
    GameManager::Instance().OnPlayerStartIdle.Subscribe(&game, [&] { onArrival = PlayerSaveData::GetMoney(); });
    while (!onArrival || PlayerSaveData::GetMoney() == onArrival) game.Step();
    // Written to a file because this runs in a child process, whose memory the test cannot read.
    WriteWholeFile(data.Path() / "on_arrival.json", std::to_string(*onArrival));

    // The file is written by the wall clock. She pays on meanwhile, slowly, but never her last.
    constexpr int kOnePayment = 70;
    // Payments may be in memory before they are in the file, so this waits for the file itself.
    // The sleep gives the wall clock time to reach the next store.
    while (PaidIntoRooms(StoredIn(data)) == 0) {
        if (PlayerSaveData::GetMoney() > kOnePayment) game.Step();
        std::this_thread::sleep_for(20ms);
    }
    // SIGKILL cannot be caught, so no destructor or exit handler gets to store anything more.
    std::raise(SIGKILL);
    std::abort();
}

}  // namespace

TEST(IdleArea, APlayerWhoClaimsEarnsEveryKindOfOfferAndLeavesBothWays) {
    playtest::Playtest game({.run = {.seed = 1}, .temperament = {.claimsOffers = true}, .framesPerSecond = 20});
    Diary diary;
    PlayOn(game, 14);

    for (const std::string& item : kAdItems) {
        EXPECT_THAT(diary.earned, testing::Contains("GameplayPanel_" + item + " in idle_item"));
    }
    EXPECT_THAT(diary.earned, testing::Contains("MultiplierRewarded in in_game"));
    // The regular expression must match the whole text: the Kitchen, or a name that ends in
    // "room".
    EXPECT_THAT(diary.earned, testing::Contains(testing::MatchesRegex("GameplayPanel_(Kitchen|.*room) in idle_item")));
    for (const char* key : kStepKeys) {
        // The default of -1 stands for a key that was never stored, so 0 already counts as
        // present.
        EXPECT_GE(engine::Preferences::GetInt(key, -1), 0) << key;
    }
    EXPECT_THAT(diary.exits, testing::ElementsAre("button", "door"));
}

TEST(IdleArea, APlayerWhoDeclinesEveryKindOfOfferGetsOnlyTheRoomsShePaysFor) {
    playtest::Playtest game({.run = {.seed = 1}, .temperament = {.claimsOffers = false}, .framesPerSecond = 20});
    Diary diary;
    PlayOn(game, 14);

    // The offers must have been made, or the empty set of earned rewards would prove nothing.
    EXPECT_THAT(diary.offers, IsSupersetOf(kAdItems));
    EXPECT_THAT(diary.offers, IsSupersetOf({"Kitchen", "the menu's car"}));
    EXPECT_THAT(diary.earned, testing::IsEmpty());
    for (const char* key : kStepKeys) {
        EXPECT_EQ(engine::Preferences::GetInt(key, -1), -1) << key;
    }
    // The key begins with a space, here and in the stored file of the next test.
    EXPECT_GT(engine::Preferences::GetInt(" HouseIndex"), 0);
    EXPECT_THAT(diary.exits, testing::ElementsAre("button", "door"));
}

TEST(IdleArea, ACompletedHouseIsReportedOnceWithItsIdAndTheLevel) {
    const TempFolder data;
    // Enough money to finish a house within one level. The count of 6 becomes 7 with the level
    // played, which is the ProgressIndex expected below, and the house index 1 is the number in
    // the event's name.
    WriteWholeFile(data.Path() / "preferences.json", R"({"Money": 50000, "TotalLevelCount": 6, " HouseIndex": 1})");
    playtest::Playtest game({.run = {.dataFolder = data.Path(),
                                     .settingsFiles = {SourceFolder() / "examples/local-services.json"},
                                     .seed = 1},
                             .framesPerSecond = 20});
    PlayOn(game, 1);

    // Times(1) fails on a missing report as well as on a second one.
    EXPECT_THAT(TakeCalls<services::FirebaseSdk>(),
                testing::Contains("LogEvent HouseComplete1 ProgressIndex=7").Times(1));
}

TEST(IdleAreaDeathTest, AKillInTheMiddleOfPayingLosesNoMoney) {
    const TempFolder data;
    WriteWholeFile(data.Path() / "preferences.json", R"({"Money": 900})");

    ASSERT_EXIT(DieWhilePaying(data), testing::KilledBySignal(SIGKILL), "");

    // Read before the restart, since the new game uses the same folder and may store again.
    const int paid = PaidIntoRooms(StoredIn(data));
    playtest::Playtest restarted({.run = {.dataFolder = data.Path()}});
    EXPECT_GT(paid, 0);
    EXPECT_GT(PlayerSaveData::GetMoney(), 0);
    // If she arrived with 950 and the file shows 70 paid, 880 must be left. Less is lost money,
    // more is a payment given back though the room kept it.
    EXPECT_EQ(PlayerSaveData::GetMoney() + paid, std::stoi(ReadWholeFile(data.Path() / "on_arrival.json")));
}
