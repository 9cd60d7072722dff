/*
 * Raises the manager's events as the idle area would and checks how the gameplay panel, the menu
 * and the car popup respond. Goods takes the place of the item being paid for and records how each
 * offer ends, while Hud keeps a level running so that time can pass. Several tests send offer
 * after offer to the same panel, so anything left over from the one before would show. The timed
 * tests look shortly before and after the moment of a change.
 */
#include "idle/hud/gameplay_panel.h"

#include <fmt/format.h>

#include "engine/ui/box.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/screens/menu_panel.h"
#include "idle/hud/rewarded_offer_popup.h"
#include "idle/hud/rewarded_panel.h"
#include "tests/idle/idle_fixture.h"
#include "widgets/currency_hud_widget.h"

namespace {

using Game::Idle::RewardedInfo;
using testing::ElementsAre;

// Keeps the calls in order, so a missing, doubled or wrong ending shows up in the list.
struct Goods : engine::Tracked, Game::Idle::IPayableWithAd {
    void OnAdsFail() override { endings.push_back("failed"); }
    void ItemCompleted() override { endings.push_back("completed"); }

    std::vector<std::string> endings;
};

/// The gameplay panel over a road that outlasts the test.
struct Hud : GameFixture {
    Hud() : GameFixture({.stages = "Long", .ownStages = {{"Long", StraightStage("", "", 900)}}, .ads = true}) {
        Play();
    }

    engine::Object& Part(std::string_view name) const { return *panel.Owner().FindNamed(name); }
    void OfferSteps(const std::vector<RewardedInfo>& steps) {
        Manager().OnUpgradeItemAdsRequestFromRewardedAreaWithList(goods, "Pool", nullptr, "", steps, 1);
    }

    GameplayPanel& panel = Find<GameplayPanel>();
    Goods goods;
};

TEST(Offers, EndInExactlyOneCallHoweverTheyAreAnswered) {
    enum Offer { House, Picture, List };
    Hud hud;
    // All nine rounds share one panel. A house offer has its own pair of buttons; the picture and
    // the list use the same ones.
    for (Offer offer : {House, Picture, List}) {
        for (Answer answer : {Decline, LeaveTheAd, WatchTheAd}) {
            SCOPED_TRACE(fmt::format("offer {}, answer {}", +offer, +answer));
            if (offer == House) hud.Manager().OnUpgradeItemAdsRequest(hud.goods, "Kitchen");
            if (offer == Picture) hud.Manager().OnUpgradeItemAdsRequestFromRewardedArea(hud.goods, "Pet", {}, "", 1);
            if (offer == List) hud.OfferSteps({{.name = "Slide"}});
            const auto watch = offer == House ? hud.panel.showAdsButon : hud.panel.rewardedAreaAdsShowButon;
            const auto close = offer == House ? hud.panel.adsCloseButon : hud.panel.rewardedAreaAdsCloseButon;

            Give(answer, hud, watch, close);

            // std::exchange empties the record for the next round. Exactly one entry must be
            // there, so an item told twice fails as well.
            EXPECT_THAT(std::exchange(hud.goods.endings, {}),
                        ElementsAre(answer == WatchTheAd ? "completed" : "failed"));
            EXPECT_FALSE(watch->Owner().IsActive());
        }
    }
}

TEST(Offers, ListJustTheStepsOfTheLatestOne) {
    Hud hud;
    // Reads each row as its text plus the marks that are switched on; an opened step has neither
    // mark.
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (const auto& row : hud.panel.Owner().AllBelow<RewardedListItem>()) {
            const bool isLocked = row->Owner().FindChild("Lock")->IsActive();
            const bool isOffered = row->Owner().FindChild("Offered")->IsActive();
            shown.push_back(row->Owner().GetBelow<engine::Text>().text + (isLocked ? " locked" : "") +
                            (isOffered ? " offered" : ""));
        }
        return shown;
    };

    hud.OfferSteps({{.isOpened = true, .name = "A"}, {.name = "B"}});
    EXPECT_THAT(rows(), ElementsAre("A", "B offered"));
    // A shorter list after a longer one: the second row of the last offer must be gone.
    hud.OfferSteps({{.name = "C"}});
    EXPECT_THAT(rows(), ElementsAre("C offered"));
    // The first step not yet opened is the offered one, wherever it stands, and later unopened
    // ones are locked. E is open already and gets no mark.
    hud.OfferSteps({{.name = "D"}, {.isOpened = true, .name = "E"}, {.name = "F"}});
    EXPECT_THAT(rows(), ElementsAre("D offered", "E", "F locked"));
    hud.OfferSteps({{.isOpened = true, .name = "G"}, {.name = "H"}, {.name = "I"}});
    EXPECT_THAT(rows(), ElementsAre("G", "H offered", "I locked")) << "only the first step still to come";
}

TEST(Offers, SizeTheirPictureAfreshAndLabelTheButtonByType) {
    Hud hud;
    const auto& box = hud.Part("AreaOffer").FindNamed("Picture")->Get<engine::Box>();
    const auto& label = hud.panel.rewardedAreaAdsShowButon->Owner().GetBelow<engine::Text>();
    const float width = box.Size().x;

    hud.Manager().OnUpgradeItemAdsRequestFromRewardedArea(hud.goods, "Pet", {}, "", 2);
    EXPECT_EQ(label.text, "Adopt");
    // A type without a label clears the text instead of keeping Adopt. The size starts from the
    // original width again: 0.5 gives half of it, where building on the earlier 2 would give the
    // full width.
    hud.Manager().OnUpgradeItemAdsRequestFromRewardedArea(hud.goods, "Unlisted", {}, "", 0.5f);
    EXPECT_EQ(label.text, "");
    EXPECT_FLOAT_EQ(box.Size().x, width / 2);
}

TEST(CarOffer, HoldsTheStartButtonBackUntilItIsAnswered) {
    GameFixture game({.stages = "Bare", .ads = true});
    auto& menu = game.Find<MenuPanel>();
    auto& popup = game.Find<RewardedOfferPopup>();
    Goods car;
    // Three answers leave two entries, and the start button has to come back after each of them,
    // declining included.
    for (Answer answer : {Decline, LeaveTheAd, WatchTheAd}) {
        menu.ShowRewardedPopup();
        popup.ShowPopup(car, "Park", nullptr, "A car", 1);
        EXPECT_FALSE(menu.startButton->Owner().IsActive());
        Give(answer, game, popup.showAd, popup.noThanks);
        EXPECT_TRUE(menu.startButton->CanBeTapped());
    }
    EXPECT_THAT(car.endings, ElementsAre("failed", "completed")) << "declining tells the car nothing";
}

TEST(Hud, CountsAGainWhenItArrivesAndALossAtOnce) {
    Hud hud;
    const auto& counter = hud.panel.Owner().GetBelow<Vornic::UI::Widgets::CurrencyHudWidget>();

    // The saved money changes before the panel is told. A gain reaches the counter only later,
    // while the loss of 60 shows as 40 without any wait.
    PlayerSaveData::SetMoney(100);
    hud.Manager().CurrenyCollected(100, hud.Bride().GetPlayerTransform());
    EXPECT_EQ(counter.CurrencyAmount(), 0);
    hud.Wait(3);
    EXPECT_EQ(counter.CurrencyAmount(), 100);

    PlayerSaveData::SetMoney(40);
    hud.Manager().CurrenyCollected(-60, hud.Bride().GetPlayerTransform());
    EXPECT_EQ(counter.CurrencyAmount(), 40);
}

TEST(Hud, ShowsTheKeysInHandForThreeSecondsAfterTheLatest) {
    Hud hud;
    const auto keysShown = [&] {
        // Adds up the three flags, so the result is the number of key icons shown, from 0 to 3.
        return hud.Part("Key 0").IsActive() + hud.Part("Key 1").IsActive() + hud.Part("Key 2").IsActive();
    };

    // Four keys are counted, but there are only three icons to show.
    for (int key = 0; key < 4; ++key) PlayerSaveData::IncreaseKeyCount();
    hud.Wait(2);
    EXPECT_EQ(keysShown(), 3);

    // A new key two seconds after the first ones starts the time over: it is still shown 2.9
    // seconds later and gone at 3.1.
    PlayerSaveData::ResetKeyCount();
    PlayerSaveData::IncreaseKeyCount();
    hud.Wait(2.9);
    EXPECT_EQ(keysShown(), 1);
    hud.Wait(0.2);
    EXPECT_EQ(keysShown(), 0);
}

TEST(Hud, CelebratesTheIdleAreaBeforeItShowsHowToWalkAndToLeave) {
    Hud hud;
    hud.Manager().OnIdleLevelStarted();
    // The change is expected at two seconds, so it is checked at 1.9 and again at 2.1.
    hud.Wait(1.9);
    EXPECT_FALSE(hud.panel.idleExitButon->CanBeTapped());
    hud.Wait(0.2);
    EXPECT_TRUE(hud.panel.idleExitButon->CanBeTapped());
    EXPECT_TRUE(hud.Part("Tutorial").IsActive());

    // A touch away from the buttons is enough to end the hint.
    hud.Tap({20, 700});
    EXPECT_FALSE(hud.Part("Tutorial").IsActive());
}

TEST(Hud, TheWalkingHintsHandNeverReachesTheNextButton) {
    const auto onScreen = [](const engine::Object& object) {
        // Takes two opposite corners into world space, which gives both objects rectangles in the
        // same coordinates whatever their parents' scale.
        const engine::Rect local = engine::RectOf(object);
        const engine::Vec2 low(object.ToWorld({local.Min(), 0}));
        const engine::Vec2 high(object.ToWorld({local.Max(), 0}));
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    for (const engine::Vec2& size : {engine::Vec2(540, 960), engine::Vec2(1280, 720), engine::Vec2(360, 640)}) {
        Hud hud;
        hud.host.screenSize = size;
        hud.Manager().OnIdleLevelStarted();
        hud.Wait(2.1);
        const engine::Object& hand = *hud.Part("Tutorial").FindChild("Hand/Hand");
        const engine::Object& next = *hud.panel.idleExitButon->Owner().Parent();
        // The hand moves, so its place is checked in every one of 240 frames and not just at the
        // start.
        for (int frame = 0; frame < 240; ++frame) {
            hud.Step();
            const engine::Rect a = onScreen(hand);
            const engine::Rect b = onScreen(next);
            // Two rectangles overlap only if they do so on both axes; touching edges do not count.
            // With y growing upwards, a.y is the hand's bottom and b.y + b.height is the top of
            // Next.
            ASSERT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                << fmt::format("{}x{}, frame {}: the hand's bottom at {}, Next's top at {}", size.x, size.y, frame, a.y,
                               b.y + b.height);
        }
    }
}

TEST(Hud, StartsTheBannerAgainForEachHouse) {
    Hud hud;
    // The first round ends with the banner at scale 0. The second proves that it grows again from
    // there.
    for (int house = 0; house < 2; ++house) {
        hud.Manager().OnPlayerCompletedHouse.Raise();
        hud.Wait(1.5);
        EXPECT_GT(hud.Part("HouseBanner").LocalScale().x, 0.9f);
        hud.Wait(3);
        EXPECT_NEAR(hud.Part("HouseBanner").LocalScale().x, 0, 0.001f);
    }
}

}  // namespace
