/*
 * Takes the game through its states, from loading over the saga screen and the menu to a level,
 * its ending and the next menu, and checks what is stored on the way. GameFixture logs the states
 * it passes; the tests steer it with Play, Press, Lose and WinLevel, then compare the saved loop,
 * mini-game and level count. Others cover ways in which two things compete: repeated taps, an
 * advertisement that ends late, a chest room opened by a loss. Waits are split just before and
 * just after a moment, so a timer that fires early fails as surely as one that fires late.
 */
#include <fmt/format.h>

#include "engine/debug/console.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/config/remote_configs.h"
#include "game/debug/debug_options.h"
#include "game/flow/gameplay_controller.h"
#include "game/runner/collectible/road_items.h"
#include "game/save/chest_reward_data.h"
#include "game/screens/finish_panels.h"
#include "game/screens/saga_panel.h"
#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/ui/dummy_ads.h"
#include "tests/game/game_fixture.h"

namespace {

using enum GameState;
using testing::ElementsAre;
using ABState = ABController::ABState;
using Vornic::MarketingSDK::Core::MarketingSDK;
using Vornic::MarketingSDK::Core::UI::DummyInterstitialAd;
using Vornic::MarketingSDK::Core::UI::DummyRewardedAd;

// Loops in these tests are lists of this one mini-game, so they differ in length and not in
// content.
const MiniGame kBare{"Bare", LevelMode::GirlDress};

// The progress in one value, so that a test compares all three numbers at once. The loop and the
// mini-game count from 0, and levelCount is the number of levels passed.
struct Position {
    int loop, miniGame, levelCount;
    bool operator==(const Position&) const = default;
    // GoogleTest finds this by the type of its argument and uses it to name the numbers when a
    // comparison fails.
    friend void PrintTo(const Position& p, std::ostream* out) {
        *out << fmt::format("loop {}, mini-game {}, {} levels", p.loop, p.miniGame, p.levelCount);
    }
};

// Reads the saved values and not the running game's, so it can be compared across a relaunch.
Position Stored() {
    return {LevelSaveData::GetLoopIndex(), LevelSaveData::GetMiniGame(), LevelSaveData::GetTotalLevelCount()};
}

// Stops the runner before reporting the loss, then waits until the fail panel is up. With three
// keys stored the chest room comes in between, and the wait runs through it.
FinishFailPanel& Lose(GameFixture& game) {
    game.Play();
    game.Runner().StopPlaying();
    game.Runner().PlayerFinished(false);
    game.WaitFor(FinishFail);
    return game.Find<FinishFailPanel>();
}

TEST(GameFlow, LeadsFromLoadingThroughALevelToTheNextMenuAndKeepsThePosition) {
    GameFixture game;
    EXPECT_EQ(game.Manager().GetGameTheme(), GameTheme::Rustic);
    EXPECT_EQ(game.Levels().ActiveLevel()->Owner().Name(), "Level Loop 0 - GirlDress");

    game.Play();
    game.RunToRoadEnd();
    game.WinLevel();

    EXPECT_THAT(game.states, ElementsAre(Loading, Saga, Menu, Gameplay, FinishSuccess, Saga, Menu));
    // Taken after the win, so the relaunch must bring back the advanced position and build the
    // very level that was waiting on the menu, not the first one.
    const Position reached = Stored();
    EXPECT_EQ(reached.levelCount, 1);
    const std::string level = game.Levels().ActiveLevel()->Owner().Name();

    game.Relaunch();
    EXPECT_EQ(Stored(), reached);
    EXPECT_EQ(game.Levels().ActiveLevel()->Owner().Name(), level);
}

TEST(GameFlow, PlaysWithoutTheMarketingLayer) {
    GameFixture game({.stages = "Bare", .stayInLoading = true});
    // Destroyed while the game is still held in loading, so that the menu and everything after it
    // has to do without the layer.
    MarketingSDK::Instance()->Owner().DestroyNow();
    game.WaitFor(Menu);

    // No advertisement can be watched here, so the retry is not granted and the level is passed as
    // lost.
    game.Press(Lose(game).retryButton);
    game.WaitFor(Menu);

    EXPECT_EQ(Stored(), (Position{0, 1, 1})) << "the retry counts as not earned";
}

TEST(GameFlow, FinishesOnceAfterItsDelayInRealTime) {
    struct Case {
        bool success, defaultDelay;
        double delay;
        GameState panel;
    };
    for (auto [success, defaultDelay, delay, panel] :
         {Case{true, false, 1, FinishSuccess}, {false, true, 1.75, FinishFail}}) {
        GameFixture game({.stages = "Bare"});
        game.Play();
        // The open console sets the time scale to 0. A delay counted in game time would never end,
        // and the panel would not come.
        engine::Console::SetVisible(true);
        EXPECT_EQ(engine::Time::Scale(), 0);

        game.Levels().CompleteLevel(success, defaultDelay);
        // A second ending during the delay must be ignored. In the lost case it would otherwise
        // turn the loss into a success.
        game.Levels().CompleteLevel(true, true);
        // For the won level this looks at 0.9 s and then at 1.1 s, for the lost one at 1.65 s and
        // 1.85 s.
        game.Wait(delay - 0.1);
        EXPECT_EQ(game.State(), Gameplay);
        game.Wait(0.2);
        EXPECT_EQ(game.State(), panel);
        // A win has moved the position on by the time its panel shows. A loss has not, since an
        // earned retry may still keep the level.
        EXPECT_EQ(LevelSaveData::GetMiniGame(), success ? 1 : 0);
    }
}

TEST(GameFlow, ShowsTheSuccessPanelLongerAfterTheChaseThanAfterAnIdleAreaInRealTime) {
    // Measured from the moment the panel's state begins, again with the time scale at 0.
    for (auto [mode, lifetime] : {std::pair{LevelMode::GirlDress, 1.5}, {LevelMode::BreakingUp, 3.0}}) {
        SCOPED_TRACE(engine::NameOf(mode));
        GameFixture game({.mode = mode, .stages = "Bare"});
        game.Play();
        engine::Console::SetVisible(true);

        game.Levels().CompleteLevel(true, true);
        game.WaitFor(FinishSuccess);
        game.Wait(lifetime - 0.1);
        EXPECT_EQ(game.State(), FinishSuccess);
        game.Wait(0.2);
        EXPECT_EQ(game.State(), Saga);
    }
}

TEST(GameFlow, DrawsAFinalActionFromTheListOfItsEnding) {
    GameFixture game({.stages = "Bare"});
    EXPECT_EQ(game.Manager().GetFinalAction(true).girlFinalAction, FinalAction::Kiss);
    EXPECT_NE(game.Manager().GetFinalAction(false).girlFinalAction, FinalAction::Kiss);
}

TEST(LostLevel, IsPassedLikeAWonOneButForItsOutfit) {
    // Without a tap the panel must go on to the menu by itself.
    for (bool tapsNoThanks : {true, false}) {
        GameFixture game({.stages = "Bare"});
        FinishFailPanel& panel = Lose(game);

        if (tapsNoThanks) game.Press(panel.noThanksButton);
        game.WaitFor(Menu);
        // Gives a timer still running from the panel time to fire; if it passed the level again,
        // the mini-game would be 2 and not 1.
        game.Wait(6);

        EXPECT_EQ(Stored(), (Position{0, 1, 1}));
        // A won level stores the bride's outfit under this key, a lost one must not.
        EXPECT_FALSE(engine::Preferences::Has(PlayerSaveData::GirlItemList));
    }
}

TEST(LostLevel, IsBuiltAgainForAnEarnedRetry) {
    GameFixture game({.stages = "Bare", .ads = true});
    // This reference turns false once the level is destroyed, which shows below that the retry
    // builds a new level and does not reuse the old one.
    const engine::Ref<Level> lost = game.Levels().ActiveLevel();

    game.Press(Lose(game).retryButton);
    game.Press(game.Find<DummyRewardedAd>().claimButton);
    game.Wait(6);

    // The retry goes straight from the fail panel to the menu without the saga screen, because the
    // position has not moved.
    EXPECT_THAT(game.states, ElementsAre(Loading, Saga, Menu, Gameplay, FinishFail, Menu));
    EXPECT_EQ(Stored(), (Position{0, 0, 0}));
    EXPECT_FALSE(lost);
    EXPECT_TRUE(game.Levels().ActiveLevel());
}

TEST(LostLevel, IsPassedOnceHoweverOftenThePanelIsTappedWhileTheInterstitialIsAwaited) {
    GameFixture game({.stages = "Bare", .ads = true});
    // Without this the cooldown could keep the interstitial back, and there would be no wait in
    // which to tap again.
    MarketingSDK::Ads()->SetInterstitialCooldown(0);
    FinishFailPanel& panel = Lose(game);

    game.Press(panel.noThanksButton);
    ASSERT_EQ(game.State(), FinishFail);
    // Raises the events directly, whether or not the buttons can still be tapped under the
    // advertisement. Neither may add a second pass or start a retry.
    panel.noThanksButton->onClick.Raise();
    panel.retryButton->onClick.Raise();
    game.Press(game.Find<DummyInterstitialAd>().closeButton);
    game.WaitFor(Menu);

    EXPECT_EQ(Stored(), (Position{0, 1, 1}));
}

TEST(Loops, WrapPastTheIntroductionAndCleanUpAtEachEnd) {
    GameFixture game({.loops = {{kBare}, {kBare, kBare}, {kBare}}});
    // Loops of 1, 2 and 1 mini-games. After the last one the game returns to loop 1, not 0, so the
    // opening loop is played once. The theme changes when a loop ends and stays the same within
    // one, as the second row shows.
    const std::pair<Position, GameTheme> expected[] = {{{1, 0, 1}, GameTheme::Beach},
                                                       {{1, 1, 2}, GameTheme::Beach},
                                                       {{2, 0, 3}, GameTheme::Classic},
                                                       {{1, 0, 4}, GameTheme::Rustic}};
    for (const auto& [position, theme] : expected) {
        // Stored anew before each level so that there is something to clear. It must be gone when
        // a loop has just ended, which is when the mini-game is back at 0, and still there in the
        // middle of a loop.
        PlayerSaveData::SaveManCollectedItems({{200, true}});
        game.Play();
        game.WinLevel();

        EXPECT_EQ(Stored(), position);
        EXPECT_EQ(game.Manager().GetGameTheme(), theme);
        EXPECT_EQ(PlayerSaveData::LoadManCollectedItems().empty(), position.miniGame == 0);
        // The review is asked for at the second level and not again at the third or fourth.
        EXPECT_EQ(game.host.reviewRequests, position.levelCount >= 2 ? 1 : 0);
    }
}

TEST(Loops, SurviveAnyStoredNumbers) {
    // The largest int would overflow when the won level is counted, and -7 would still be negative
    // after it. The last entry carries its own quotes and so puts a text where a number is
    // expected.
    for (const char* number : {"-7", "2147483647", "-2147483648", "\"text\""}) {
        SCOPED_TRACE(number);
        // The doubled braces are fmt's way of writing one, and {0} puts the same value under every
        // key.
        const std::string stored = fmt::format(R"({{"Loop": {0}, "MiniGame": {0}, "TotalLevelCount": {0}, "Money": {0},
            "GameThemeSaveData": {0}, "SagaMaterial": {0}, "GirlItemList": {0}}})",
                                               number);
        GameFixture game({.loops = {{kBare, kBare}, {kBare}, {kBare}}, .preferences = stored});

        game.Play();
        game.WinLevel();

        EXPECT_THAT(LevelSaveData::GetLoopIndex(), testing::AnyOf(0, 1, 2));
        EXPECT_GT(LevelSaveData::GetTotalLevelCount(), 0);
        EXPECT_LT(static_cast<int>(game.Manager().GetGameTheme()), kActiveThemeCount);
    }
}

TEST(BonusLevel, HoldsTheLoopCleanUpBackAndCountsAsNoLevel) {
    for (bool played : {true, false}) {
        GameFixture game({.loops = {{kBare}, {kBare}}, .group = ABState::BonusLevel});
        game.Play();
        game.Levels().CompleteLevel(true, false);
        ASSERT_TRUE(game.StepUntil([] { return LevelSaveData::GetTotalLevelCount() == 1; }));
        // The won level is counted at once, but the old theme must outlast even this long wait,
        // until the bonus level is played or declined.
        game.Wait(10);
        EXPECT_EQ(game.Manager().GetGameTheme(), GameTheme::Rustic);

        if (played) {
            game.Manager().StartBonusLevel();
            EXPECT_EQ(game.Manager().GetLevelMode(), LevelMode::BonusLevel);
            EXPECT_EQ(game.Levels().GetCurrentLevelID(), "GirlDress");
            game.Play();
            game.WinLevel();
        } else {
            game.Manager().SkipBonusLevel();
            game.WaitFor(Menu);
        }

        // The same result either way: the count stays 1 although a further level may have been
        // played.
        EXPECT_EQ(Stored(), (Position{1, 0, 1}));
        EXPECT_EQ(game.Manager().GetGameTheme(), GameTheme::Beach);
    }
}

TEST(BonusLevel, OnceDeclinedIsNotStartedByAnAdvertisementThatEndsLater) {
    GameFixture game({.loops = {{kBare}, {kBare}}, .group = ABState::BonusLevel, .ads = true});
    auto& panel = game.Find<SagaPanel>();
    game.Play();
    game.Levels().CompleteLevel(true, false);
    ASSERT_TRUE(game.StepUntil([&] { return panel.continueButton->CanBeTapped(); }));

    game.Press(panel.continueButton);
    // Declines while the rewarded advertisement is open. The reward claimed afterwards comes too
    // late and must not switch the mode to BonusLevel.
    panel.noThanksButton->onClick.Raise();
    game.Press(game.Find<DummyRewardedAd>().claimButton);
    game.WaitFor(Menu);

    EXPECT_EQ(game.Manager().GetLevelMode(), LevelMode::GirlDress);
}

// Two keys are stored, so one more found on the road makes three. The Coin stage holds a single
// coin, which a key may replace.
GameSetup KeyLevel(ABState group, std::string stages) {
    return {.stages = std::move(stages),
            .ownStages = {{"Coin", StraightStage(R"("Coin": { "like": "items/money", "at": [0, 0, 8] })")}},
            .preferences = R"({"KeyCount": 2})",
            .group = group};
}

TEST(Keys, LieOnlyInTheKeyGroupAndOnlyInPlaceOfACoinOfTheMiddleStages) {
    struct Case {
        ABState group;
        const char* stages;
        std::size_t keys;
    };
    // Five stages with coins still give a single key. In the second case the coins lie in the
    // first and last stages alone, and in the third the group is not the one with keys; both give
    // none.
    for (auto [group, stages, keys] : {Case{ABState::Key, "Coin, Coin, Coin, Coin, Coin", 1},
                                       {ABState::Key, "Coin, Bare, Bare, Bare, Coin", 0},
                                       {ABState::Control, "Coin, Coin, Coin", 0}}) {
        SCOPED_TRACE(stages);
        GameFixture game(KeyLevel(group, stages));
        EXPECT_EQ(game.Levels().ActiveLevel()->Owner().AllBelow<KeyCollectibleItem>().size(), keys);
        EXPECT_EQ(game.Levels().ActiveLevel()->IsKeyLevel(), keys > 0);
    }
}

TEST(Keys, TheThirdOpensTheChestRoomWhoseRewardComesASecondAfterIt) {
    GameFixture game(KeyLevel(ABState::Key, "Bare, Coin, Bare"));
    game.Play();
    game.RunToZ(35);
    EXPECT_EQ(PlayerSaveData::GetKeyCount(), 3);
    // The coin would have paid 20, so zero shows that it was replaced and not joined by a key.
    EXPECT_EQ(game.Money(), 0) << "the key took the coin's place";

    game.RunToRoadEnd();
    EXPECT_EQ(game.State(), Chest);
    // Opening the room spends the keys, so the next road end does not open it again.
    EXPECT_EQ(PlayerSaveData::GetKeyCount(), 0);

    game.Manager().OnChestRewardedEarned();
    game.Manager().OnChestCompleted();
    EXPECT_EQ(game.State(), Gameplay);
    // The room closes at once, but the target moves from Plants to Light about a second later: not
    // yet at 0.9 s, done at 1.1 s.
    game.Wait(0.9);
    EXPECT_EQ(ChestRewardData::GetTargetReward(), ChestRewardData::RewardTypes::Plants);
    game.Wait(0.2);
    EXPECT_EQ(ChestRewardData::GetTargetReward(), ChestRewardData::RewardTypes::Light);
}

TEST(Keys, AChestRoomOpenedByALossGivesWayToTheFailPanelAndTheGameGoesOn) {
    GameFixture game({.stages = "Bare", .preferences = R"({"KeyCount": 3})"});

    // The loss opens the chest room first, and nothing is chosen there. The room has to give way
    // by itself before the fail panel can be pressed.
    game.Press(Lose(game).noThanksButton);
    game.WaitFor(Menu);
    game.Play();
    game.RunToRoadEnd();
    game.WinLevel();

    EXPECT_THAT(game.states, ElementsAre(Loading, Saga, Menu, Gameplay, Chest, FinishFail, Saga, Menu, Gameplay,
                                         FinishSuccess, Saga, Menu));
    EXPECT_EQ(Stored().levelCount, 2);
}

TEST(RunnerEndInterstitial, ComesASecondAfterTheRoadUnlessSwitchedOffOrTheChestRoomIsOpen) {
    struct Case {
        bool switchedOn;
        const char* preferences;
        bool watchedInRoom;
        std::size_t afterRoad, afterRoom;
    };
    // No keys: shown after the road, or not at all when switched off. With three keys the chest
    // room opens and holds the interstitial back until the player leaves, and an advertisement
    // watched inside the room cancels it.
    for (auto [switchedOn, preferences, watchedInRoom, afterRoad, afterRoom] :
         {Case{true, "", false, 1, 1},
          {false, "", false, 0, 0},
          {true, R"({"KeyCount": 3})", false, 0, 1},
          {true, R"({"KeyCount": 3})", true, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", switchedOn, preferences, watchedInRoom));
        GameFixture game({.stages = "Bare", .preferences = preferences, .ads = true});
        MarketingSDK::Ads()->SetInterstitialCooldown(0);
        RemoteConfigs::isAndroidExtraAdOn = switchedOn;
        std::vector<std::string> shown;
        MarketingSDK::Ads()->OnInterstitialShowed.Subscribe(
            &game.Manager(), [&](auto&, auto&, const std::string& origin, const std::string& screen) {
                shown.push_back(fmt::format("{} {}", origin, screen));
            });

        game.Play();
        game.RunToRoadEnd();
        game.Wait(0.9);
        EXPECT_THAT(shown, testing::IsEmpty());
        game.Wait(0.2);
        EXPECT_EQ(shown.size(), afterRoad);

        if (game.State() == Chest) {
            if (watchedInRoom) game.Manager().OnChestADSSuccess();
            game.Manager().OnChestCompleted();
            // One frame is enough for the interstitial that was held back to appear.
            game.Step();
        }
        EXPECT_EQ(shown.size(), afterRoom);
        // Also holds for an empty list, so the counts above are what prove that something was
        // shown.
        EXPECT_THAT(shown, testing::Each(std::string("runner_end in_game")));
    }
}

TEST(DebugSheet, StoresAndAnnouncesTheCloudsSwitch) {
    GameFixture game({.stages = "Bare"});
    std::string changed;
    DebugOptions::Current().PropertyChanged.Subscribe(&game.Manager(),
                                                      [&](DebugOptions&, std::string_view name) { changed = name; });
    EXPECT_TRUE(DebugOptions::Current().UseClouds());

    DebugOptions::Current().SetUseClouds(false);
    // Starting again shows that the switch was stored and not just changed in memory.
    game.Relaunch();

    EXPECT_EQ(changed, "UseClouds");
    EXPECT_FALSE(DebugOptions::Current().UseClouds());
}

TEST(LevelSelect, FinishesTheBuiltLevelOnceWhetherOrNotItHasStarted) {
    // Asks for the previous and the next level in one go; the first request decides, and the
    // second must find the level already finished.
    const auto pressBoth = [] {
        DebugOptions::Current().GoBackLevel();
        DebugOptions::Current().GoNextLevel();
    };
    {
        SCOPED_TRACE("on the menu, before the level starts");
        GameFixture game({.loops = {std::vector(5, kBare)}, .preferences = R"({"MiniGame": 3})"});
        pressBoth();
        pressBoth();
        game.WaitFor(FinishFail);
        game.WaitFor(Menu);
        // Going back from 3 gives 2, by way of the fail panel. If the later presses counted as
        // well, the position would end elsewhere.
        EXPECT_EQ(LevelSaveData::GetMiniGame(), 2);
    }
    {
        SCOPED_TRACE("while it runs");
        GameFixture game({.loops = {std::vector(5, kBare)}, .preferences = R"({"MiniGame": 3})"});
        game.Play();
        DebugOptions::Current().GoNextLevel();
        DebugOptions::Current().GoNextLevel();
        game.WaitFor(FinishSuccess);
        game.WaitFor(Menu);
        // Two requests for the next level move from 3 to 4, not to 5.
        EXPECT_EQ(LevelSaveData::GetMiniGame(), 4);
    }
}

}  // namespace
