/*
 * Walks the bride onto the pads of the idle area, lets their count downs run out, answers the ad
 * offers and checks what is shown, what is stored and whether she can walk again. Garden adds
 * lookups and the step-off, stand, answer sequence of Try() to the idle visit, with ads switched
 * on. Progress lives in Preferences, so many tests relaunch the game to see it restored, or write
 * the keys themselves. Other tests play a short stage first and look for its cake or car in the
 * area, or start at the menu without a garden.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/storage/preferences.h"
#include "game/screens/menu_panel.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/multiplier_button.h"
#include "idle/hud/gameplay_panel.h"
#include "idle/hud/rewarded_offer_popup.h"
#include "marketing/core/ui/dummy_ads.h"
#include "modes/car_minigame/car_manager.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/stack_save_data.h"
#include "tests/idle/idle_fixture.h"

namespace {

namespace Preferences = engine::Preferences;
using MiniGames::CarMiniGame::CarManager;
using MiniGames::CarMiniGame::CarType;
using testing::ElementsAre;
using Vornic::MarketingSDK::Core::UI::DummyRewardedAd;

// Seconds of standing that outlast a pad's count down. Tests that must stop in the middle of one
// stand for 0.5 instead.
constexpr double kLongerThanACountDown = 1.6;

struct Garden : IdleVisit {
    explicit Garden(GameSetup gardenSetup = {}) : IdleVisit(WithAds(std::move(gardenSetup))) {}

    // Overrides whatever the caller set for ads, since the offers here are answered through the
    // dummy ad.
    static GameSetup WithAds(GameSetup plain) {
        plain.ads = true;
        return plain;
    }

    // Looks the object up anew on every call, so it also serves after Relaunch(). The path starts
    // at the area's owner and has to exist.
    engine::Object& At(const std::string& path) const { return *engine::Ref(Area().Owner().FindChild(path)); }
    CountDownIdleArea& Pad(const std::string& item) const { return At(item + "/Pad").Get<CountDownIdleArea>(); }
    bool IsOffering() const { return Find<GameplayPanel>().rewardedAreaAdsShowButon->Owner().IsActive(); }

    // Stepping off first gives every try a fresh count down, even when she still stands on the
    // same pad from the last one. The closing wait lets the answer take effect before the caller
    // checks.
    void Try(const std::string& item, Answer answer) {
        StepOff();
        StandOn(Pad(item), kLongerThanACountDown);
        const auto& panel = Find<GameplayPanel>();
        Give(answer, *this, panel.rewardedAreaAdsShowButon, panel.rewardedAreaAdsCloseButon);
        Wait(0.4);
    }

    /// Which of a growing object's looks are shown.
    std::vector<std::string> Looks(const std::string& item) const {
        // The names come in the order of the loop, so expecting a single one also proves that the
        // other looks are hidden.
        std::vector<std::string> shown;
        for (const char* look : {"Empty", "Step 0", "Step 1", "Step 2"}) {
            if (At(item + "/" + look).IsActive()) shown.emplace_back(look);
        }
        return shown;
    }

    std::size_t DogsOut() const { return At("Pets").AllBelow<engine::SplineFollower>().size(); }
};

TEST(AdItems, GrowStepByStepAndComeBackAfterARestart) {
    Garden garden;
    // The second name is the key in Preferences. It can differ from the object's name, as with DJ
    // and DJArea, or Barbecue and Barbeque.
    const std::pair<std::string, std::string> items[] = {
        {"Pool", "Pool"}, {"Bar", "Bar"}, {"DJ", "DJArea"}, {"Barbecue", "Barbeque"}};
    for (const auto& [item, key] : items) {
        SCOPED_TRACE(item);
        EXPECT_THAT(garden.Looks(item), ElementsAre("Empty"));
        for (int step = 0; step < 3; ++step) {
            garden.Try(item, WatchTheAd);
            EXPECT_THAT(garden.Looks(item), ElementsAre(fmt::format("Step {}", step)));
            // The stored value is the index of the latest step: 0 after the first ad, 2 after the
            // third. The fallback of -1 stands for nothing bought.
            EXPECT_EQ(Preferences::GetInt(key, -1), step);
            // The pad goes away with step 2, as no further step follows.
            EXPECT_EQ(garden.Pad(item).Owner().IsActive(), step < 2);
        }
        EXPECT_NEAR(glm::distance(garden.Walker().Owner().Position(), garden.At(item).Position()), 3.1, 0.3);
        EXPECT_TRUE(garden.CanWalk());
    }

    // Values written past the game: 0 shows Step 0, 99 is held to the last step, and -7 counts as
    // nothing bought. Pool keeps the 2 it earned.
    Preferences::SetInt("Bar", 0);
    Preferences::SetInt("DJArea", 99);
    Preferences::SetInt("Barbeque", -7);
    garden.Relaunch();
    garden.Arrive();

    EXPECT_THAT(garden.Looks("Pool"), ElementsAre("Step 2"));
    EXPECT_FALSE(garden.Pad("Pool").Owner().IsActive());
    EXPECT_THAT(garden.Looks("Bar"), ElementsAre("Step 0"));
    EXPECT_THAT(garden.Looks("DJ"), ElementsAre("Step 2"));
    EXPECT_THAT(garden.Looks("Barbecue"), ElementsAre("Empty"));
}

TEST(AdItems, GiveWalkingBackAndNothingElseWhenNotEarned) {
    Garden garden;
    for (const char* item : {"Pool", "Pets", "Cash", "CarPark/SlotSport"}) {
        for (Answer answer : {Decline, LeaveTheAd}) {
            // The unary plus turns the enum into an int that fmt can print.
            SCOPED_TRACE(fmt::format("{}, answer {}", item, +answer));
            garden.Try(item, answer);
            // She is still on the pad here. Standing on through another count down must not bring
            // the offer back.
            garden.Wait(kLongerThanACountDown);
            EXPECT_FALSE(garden.IsOffering());
            EXPECT_TRUE(garden.CanWalk());
        }
    }
    // Reading the fallback shows that a refused offer writes no progress at all, not even a zero.
    for (const char* key : {"Pool", "Pet", "ParkSportCar"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(garden.Money(), 0);
}

TEST(AdItems, OfferNothingOnceTheAreaIsLeft) {
    Garden garden;
    garden.StandOn(garden.Pad("Pool"), 0.5);
    // The count down is half a second old and she has not stepped off, so only leaving the area
    // can keep the offer from coming.
    garden.Manager().ExitIdleArea();
    bool offered = false;
    garden.Manager().OnItemAdsRequestFromRewardedAreaWithList.Subscribe(&garden.Area(),
                                                                        [&](auto&&...) { offered = true; });
    garden.Wait(kLongerThanACountDown);
    EXPECT_FALSE(offered);
}

TEST(AdItems, CloseBeforeTheExitButtonLetsHerLeaveAndStayOpenOnTheWalkOut) {
    {
        Garden garden;
        // Empty until the event fires. Comparing with false therefore fails both when the pad is
        // still open and when the event never comes.
        std::optional<bool> openAsSheLeaves;
        garden.Walker().OnUpgradeCompleted.Subscribe(&garden.Area(),
                                                     [&] { openAsSheLeaves = garden.Pad("Pool").Interactable(); });
        garden.Manager().ExitIdleArea();
        EXPECT_EQ(openAsSheLeaves, false);
    }
    {
        Garden garden;
        // Walks out by the stick instead of the button, and on this way the pad stays open.
        garden.Push({0, 1}, 6.5);
        garden.WaitFor(GameState::FinishSuccess);
        EXPECT_TRUE(garden.Pad("Pool").Interactable());
    }
}

TEST(CashMachine, PaysOnceInEveryVisit) {
    Garden garden;
    for (int visit = 1; visit <= 2; ++visit) {
        garden.Try("Cash", WatchTheAd);
        // Each visit adds 100, so 200 after the second. The pad is gone once it has paid and works
        // again after the relaunch.
        EXPECT_EQ(garden.Money(), 100 * visit);
        EXPECT_FALSE(garden.Pad("Cash").Owner().IsActive());
        EXPECT_TRUE(garden.CanWalk());
        garden.Relaunch();
        garden.Arrive();
    }
}

TEST(Pets, ComeOutTwoSecondsApartAndThePadStaysOffWithTheLast) {
    Garden garden;
    for (std::size_t dogs = 1; dogs <= 3; ++dogs) {
        garden.Try("Pets", WatchTheAd);
        EXPECT_EQ(garden.DogsOut(), dogs);
        EXPECT_TRUE(garden.CanWalk());
    }
    // The key holds the index of the last dog, so three dogs are stored as 2.
    EXPECT_EQ(Preferences::GetInt("Pet"), 2);

    garden.Relaunch();
    // The count is taken before each wait: one dog at once, two after 2.1 seconds, three after
    // 4.2.
    for (std::size_t dogs = 1; dogs <= 3; ++dogs) {
        EXPECT_EQ(garden.DogsOut(), dogs);
        garden.Wait(2.1);
    }
    garden.Arrive();
    EXPECT_FALSE(garden.Pad("Pets").Interactable());
    // Unlike the pads of the growing items, this one stays visible and only stops reacting.
    EXPECT_TRUE(garden.Pad("Pets").Owner().IsActive());
    garden.StandOn(garden.Pad("Pets"), kLongerThanACountDown);
    EXPECT_FALSE(garden.IsOffering());
}

TEST(Pets, RestOnTheWayAndTakeAnotherPathIfThereIsOne) {
    for (const std::string paths : {"Path*", "Path 1"}) {
        SCOPED_TRACE(paths);
        // Doubled braces are fmt's escape for single ones. The file keeps the shipped pets and
        // replaces just the paths they may take.
        const std::string extras = fmt::format(
            R"({{"children": {{"Pets": {{"like": "idle/extras/pets", "PetIdleAdItem": {{"petPaths": "{}"}}}}}}}})",
            paths);
        // A stored 0 means the first dog is already out. At 20 frames a second the 2000 frames
        // below cover up to 100 seconds.
        Garden garden({.preferences = R"({"Pet": 0})", .files = {{"idle/extras.json", extras}}, .framesPerSecond = 20});
        const auto& dog = garden.At("Pets/Biscuit").Get<engine::SplineFollower>();

        int laps = 0;
        bool rested = false;
        for (int frame = 0; frame < 2000 && laps < 3; ++frame) {
            // std::pair copies both values, so they still hold the state from before the step.
            const auto [path, percent] = std::pair(dog.spline, dog.Percent());
            garden.Step();
            rested |= !dog.follow;
            // The percentage rises along the path, so a drop means the dog has started over and a
            // lap is done.
            if (dog.Percent() >= percent) continue;
            ++laps;
            // After a lap the path must change if there are several, and can only stay the same if
            // there is one.
            EXPECT_EQ(dog.spline == path, paths == "Path 1");
        }
        EXPECT_EQ(laps, 3);
        EXPECT_TRUE(rested);
    }
}

TEST(Wheel, MultipliesTheRunsMoneyByTheSlotUnderItsArrow) {
    struct Case {
        float angle;
        int runMoney, bonus;
    };
    // The bonus comes on top of the run's money: at 320 degrees 100 earns 200 more, so 500 becomes
    // 800. A loss is not multiplied: 500 - 100 leaves 400.
    for (auto [angle, runMoney, bonus] :
         {Case{30, 100, 100}, {320, 100, 200}, {290, 100, 100}, {100, 100, 0}, {320, -100, 0}}) {
        SCOPED_TRACE(fmt::format("{} at {} degrees", runMoney, angle));
        Garden garden({.money = 500});
        garden.Walker().AddMoney(runMoney, true);
        engine::Object& arrow = *garden.At("Wheel").FindNamed("Arrow");
        const auto& plate = garden.At("Wheel").GetBelow<MultiplierButton>();

        // Set by hand, with the press raised directly after it. No frame passes in between in
        // which the arrow could swing on.
        arrow.SetLocalAngles({0, 0, angle});
        plate.OnPressedIn.Raise(garden.Walker());
        garden.Press(garden.Find<DummyRewardedAd>().claimButton);
        garden.Wait(0.4);

        EXPECT_EQ(garden.Money(), 500 + runMoney + bonus);
        EXPECT_FALSE(plate.Owner().IsActive());
    }
}

TEST(Wheel, SwingsOnAfterSteppingOffOrLeavingTheAd) {
    Garden garden;
    const engine::Object& arrow = *garden.At("Wheel").FindNamed("Arrow");
    const auto& plate = garden.At("Wheel").GetBelow<MultiplierButton>();
    const auto closeAd = garden.Find<DummyRewardedAd>().closeButton;
    // Asking lets 0.1 seconds go by, as it compares the arrow's rotation before and after.
    const auto swings = [&] {
        const engine::Quat before = arrow.LocalRotation();
        garden.Wait(0.1);
        return arrow.LocalRotation() != before;
    };

    // Half a second on the plate stops the arrow without finishing the count down, so stepping off
    // must start it again and open no ad.
    garden.StandOn(plate, 0.5);
    EXPECT_FALSE(swings());
    garden.StepOff();
    garden.Wait(kLongerThanACountDown);
    EXPECT_TRUE(swings());
    EXPECT_FALSE(closeAd->Owner().IsActive());

    garden.StandOn(plate, kLongerThanACountDown);
    garden.Press(closeAd);
    garden.Step();
    EXPECT_TRUE(swings());
    EXPECT_TRUE(garden.CanWalk());
}

TEST(CarPark, AnUnlockedCarBecomesTheWeddingCar) {
    Garden garden;
    EXPECT_EQ(Preferences::GetInt("ParkDefaultCar", -1), 0);
    EXPECT_FALSE(garden.At("CarPark/SlotSport/Car").IsActive());

    garden.Try("CarPark/SlotSport", WatchTheAd);
    EXPECT_TRUE(garden.CanWalk());
    garden.Relaunch();

    // The car is stored under its own key and also as the current type, by name. Both are read
    // back after the relaunch.
    EXPECT_EQ(Preferences::GetInt("ParkSportCar", -1), 0);
    EXPECT_EQ(Preferences::GetString("CarType"), "SportCar");
    EXPECT_EQ(Preferences::GetInt("GarageStatus"), 1);
    EXPECT_EQ(garden.At("CarPark/SlotSport/Car").Children().size(), 1u);
    EXPECT_FALSE(garden.Pad("CarPark/SlotSport").Owner().IsActive());
}

TEST(CarPark, ShowsTheCarThatWasMadeOnTheRoad) {
    const std::string stage = StraightStage("", R"("Row": {"at": [0, 0, 8], "CarGateGroup": {"gates": ["Door"]},
                                                           "children": {"Door": {"like": "cars/doors/balloons"}}})");
    Garden garden({.mode = LevelMode::WeddingCar, .stages = "A", .ownStages = {{"A", stage}}, .money = 100});

    // The default slot must hold exactly one car, and it wears the balloons from the gate that was
    // driven through.
    EXPECT_EQ(garden.At("CarPark/SlotDefault/Car").Children().size(), 1u);
    EXPECT_TRUE(garden.At("CarPark/SlotDefault").FindNamed("Balloons")->IsActive());
}

TEST(CarPark, TheMenuOffersTheNextCarFromTheSecondLoopOn) {
    const auto carLevel = [](std::string preferences) {
        const MiniGame level{.stageIDs = "Bare", .levelMode = LevelMode::WeddingCar};
        return GameSetup{.loops = {{level}, {level}}, .preferences = std::move(preferences), .ads = true};
    };
    // No offer in the first loop, nor in the second once GarageStatus is 1.
    for (const char* preferences : {R"({"Loop": 0})", R"({"Loop": 1, "GarageStatus": 1})"}) {
        GameFixture game(carLevel(preferences));
        EXPECT_FALSE(game.Find<RewardedOfferPopup>().Owner().IsActive()) << preferences;
    }
    for (Answer answer : {Decline, LeaveTheAd, WatchTheAd}) {
        SCOPED_TRACE(answer);
        GameFixture game(carLevel(R"({"Loop": 1})"));
        const auto& popup = game.Find<RewardedOfferPopup>();
        EXPECT_FALSE(game.Find<MenuPanel>().startButton->Owner().IsActive());
        // The reference turns null when its object is destroyed, which is how the check below sees
        // that the body was replaced. MudSpray only serves to find that body.
        const engine::Ref<engine::Object> oldBody = CarManager::Played()->Owner().FindNamed("MudSpray")->Parent();

        // Answered before Play(), because the start button is hidden while the popup is up.
        Give(answer, game, popup.showAd, popup.noThanks);
        game.Play();

        EXPECT_EQ(!oldBody, answer == WatchTheAd);
        EXPECT_EQ(CarManager::CurrentCarType(), answer == WatchTheAd ? CarType::SportCar : CarType::DefaultCar);
    }
}

TEST(CakeDisplay, ShowsTheCakeThatWasMadeOnTheRoadInPlaceOfTheLast) {
    const std::string stage = StraightStage(
        R"("Cake": {"like": "stack/items/cake", "at": [0, 0, 6], "repeat": {"count": 2, "step": [0, 0, 4]}})");
    Garden garden({.mode = LevelMode::CakeStack, .stages = "A", .ownStages = {{"A", stage}}});
    // Counted before the area is filled a second time. If UpdateCakeArea() added tiers instead of
    // replacing them, there would be twice as many as stored.
    const std::size_t onArrival = garden.At("Cake").AllBelow<CakeManager>().size();
    garden.Area().UpdateCakeArea();

    const auto stored = CakeSaveData::LoadCollectedCakes();
    const auto tiers = garden.At("Cake").AllBelow<CakeManager>();
    // At least two tiers are needed for the order, the heights and the single polished top to mean
    // anything.
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(onArrival, stored.size());
    ASSERT_EQ(tiers.size(), stored.size());
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        EXPECT_EQ(tiers[tier]->GetData(), stored[tier]);
        EXPECT_EQ(tiers[tier]->topPolish->IsActive(), tier + 1 == tiers.size());
        if (tier > 0) {
            EXPECT_GT(tiers[tier]->Owner().Position().y, tiers[tier - 1]->Owner().Position().y);
        }
    }
}

}  // namespace

TEST(Pets, AFullKennelShowsNoBoneFromItsCreation) {
    // The stored index 2 means all three dogs are out, so the bone is off. With 1 or -1 there is
    // still a dog to get.
    for (const auto& [stored, bone] : {std::pair{"2", false}, {"1", true}, {"-1", true}}) {
        SCOPED_TRACE(stored);
        GameFixture game({.stages = "Bare", .preferences = fmt::format(R"({{"Pet": {}}})", stored)});
        engine::Object& pets = game.Build(R"({"like": "idle/extras/pets"})");
        EXPECT_EQ(pets.FindNamed("Bone")->IsActive(), bone);
    }
}
