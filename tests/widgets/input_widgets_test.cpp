/*
 * Sends presses, moves and taps to the buttons, toggles, joystick and accuracy widgets and checks
 * both their look and their events. Input is set on the scene's host and takes effect as frames
 * are stepped, so a step or a wait follows before a result is read. Where an event matters,
 * `raised` or a list of scores collects it over the whole test, which also shows taps that should
 * have been ignored.
 */
#include "engine/render/material.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/accuracy_widgets.h"
#include "widgets/buttons.h"
#include "widgets/virtual_joystick_widget.h"

using namespace Vornic::UI::Widgets;
using engine::Vec2;

namespace {

TEST(RewardedButton, ShrinksUnderTheFingerAndShinesUnlessDisabled) {
    WidgetScene<RewardedButton> scene("ui/rewarded_button");
    scene.Count(scene.widget->onClick);
    const engine::Object& button = scene.widget->Owner();

    scene.host.input.Press(scene.kCenter);
    scene.Step();
    // One frame after the press the button is still above 0.95: it shrinks gradually and reaches
    // 0.92 later.
    EXPECT_GT(button.LocalScale().x, 0.95f);
    scene.Wait(0.5);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.92f);
    scene.host.input.Release();
    scene.Wait(0.5);
    EXPECT_EQ(button.LocalScale().x, 1);
    EXPECT_NEAR(button.Get<engine::ShineSweep>().band.position, 0.5, 0.02);

    scene.widget->SetInteractable(false);
    scene.Tap(scene.kCenter);
    // The one click is from the release above; the tap on the disabled button adds none.
    EXPECT_EQ(scene.raised, 1);
    EXPECT_EQ(button.Get<engine::ShineSweep>().band.position, 0);
    EXPECT_EQ(scene.ImageOf("Widget").ShownSprite()->name, "sprites/ui/button_grey");
}

TEST(PressScaled, ShowsThePressByItsScaleAndNotByAPressedSprite) {
    const auto pressedLook = [](auto& scene) {
        scene.host.input.Press(scene.kCenter);
        scene.Step();
        // The name is copied while the finger is down, since the release may change the sprite
        // shown.
        std::string shown = scene.ImageOf("Widget").ShownSprite()->name;
        scene.host.input.Release();
        scene.Step();
        return shown;
    };
    constexpr auto kSwap = R"("transition": "SpriteSwap", "pressedSprite": "sprites/ui/button_grey")";
    {
        WidgetScene<RewardedButton> button("ui/rewarded_button", kSwap);
        const std::string base = button.ImageOf("Widget").ShownSprite()->name;
        // The swap sprite is configured but must not appear, because this button shows a press by
        // its scale.
        EXPECT_EQ(pressedLook(button), base);
    }
    WidgetScene<GenericToggle> toggle("ui/check_box", kSwap);
    EXPECT_EQ(pressedLook(toggle), "sprites/ui/button_white");
}

TEST(ImageToggle, ShowsItsValueWhetherTappedOrSetWhileSwitchedOff) {
    WidgetScene<ImageToggle> scene("ui/toggle", R"("enabled": false)");
    const engine::Image& image = scene.ImageOf("Widget");
    // The value changes while the widget is disabled, so enabling it has to bring the picture up
    // to date.
    scene.widget->SetIsOn(true);
    scene.widget->SetEnabled(true);
    EXPECT_EQ(image.ShownSprite()->name, "sprites/ui/switch_on");

    scene.Tap(scene.kCenter);
    EXPECT_FALSE(scene.widget->IsOn());
    EXPECT_EQ(image.ShownSprite()->name, "sprites/ui/switch_off");
}

TEST(GenericToggle, SwitchesUnderTheFingerUnlessDisabled) {
    WidgetScene<GenericToggle> scene("ui/check_box");
    const bool wasOn = scene.widget->IsOn();
    scene.Tap(scene.kCenter);
    EXPECT_NE(scene.widget->IsOn(), wasOn);

    scene.widget->SetInteractable(false);
    scene.Tap(scene.kCenter);
    // Still different from the first value: the tap on the disabled toggle has not switched it
    // back.
    EXPECT_NE(scene.widget->IsOn(), wasOn);
    EXPECT_EQ(scene.ImageOf("Widget").ShownSprite()->name, "sprites/ui/button_grey");
}

TEST(UpgradeButton, TakesNoTapsAndSwapsItsIconsWhileUnaffordable) {
    WidgetScene<UpgradeButton> scene("widgets/upgrade_button");
    scene.Count(scene.widget->button->onClick);
    for (bool affordable : {false, true}) {
        scene.widget->SetEnabled(affordable);
        scene.Tap(scene.kCenter);
        // The count runs on through both rounds, and the bool compares as 0 or 1: no click while
        // unaffordable, then exactly one.
        EXPECT_EQ(scene.raised, affordable);
        EXPECT_EQ(scene.ImageOf("Money").ShownSprite()->name == "sprites/ui/money", affordable);
    }
}

TEST(NoThanksButton, TakesTapsOnlyOnceItHasFadedIn) {
    WidgetScene<NoThanksButton> scene("widgets/no_thanks_button", R"("fadeInDuration": 1)");
    scene.Count(scene.widget->Owner().Get<engine::Button>().onClick);

    scene.Wait(1.5);
    // Half visible after 1.5 seconds with a fade of 1 means that the fade begins about one second
    // in. A tap at this point must not count.
    EXPECT_NEAR(scene.widget->Owner().Get<engine::CanvasGroup>().alpha, 0.5, 0.02);
    scene.Tap(scene.kCenter);
    EXPECT_EQ(scene.raised, 0);
    scene.Wait(0.5);
    scene.Tap(scene.kCenter);
    EXPECT_EQ(scene.raised, 1);
}

TEST(VirtualJoystick, ComesToTheFingerFollowsItWithinItsRadiusAndFadesAway) {
    WidgetScene<VirtualJoystickWidget> scene("widgets/virtual_joystick", R"("useDynamicPositioning": true)");
    scene.widget->Owner().Get<engine::Box>().SetSize({1000, 1000});
    const Vec2 start{300, 700};

    scene.host.input.Press(start);
    scene.Step();
    // The radius is 105. A drag of 52.5 gives 52.5 / 105 = 0.5. The drag (-126, 168) is 210 long,
    // twice the radius, so the value is cut to length 1: (-0.6, 0.8). The knob stays on the circle
    // while the finger is outside it.
    for (auto [drag, value] : {std::pair{Vec2{0, 52.5f}, Vec2{0, 0.5f}}, {{-126, 168}, {-0.6f, 0.8f}}}) {
        scene.host.input.Move(start + drag);
        scene.Step();
        EXPECT_LT(glm::distance(scene.widget->Value(), value), 1e-4);
        EXPECT_LT(glm::distance(engine::ScreenCenterOf(scene.Child("Knob")), start + value * 105.0f), 0.01);
    }
    scene.host.input.Release();
    scene.Wait(1.1);

    EXPECT_EQ(scene.widget->Value(), Vec2());
    EXPECT_EQ(scene.Child("Content").Get<engine::CanvasGroup>().alpha, 0);
}

TEST(VirtualJoystick, MeasuresTheKnobFromHalfItsOwnSizeIntoTheContent) {
    WidgetScene<VirtualJoystickWidget> scene("widgets/virtual_joystick");
    scene.Child("Content").Get<engine::Box>().SetSize({200, 200});  // the widget stays 320 wide
    // The zero point lies half the widget's size from the content's corner: 320 / 2 = 160. The
    // content's own centre is at 200 / 2 = 100, so the finger must press 60 further on both axes
    // to read zero.
    const Vec2 rest = engine::ScreenCenterOf(scene.Child("Content")) + Vec2(60);

    scene.host.input.Press(rest);
    scene.Step();
    EXPECT_EQ(scene.widget->Value(), Vec2());
    scene.host.input.Move(rest + Vec2(0, 52.5f));
    scene.Step();
    EXPECT_LT(glm::distance(scene.widget->Value(), Vec2(0, 0.5f)), 1e-4);
}

TEST(AccuracyMechanic, ScoresATapByThePinsDistanceFromTheArea) {
    struct Case {
        float distance, solid, score;
    };
    // The score falls to 0 at a distance of 0.125, half the area's width. Without a solid part
    // 0.0625 gives 1 - 0.0625 / 0.125 = 0.5. A solid factor of 0.5 gives the full score up to
    // 0.0625, and 0.1 then scores (0.125 - 0.1) / 0.0625 = 0.4.
    for (auto [distance, solid, expected] :
         {Case{0, 0, 1}, {0.0625f, 0, 0.5f}, {0.2f, 0, 0}, {0.0625f, 0.5f, 1}, {0.1f, 0.5f, 0.4f}}) {
        // The pin starts in the middle, and is too slow to leave it.
        WidgetScene<AccuracyMechanicWidget> scene(
            "widgets/accuracy_bar",
            fmt::format(R"("pinLoopDuration": 1000, "correctAreaPosition": {}, "correctAreaSolidifyFactor": {})",
                        0.5f - distance, solid));
        std::vector<float> scores;
        scene.widget->OnUserClicked.Subscribe(scene.widget.Get(), [&](float score) { scores.push_back(score); });

        scene.Tap({10, 10});

        EXPECT_THAT(scores, testing::ElementsAre(testing::FloatNear(expected, 0.01f))) << distance << ", " << solid;
        // Position 1 would push half the area off the bar, so it is held at 1 - 0.125 = 0.875.
        scene.widget->SetCorrectAreaPosition(1);
        EXPECT_EQ(scene.ImageOf("Bar").material->GetVector("_ForeColorProperties"),
                  engine::Vec4(0.875f, 0.25f, solid, 0));
    }
}

TEST(MultiplierAccuracy, SwingsOverItsSectorsAndBack) {
    WidgetScene<MultiplierAccuracyWidget> scene("widgets/multiplier_dial");
    scene.widget->StartWidget();
    // The readings go up through the sectors, back down and up again, so 5 and 2 appear once at
    // each turning point.
    for (float multiplier : {2, 3, 5, 3, 2, 3, 5}) {
        EXPECT_EQ(scene.widget->GetMultiplier(), multiplier);
        scene.Wait(0.25);
    }
    // The swing is stopped first, as it would otherwise move the needle away from the angle set
    // here. At 180 degrees the needle is outside the sectors and the multiplier falls back to 1.
    scene.widget->StopWidget();
    scene.Child("Needle").SetLocalAngles({0, 0, 180});
    scene.Step();
    EXPECT_EQ(scene.widget->GetMultiplier(), 1);
}

}  // namespace
