/*
 * Follows added currency from the flying icons to the number shown. Each test builds a
 * CurrencyScene, adds amounts, lets time pass and compares the text, the amount and the icons
 * still visible. The scene counts in `raised` how often the widget reports its animation as
 * finished.
 */
#include "tests/widgets/widget_scene.h"
#include "widgets/currency_hud_widget.h"

using namespace Vornic::UI::Widgets;

namespace {

struct CurrencyScene : WidgetScene<CurrencyHudWidget> {
    explicit CurrencyScene(std::string_view settings = "") : WidgetScene("widgets/currency_hud", settings) {
        Count(widget->OnCurrencyAddAnimationFinished);
    }

    // Icons are told apart by alpha, because objects that are not flying can stay below Particles.
    auto IconsInFlight() {
        return std::ranges::count_if(Child("Particles").AllBelow<engine::Image>(),
                                     [](const auto& icon) { return icon->color.a > 0; });
    }
};

constexpr engine::Vec2 kChest{300, 200};

TEST(CurrencyHud, EndsAtExactlyTheOldAmountPlusOverlappingAdditions) {
    struct Case {
        int start, added, icons;
    };
    // The cases include fewer units than icons, no icons and a negative addition. 20'000'001 is
    // above 2^24, where a float can no longer hold each integer, so counting in floats would miss
    // the exact sum.
    for (auto [start, added, icons] : {Case{10, 3, 5}, {0, 1000, 50}, {7, 1, 0}, {90, -41, 7}, {20'000'001, 33, 9}}) {
        SCOPED_TRACE(fmt::format("{} + 2 x {} in {} icons", start, added, icons));
        CurrencyScene scene;
        scene.widget->SetCurrencyAmount(start);

        scene.widget->AddCurrencyWithAnimation(added, kChest, 1, icons);
        scene.Wait(0.2);
        EXPECT_EQ(scene.widget->CurrencyAmount(), start);
        // The second addition starts before the first has changed the amount. The two then count
        // as one animation: finished is raised once, not twice.
        scene.widget->AddCurrencyWithAnimation(added, {900, 1500}, 1, icons);
        scene.Wait(4);

        EXPECT_EQ(scene.TextOf("Amount"), std::to_string(start + 2 * added));
        EXPECT_EQ(scene.IconsInFlight(), 0);
        EXPECT_EQ(scene.raised, 1);
        EXPECT_EQ(scene.Child("Icon").LocalScale().x, 1);
    }
}

TEST(CurrencyHud, DisablingCountsWhatIsInFlightAndSettingDropsIt) {
    CurrencyScene scene;
    scene.widget->AddCurrencyWithAnimation(100, kChest);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.widget->CurrencyAmount() > 0; }));
    ASSERT_GT(scene.IconsInFlight(), 0);
    // Part of the 100 has arrived and part is still flying; hiding must add the rest at once.
    scene.widget->Hide();
    EXPECT_EQ(scene.TextOf("Amount"), "100");

    scene.widget->Show();
    scene.widget->AddCurrencyWithAnimation(100, kChest);
    scene.widget->SetCurrencyAmount(5);
    scene.Wait(3);
    EXPECT_EQ(scene.TextOf("Amount"), "5");
    EXPECT_EQ(scene.Child("Particles").Children().size(), 20u);
}

TEST(CurrencyHud, SmallAmountsGetFewerIcons) {
    CurrencyScene scene(R"("maxParticleCurrencyAmount": 100, "isShowTextWhenZero": false)");
    // Up to the maximum of 100 the icons grow in proportion to 20: 50 gives 50 / 100 * 20 = 10.
    // 500 is capped at 20, and 1 and 0 still get one icon.
    for (auto [added, icons] : {std::pair{50, 10}, {500, 20}, {1, 1}, {0, 1}}) {
        scene.widget->SetCurrencyAmount(0);
        scene.widget->AddCurrencyWithAnimation(added, kChest);
        EXPECT_EQ(scene.IconsInFlight(), icons) << added;
    }
    EXPECT_EQ(scene.TextOf("Amount"), "");
}

TEST(CurrencyHud, CountsDownByLessThanOneASecond) {
    CurrencyScene scene(R"("textIncreaseDuration": 2)");
    scene.widget->SetCurrencyAmount(5);
    // One unit in two seconds is a tiny fraction per frame, which would be lost if the running
    // amount were kept as an integer.
    scene.widget->AddCurrencyWithTextAnimation(-1);
    scene.Wait(2);
    EXPECT_EQ(scene.TextOf("Amount"), "4");
}

TEST(CurrencyHud, StillCountsWhenThePointCannotBeConverted) {
    ExpectLoggedError("ScreenPointToLocalPointInRectangle failed for position (300, 200)");
    CurrencyScene scene;
    // With a scale of 0 the widget's transform has no inverse, so the screen point has no local
    // counterpart. The amount must arrive all the same.
    scene.widget->Owner().SetLocalScale(0);
    scene.widget->AddCurrencyWithAnimation(12, kChest);
    scene.Wait(3);
    EXPECT_EQ(scene.widget->CurrencyAmount(), 12);
}

}  // namespace
