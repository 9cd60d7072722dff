/*
 * Plays visits to the idle area through IdleVisit, which pushes the joystick, stands the walker on
 * rooms and lets game time run, then checks where she is, what she has paid and how much money is
 * drawn with her. Each test builds its own visit, so no money or place carries over. The pile
 * tests share one rule: a payment takes 70, a smaller rest counts as a payment too, and the pile
 * shows one stack fewer than the payments left, up to 600.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "tests/idle/idle_fixture.h"

namespace {

// Inactive children are left out because a holder can keep stacks that are switched off. The
// holder has to exist below the walker, as the result of FindChild is used at once.
int StacksIn(const IdleVisit& visit, std::string_view holder) {
    const auto stacks = visit.Walker().Owner().FindChild(holder)->Children();
    return static_cast<int>(std::ranges::count_if(stacks, &engine::Object::IsActive));
}

TEST(IdleWalk, UpOnTheJoystickLeadsToTheDoorWhicheverWayTheRoadEnds) {
    // The road starts along z and ends along x, from (8, 16) to (16, 16). The checks below are the
    // same for both stages, so neither the place nor the meaning of "up" may depend on that turn.
    const std::string bend = R"({ "like": "stages/kit/straight", "with": { "length": 20 },
        "Spline": { "points": [[0, 0, 0], [0, 0, 2], [0, 0, 8], [8, 0, 16], [14, 0, 16], [16, 0, 16]] } })";
    for (const char* stages : {"Bare", "Bend"}) {
        SCOPED_TRACE(stages);
        IdleVisit visit({.stages = stages, .ownStages = {{"Bend", bend}}});

        // Two seconds take her past z = 10 but not out of the door, so the level still runs; the
        // next 4.5 seconds have to finish it.
        visit.Push({0, 1}, 2);
        EXPECT_NEAR(visit.WalkerPlace().x, 0, 0.1);
        EXPECT_GT(visit.WalkerPlace().z, 10);
        EXPECT_TRUE(visit.Levels().IsLevelRunning());

        visit.Push({0, 1}, 4.5);
        visit.WaitFor(GameState::FinishSuccess);
    }
}

TEST(IdleWalk, TheAreasOwnWalkerPaysAndLeavesWhereTheRunnerCannot) {
    IdleVisit visit({.mode = LevelMode::WeddingCar, .money = 300});
    // If both were the same object, the rest would only repeat what holds for the bride.
    ASSERT_NE(&visit.Walker(), &visit.Bride());
    EXPECT_TRUE(visit.CanWalk());

    visit.StandOn(visit.Room(1), 1);
    visit.StepOff();
    EXPECT_EQ(visit.Money(), 0);
    EXPECT_TRUE(visit.Room(1).IsAdsItem());

    visit.Manager().ExitIdleArea();
    visit.WaitFor(GameState::FinishSuccess);
}

TEST(IdleWalk, NobodyFallsOffOrGetsOut) {
    IdleVisit visit({.preferences = R"({" HouseIndex": 1})"});
    // With the exit hidden, no leg can end the visit, so all 80 legs of 3 seconds are walked.
    visit.Area().Owner().FindChild("Exit")->Hide();
    visit.Area().DisableRewardedItems();

    // The fixed seed gives the same directions on every run, so a failing leg can be repeated.
    engine::RandomGenerator random(7);
    for (int leg = 0; leg < 80; ++leg) {
        const float angle = random.Range(0.0f, 2 * engine::kPi);
        visit.Push({std::cos(angle), std::sin(angle)}, 3);
        const engine::Vec3 place = visit.WalkerPlace();
        ASSERT_TRUE(std::abs(place.x) < 15 && place.z > -1 && place.z < 40 && std::abs(place.y) < 0.5f)
            << fmt::format("at {} {} {}", place.x, place.y, place.z);
    }
}

TEST(IdleWalk, AClosedOfferGivesWalkingOnlyDuringAVisit) {
    IdleVisit visit;
    visit.Manager().ExitIdleArea();
    visit.Manager().ClosedAdRewardeds();
    EXPECT_FALSE(visit.CanWalk());

    visit.WaitFor(GameState::Menu);
    visit.Manager().ClosedAdRewardeds();  // As the menu's car offer does.
    visit.Play();
    // The push has a sideways part, so any walking would show in x.
    visit.Push({1, -1}, 1);
    EXPECT_NEAR(visit.Bride().Owner().Position().x, 0, 0.01);
}

TEST(MoneyPile, HasOneStackFewerThanThePaymentsAndShowsAtMostItsLimit) {
    IdleVisit visit;
    // The stacks are the payments, rounded up, less one: 71 needs two payments and shows 1, 5000
    // needs 72 and shows 71. The last row goes from a full pile back to none.
    for (auto [money, stacks] : {std::pair{70, 0},
                                 {71, 1},
                                 {700, 9},
                                 {5000, 71},
                                 {10'000, 142},
                                 {30'000, 428},
                                 {2'000'000'000, 600},
                                 {0, 0}}) {
        visit.Walker().AddRewardedMoney(money - visit.Money());
        EXPECT_EQ(StacksIn(visit, "MoneyPile"), stacks) << money;
    }
}

TEST(MoneyPile, AFullPileStaysBelowHerHeadAndCloseBehindHer) {
    IdleVisit visit;
    float smallBack = 0;
    // 2100 has to come first, because it sets smallBack, the limit for the others. The last amount
    // makes 601 payments and so exactly the 600 stacks of a full pile.
    for (const int money : {2100, 700, 3480, 5000, 70 * 601}) {
        visit.Walker().AddRewardedMoney(money - visit.Money());
        const engine::Object& walker = visit.Walker().Owner();
        float top = 0;
        float back = 0;
        float side = 0;
        for (const engine::Object* stack : walker.FindChild("MoneyPile")->Children()) {
            if (!stack->IsActive()) continue;
            const engine::Vec3 place = walker.ToLocal(stack->Position());
            top = std::max(top, place.y);
            // To the back of the notes, which are as deep as they are spaced.
            back = std::max(back, -place.z + 0.105f * stack->LocalScale().z);
            side = std::max(side, std::abs(place.x));
        }
        EXPECT_LT(top, 1.8f) << money;
        EXPECT_LT(side, 1) << money;
        // A pile of two rows of full-sized notes is as far as any reaches behind her, so that she never lies over
        // what she stands beside.
        if (money == 2100) smallBack = back;
        EXPECT_LE(back, smallBack + 0.01f) << money;
    }
}

TEST(MoneyPile, LosesAStackWithEveryPaymentUntilTheLastOne) {
    // 71 payments of 70 and one of 30.
    IdleVisit visit({.money = 5000});
    for (std::size_t room = 0; room < visit.Area().ActiveHouse().Upgrades().size() && visit.Money() > 0; ++room) {
        visit.StandOn(visit.Room(room), 3);
        visit.StepOff();
        // Adding 69 before dividing by 70 rounds up: 100 left gives 169 / 70 - 1 = 1 stack. With
        // nothing left the sum is -1, which max turns into 0.
        EXPECT_EQ(StacksIn(visit, "MoneyPile"), std::max((visit.Money() + 69) / 70 - 1, 0)) << visit.Money();
    }
    EXPECT_EQ(visit.Money(), 0);
}

TEST(MoneyPile, ALargerPileThanItShowsStaysFullUntilThePaymentsReachWhatItShows) {
    // 42351 needs 606 payments, which would be 605 stacks, five more than are shown.
    IdleVisit visit({.money = 70 * 605 + 1});
    visit.StandOn(visit.Room(2), 0.3);
    const int left = (visit.Money() + 69) / 70 - 1;
    // Makes sure that the short stand has paid something but has not yet reached the shown part;
    // otherwise the check for 600 would prove nothing.
    ASSERT_TRUE(left < 605 && left >= 600) << left;
    EXPECT_EQ(StacksIn(visit, "MoneyPile"), 600);

    visit.StandOn(visit.Room(2), 1.5);
    const int later = (visit.Money() + 69) / 70 - 1;
    ASSERT_LT(later, 600);
    EXPECT_EQ(StacksIn(visit, "MoneyPile"), later);
}

TEST(MoneyStream, RunsWhileShePaysAndDrainsAfterwards) {
    IdleVisit visit({.money = 1400});

    visit.StandOn(visit.Room(3), 1);
    EXPECT_EQ(StacksIn(visit, "MoneyStream"), 5);
    // Plain division is enough here: 1400 is a multiple of 70, so no partial payment occurs.
    EXPECT_EQ(StacksIn(visit, "MoneyPile"), visit.Money() / 70 - 1);
    EXPECT_NEAR(visit.Money(), 1400 - 9 * 70, 70);

    visit.StepOff();
    EXPECT_GT(StacksIn(visit, "MoneyStream"), 0);
    visit.Wait(3);
    EXPECT_EQ(StacksIn(visit, "MoneyStream"), 0);
}

}  // namespace

TEST(IdleWalk, ATouchThatEndsWhileWalkingIsPausedLeavesHerStanding) {
    IdleVisit visit;
    auto& animator = visit.Walker().Owner().GetBelow<engine::Animator>();
    const engine::Vec2 thumb = visit.host.screenSize * engine::Vec2(0.5f, 0.4f);
    visit.Wait(0.15);

    visit.host.input.Press(thumb);
    visit.Step();
    visit.host.input.Move(thumb + engine::Vec2(0, 1) * visit.host.density * 0.3f);
    visit.Wait(0.5);
    EXPECT_EQ(animator.CurrentState(), "Walk");

    visit.Levels().IdleControllerStatus(false);  // As an offer does.
    visit.Step();
    // The touch ends while walking is switched off, and a step passes before it is switched on
    // again. A release missed in between would leave her walking with no finger down.
    visit.host.input.Release();
    visit.Step();
    visit.Levels().IdleControllerStatus(true);
    visit.Wait(1);
    EXPECT_NE(animator.CurrentState(), "Walk");
}
