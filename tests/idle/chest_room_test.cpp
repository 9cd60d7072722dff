/*
 * Plays levels through to the chest room, taps chests on the screen and checks the money, the
 * keys, the next top prize and which buttons respond. ChestRoom wraps the fixture: Enter() brings
 * the game to the room, Shut() picks a closed chest by content and Open() taps it. A visit starts
 * with three keys and is left through a button, or by closing the ad unwatched.
 */
#include <set>

#include "engine/ui/box.h"
#include "engine/ui/controls.h"
#include "idle/chest/chest.h"
#include "idle/chest/chest_panel.h"
#include "marketing/core/ui/dummy_ads.h"
#include "tests/game/game_fixture.h"

namespace {

using Holds = Chest::ChestType;
using Reward = ChestRewardData::RewardTypes;
using Vornic::MarketingSDK::Core::UI::DummyRewardedAd;

struct ChestRoom : GameFixture {
    explicit ChestRoom(bool ads = false) : GameFixture({.stages = "Bare", .ads = ads}) {}

    /// Plays a level with three keys in hand.
    void Enter() {
        // The keys are in hand before the level starts, so the count does not depend on what the
        // road holds.
        for (int key = 0; key < 3; ++key) PlayerSaveData::IncreaseKeyCount();
        Play();
        WaitFor(GameState::Chest);
        Step();
    }
    // Returns the first match in panel order. At least one closed chest of that type must remain,
    // since the search result is dereferenced unchecked.
    Chest& Shut(Holds type) const {
        return **std::ranges::find_if(
            panel.Chests(), [type](const auto& chest) { return chest->GetChestType() == type && !chest->IsOpened(); });
    }
    // Goes through a real tap, so the chest may stay shut, for instance without a key. The chest
    // comes back so that calls can be nested or IsOpened() asked.
    Chest& Open(Chest& chest) {
        Tap(engine::ScreenCenterOf(chest.Owner()));
        return chest;
    }
    void OpenMoneyChests(int count) {
        while (count-- > 0) Open(Shut(Holds::Money));
    }

    ChestPanel& panel = Find<ChestPanel>();
};

TEST(ChestRoom, OpensOneChestForEachKey) {
    ChestRoom room;
    room.Enter();
    ASSERT_EQ(room.panel.Chests().size(), 9u);

    // The outer call taps the chest that the inner one has just opened. That second tap costs no
    // key, so 2 of 3 remain.
    room.Open(room.Open(room.Shut(Holds::Money)));
    EXPECT_EQ(room.panel.CurrentKeyCount(), 2);
    EXPECT_FALSE(room.panel.retryButton->Owner().IsActive());

    room.OpenMoneyChests(2);
    // All three keys are spent by now, so a fourth chest stays shut and the money stops at 3 *
    // 100.
    EXPECT_FALSE(room.Open(room.Shut(Holds::Money)).IsOpened());
    EXPECT_EQ(room.Money(), 300);

    room.Wait(1);
    room.Press(room.panel.noThanksButton);
    room.Wait(1.5);
    EXPECT_EQ(room.State(), GameState::Gameplay);
    EXPECT_EQ(ChestRewardData::GetTargetReward(), Reward::Plants) << "the reward's chest stayed shut";
}

TEST(ChestRoom, OnlyTheOpenedTopPrizeStandsInItsOwnLight) {
    ChestRoom room;
    room.Enter();
    const auto lit = [](const Chest& chest) { return chest.Owner().FindChild("Prize")->IsActiveSelf(); };
    Chest& prize = room.Shut(Holds::Reward);
    Chest& money = room.Open(room.Shut(Holds::Money));
    room.Step();
    EXPECT_FALSE(lit(prize)) << "shut";
    EXPECT_FALSE(lit(money));

    room.Open(prize);
    room.Step();
    EXPECT_TRUE(lit(prize));
    EXPECT_FALSE(lit(money));

    // Spends the third key, after one on money and one on the prize, so that the room can be left.
    room.OpenMoneyChests(1);
    room.Wait(1);
    room.Press(room.panel.noThanksButton);
    room.Wait(1.5);
    ASSERT_EQ(room.State(), GameState::Gameplay);
    EXPECT_FALSE(lit(prize)) << "the room left shuts its chests";
}

TEST(ChestRoom, GivesItsRewardsInTurnFromChangingPlaces) {
    struct Visit {
        int money;
        Reward next;
    };
    ChestRoom room;
    std::set<const Chest*> places;
    // Each row gives what the top prize pays and which one follows. The first visit gives Plants
    // and the second Light, neither in money; from the third on it is 10000 each time.
    for (auto [money, next] :
         {Visit{0, Reward::Light}, {0, Reward::Money}, {10000, Reward::Money}, {10000, Reward::Money}}) {
        room.Enter();
        const int before = room.Money();
        places.insert(&room.Open(room.Shut(Holds::Reward)));
        // Measured around the prize chest alone, so the 100 from each money chest stays out of it.
        EXPECT_EQ(room.Money() - before, money);

        room.OpenMoneyChests(2);
        room.Wait(1);
        room.Press(room.panel.noThanksButton);
        room.Wait(1.5);
        EXPECT_EQ(ChestRewardData::GetTargetReward(), next);
        room.WinLevel();
    }
    // Four visits must use at least two different chests; repeats are fine.
    EXPECT_GT(places.size(), 1u);
}

TEST(ChestRoom, SellsThreeMoreKeysOnceAndClosesWhenTheAdIsLeft) {
    for (bool watches : {true, false}) {
        SCOPED_TRACE(watches ? "watched" : "left");
        ChestRoom room(true);
        room.Enter();
        room.OpenMoneyChests(3);
        room.Wait(1);
        EXPECT_FALSE(room.panel.continueButton->CanBeTapped());

        room.Press(room.panel.retryButton);
        const auto& ad = room.Find<DummyRewardedAd>();
        room.Press(watches ? ad.claimButton : ad.closeButton);
        if (watches) {
            // The ad gives three keys, so the fourth tap opens nothing: 6 * 100 = 600 in all.
            room.OpenMoneyChests(4);
            room.Wait(1);
            EXPECT_FALSE(room.panel.retryButton->CanBeTapped());
            EXPECT_FALSE(room.panel.noThanksButton->CanBeTapped());
            room.Press(room.panel.continueButton);
        }
        // After an unwatched ad no further button is pressed; closing it is enough to leave the
        // room.
        EXPECT_EQ(room.State(), GameState::Gameplay);
        EXPECT_EQ(room.Money(), watches ? 600 : 300);
    }
}

}  // namespace
