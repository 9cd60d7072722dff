/*
 * Drives the real game through IdleVisit to check how a room takes money while the walker stands
 * on its pad, how progress is stored, and which room is offered for an ad. Tests seed money or
 * stored preferences, place her with StandOn and StepOff, then read back both the live objects and
 * the stored keys. The seconds given to StandOn decide how far a payment or an offer gets. Two
 * tests also relaunch, to show that the stored values alone bring the same state back.
 */
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "game/save/chest_reward_data.h"
#include "idle/house/idle_save_data.h"
#include "tests/idle/idle_fixture.h"

namespace {

using engine::Preferences::GetInt;

// The cottage's rooms.
constexpr int kLivingroom = 0;  // A gift box for 280.
constexpr int kKitchen = 1;     // Grows, for 980.
constexpr int kBathroom = 2;    // Grows, for 1400.

// The doubled braces are fmt's escape for single ones, so Paid("Kitchen", 700) gives
// {"Cottage-Kitchen IdleSaveDataCurrency": 700}. The number is what has been paid so far, not what
// is left.
std::string Paid(std::string_view room, int money) {
    return fmt::format(R"({{"Cottage-{} IdleSaveDataCurrency": {}}})", room, money);
}

int ShownChildren(const engine::Object& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &engine::Object::IsActive));
}

bool IsShown(const engine::Component& part, std::string_view path) {
    return part.Owner().FindChild(path)->IsActive();
}

/// Takes the gameplay panel's place as the one who answers rooms' offers.
struct OfferDesk : engine::Tracked {
    // Unsubscribes every component in the scene, inactive ones included, before adding the desk,
    // so that no component answers an offer as well. It needs an arrived visit, and must come
    // before she stands on a pad long enough to get an offer.
    explicit OfferDesk(IdleVisit& visit) {
        auto& request = visit.Manager().OnItemAdsRequest;
        for (const auto& panel : engine::Scene::FindAll<engine::Component>(engine::Hidden::Include)) {
            request.Unsubscribe(panel.Get());
        }
        request.Subscribe(this, [this](GameManager::Payable& item, std::string_view name) {
            offers.emplace_back(name);
            // The failure reaches the room while its own request is still being raised, before
            // that call has returned.
            if (failsAtOnce) item.OnAdsFail();
        });
    }

    std::vector<std::string> offers;
    // Read at each offer, so a test may set it after the desk is made.
    bool failsAtOnce = false;
};

TEST(IdlePayment, NeverPaysPartOfTheLastRemainder) {
    struct Case {
        int left, money, moneyAfter;
        bool opens;
    };
    // With 200 left, 30 in hand is taken although it opens nothing. With 60 left the same 30 stays
    // in hand, since it can't finish that last remainder. Minus 50 left means 1030 is stored
    // against a price of 980: the room opens and takes nothing.
    for (auto [left, money, moneyAfter, opens] :
         {Case{200, 500, 300, true}, {60, 30, 30, false}, {200, 30, 0, false}, {-50, 100, 100, true}}) {
        SCOPED_TRACE(fmt::format("{} left, {} in hand", left, money));
        IdleVisit visit({.money = money, .preferences = Paid("Kitchen", 980 - left)});

        visit.StandOn(visit.Room(kKitchen), 1);

        EXPECT_EQ(visit.Money(), moneyAfter);
        EXPECT_EQ(visit.Room(kKitchen).IsItemOpen(), opens);
    }
}

TEST(IdlePayment, TakesTheMoneyOfAWalkerWhoseFeetAreOnTheDrawnPadAndOfNoOneShortOfIt) {
    constexpr float kWalkerRadius = 0.4f;
    // How far her outline reaches past the front edge of the pad as it is drawn.
    for (auto [onto, paid] : {std::pair{0.1f, true}, {-0.15f, false}}) {
        SCOPED_TRACE(onto);
        IdleVisit visit({.money = 700});
        const engine::Object& pad = *visit.Room(kKitchen).Owner().FindChild("Pad");
        const float halfDepth = pad.Get<engine::SpriteRenderer>().DrawnSize().y / 2;
        const engine::Vec3 forward = visit.Area().Owner().Forward();
        // Her centre goes in front of the pad by half its depth plus her radius, less the overlap
        // wanted. With 0.1 her outline reaches 0.1 over the edge and she pays; with -0.15 it stops
        // 0.15 short and she doesn't.
        engine::Vec3 spot = pad.Position() - forward * (halfDepth + kWalkerRadius - onto);
        spot.y = visit.Area().Owner().Position().y;

        visit.Walker().Owner().SetPosition(spot);
        visit.Wait(1);

        EXPECT_EQ(visit.Money() < 700, paid);
    }
}

TEST(IdlePayment, MoneyIsConservedAcrossAQuitAndAKill) {
    IdleVisit visit({.money = 1300});
    const auto total = [] { return GetInt("Money") + GetInt("Cottage-Bathroom IdleSaveDataCurrency"); };

    // A kill leaves the file as it stands, so that must add up whenever one looks.
    visit.StandOn(visit.Room(kBathroom), 0);
    int storedPaid = 0;
    // Reads the file on disk, whereas total asks the running game's preferences. With exceptions
    // turned off, a missing or half-written file parses to a discarded value that contains
    // nothing, so it counts as not there yet. True comes back only once part of the payment is on
    // disk.
    const auto look = [&] {
        const auto file = visit.DataFolder() / "preferences.json";
        const auto stored = nlohmann::json::parse(std::ifstream(file), nullptr, false);
        if (!stored.contains("Money")) return false;
        storedPaid = stored.value("Cottage-Bathroom IdleSaveDataCurrency", 0);
        EXPECT_EQ(stored.value("Money", 0) + storedPaid, 1300);
        return storedPaid > 0;
    };
    for (int frame = 0; frame < 40; ++frame) {
        visit.Step();
        ASSERT_EQ(total(), 1300);
        look();
    }
    // Stops game time so that no more is paid while the file catches up, which is why the wait
    // runs in real time.
    engine::Time::SetScale(0);
    ASSERT_TRUE(visit.StepUntilInRealTime(look));

    const int inHand = visit.Money();
    // The bathroom's 1400 is more than the 1300 she brought, so the relaunch falls in the middle
    // of a payment.
    EXPECT_THAT(inHand, testing::AllOf(testing::Gt(0), testing::Lt(1300)));
    visit.Relaunch();
    EXPECT_EQ(visit.Money(), inHand);
    EXPECT_EQ(total(), 1300);
}

TEST(IdleHouse, RoomsComeBackAsTheyWereUnderTheirExactKeys) {
    // 770 pays the living room's 280 and leaves 490, exactly half of the kitchen's 980. The text
    // 490/980 and the factor 0.5 below come from this.
    IdleVisit visit({.money = 770});
    visit.StandOn(visit.Room(kLivingroom), 0.6);
    EXPECT_TRUE(IsShown(visit.Room(kLivingroom), "Gift")) << "the box takes its time to open";
    visit.StandOn(visit.Room(kKitchen), 2);
    EXPECT_TRUE(IsShown(visit.Room(kLivingroom), "Furnished"));

    visit.Relaunch();

    EXPECT_EQ(GetInt("Cottage-Livingroom IdleSaveDataCurrency"), 280);
    EXPECT_EQ(GetInt("Cottage-Livingroom IdleSaveDataIsOpen"), 1);
    EXPECT_EQ(GetInt("Cottage-Kitchen IdleSaveDataCurrency"), 490);
    // A room that isn't open yet has no such key at all, rather than a stored 0.
    EXPECT_FALSE(engine::Preferences::Has("Cottage-Kitchen IdleSaveDataIsOpen"));
    EXPECT_TRUE(IsShown(visit.Room(kLivingroom), "Furnished"));
    EXPECT_FALSE(IsShown(visit.Room(kLivingroom), "Gift"));
    EXPECT_FALSE(IsShown(visit.Room(kLivingroom), "Counter"));

    engine::Object& kitchen = visit.Room(kKitchen).Owner();
    EXPECT_EQ(kitchen.GetBelow<engine::WorldText>().GetText(), "490/980");
    EXPECT_EQ(ShownChildren(*kitchen.FindChild("Pieces")), 3);
    EXPECT_FLOAT_EQ(kitchen.FindChild("Glass")->Get<engine::MeshRenderer>().Overrides().GetFloat("_Factor"), 0.5f);
}

TEST(IdleHouse, ACompletedHouseGivesWayToTheNextUntilTheLast) {
    struct Case {
        int stored;
        std::string shown, next;
        int storedAfter, banners;
    };
    // Stored numbers outside 0 to 2 fall to the nearer end: 99 shows the Castle and -4 the
    // Cottage. The last house stays at 2 and raises no banner.
    for (const Case& c : {Case{0, "Cottage", "Villa", 1, 1},
                          {1, "Villa", "Castle", 2, 1},
                          {2, "Castle", "Castle", 2, 0},
                          {99, "Castle", "Castle", 2, 0},
                          {-4, "Cottage", "Villa", 1, 1}}) {
        SCOPED_TRACE(c.stored);
        // The space at the start of the key is part of it.
        IdleVisit visit({.money = 9000, .preferences = fmt::format(R"({{" HouseIndex": {}}})", c.stored)});
        engine::Tracked listener;
        int banners = 0;
        visit.Manager().OnPlayerCompletedHouse.Subscribe(&listener, [&] { ++banners; });

        for (const auto& room : visit.Area().ActiveHouse().Upgrades()) visit.StandOn(*room, 3.5);

        // The stored index has moved on by now, but the finished house stays until the level is
        // won.
        EXPECT_EQ(visit.Area().ActiveHouse().Owner().Name(), c.shown);
        EXPECT_EQ(visit.Area().Owner().AllBelow<IdleHouse>().size(), 1u);
        EXPECT_EQ(banners, c.banners);
        EXPECT_EQ(GetInt(" HouseIndex"), c.storedAfter);
        EXPECT_EQ(*IdleSaveData::OpenedItemCount, 0);
        visit.WinLevel();
        EXPECT_EQ(visit.Area().ActiveHouse().Owner().Name(), c.next);
    }
}

TEST(IdleHouse, ChestRewardsAppearInTurn) {
    IdleVisit visit;
    for (auto [plants, lights] : {std::pair{false, false}, {true, false}, {true, true}}) {
        EXPECT_EQ(IsShown(visit.Area(), "Plants"), plants);
        EXPECT_EQ(IsShown(visit.Area(), "Lights"), lights);
        ChestRewardData::IncreaseReward();
    }
}

TEST(IdleAdItem, IsTheRoomPaidLastOnceSheStepsOffOrElseTheCheapest) {
    struct Case {
        int money, kitchenPaid, standIn, chosen;
        bool waitsForHer;
    };
    // What is left to pay decides when nothing has just been paid. With 700 in the kitchen both it
    // and the living room lack 280; with 770 the kitchen lacks only 210 and wins. The 280 in the
    // last case opens the living room, which drops out.
    for (auto [money, kitchenPaid, standIn, chosen, waitsForHer] : {
             Case{0, 0, kBathroom, kLivingroom, false},
             {0, 700, kBathroom, kLivingroom, false},  // A tie goes to the earlier room.
             {0, 770, kBathroom, kKitchen, false},
             {100, 0, kBathroom, kBathroom, true},
             {280, 0, kLivingroom, kKitchen, false},
         }) {
        SCOPED_TRACE(fmt::format("{} in hand, {} in the kitchen", money, kitchenPaid));
        IdleVisit visit({.money = money, .preferences = Paid("Kitchen", kitchenPaid)});

        visit.StandOn(visit.Room(standIn), 1);
        EXPECT_NE(visit.Room(chosen).IsAdsItem(), waitsForHer);
        visit.StepOff();

        // Checks all six rooms, so that no second one is marked besides the chosen one.
        for (int room = 0; room < 6; ++room) EXPECT_EQ(visit.Room(room).IsAdsItem(), room == chosen) << room;
    }
}

TEST(IdleAdItem, EveryOfferGivesWalkingBackAndComesOnceAStay) {
    enum Ending { Earned, Declined, FailsAtOnce };
    for (Ending ending : {Earned, Declined, FailsAtOnce}) {
        SCOPED_TRACE(ending);
        IdleVisit visit;
        OfferDesk desk(visit);
        desk.failsAtOnce = ending == FailsAtOnce;
        IdleUpgradeItem& room = visit.Room(kLivingroom);

        visit.StandOn(room, 1.7);
        EXPECT_THAT(desk.offers, testing::IsEmpty());
        visit.Wait(0.2);
        EXPECT_THAT(desk.offers, testing::ElementsAre("Livingroom"));
        // An open offer holds her in place; one that failed at once has let her go already.
        EXPECT_EQ(visit.CanWalk(), ending == FailsAtOnce);

        // The desk has replaced the listeners that would report an outcome, so the test reports it
        // to the room itself.
        if (ending == Earned) room.ItemCompleted();
        if (ending == Declined) room.OnAdsFail();
        EXPECT_TRUE(visit.CanWalk());
        EXPECT_EQ(room.IsItemOpen(), ending == Earned);
        // Still the full price even when the ad opened the room, because no currency was paid in.
        EXPECT_EQ(room.GetItemLeftCurrency(), 280);

        visit.Wait(3);
        EXPECT_EQ(desk.offers.size(), 1u);
        visit.StepOff();
        visit.StandOn(room, 2);
        // Coming back counts as a new stay and brings a second offer, unless the room is open.
        EXPECT_EQ(desk.offers.size(), ending == Earned ? 1u : 2u);
    }
}

TEST(IdleAdItem, MakesNoOfferOnceSheHasLeft) {
    IdleVisit visit;
    OfferDesk desk(visit);
    // Stops short of the offer, which comes between 1.7 and 1.9 seconds, so a countdown left
    // running would end during the wait below.
    visit.StandOn(visit.Room(kLivingroom), 1.5);

    visit.Manager().ExitIdleArea();
    visit.WaitFor(GameState::FinishSuccess);

    EXPECT_THAT(desk.offers, testing::IsEmpty());
}

}  // namespace
