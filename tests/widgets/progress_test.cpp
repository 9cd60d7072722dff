/*
 * Drives the progress bars, stage row, stars and countdowns through time and compares text, fill
 * and finish events at chosen moments. Most tests count the finish event in `raised` and wait on
 * past the end, so that a second report would be noticed. Stages are compared as short strings
 * that StageScene draws from the visible objects. The real clock follows the host's date, while
 * the other countdowns follow the time stepped in the scene.
 */
#include "engine/render/material.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/countdowns.h"
#include "widgets/progress_bars.h"
#include "widgets/stage_progress_widget.h"
#include "widgets/star_progress_widget.h"

using namespace Vornic::UI::Widgets;
using namespace std::chrono_literals;

namespace {

TEST(ProgressBar, RunsToItsTargetOrJumpsThere) {
    WidgetScene<GenericProgressBar> scene("widgets/progress_bar");
    scene.Count(scene.widget->OnTimedFillFinished);

    scene.widget->SetFill(0.999f);
    scene.Wait(0.5);
    EXPECT_NEAR(scene.widget->FillAmount(), 0.5, 0.02);
    scene.Wait(1);
    // The percentage is rounded down: 99.9 must not look complete.
    EXPECT_EQ(scene.TextOf("Percent"), "99%");

    // The bar already stands at this target, so the call changes nothing, not even the text.
    scene.widget->SetFill(0.999f, true, "ignored");
    EXPECT_EQ(scene.TextOf("Percent"), "99%");
    scene.widget->SetFill(0.25f, true, "1/4");
    scene.Wait(1);
    EXPECT_EQ(scene.widget->FillAmount(), 0.25f);
    EXPECT_EQ(scene.TextOf("Percent"), "1/4");
    // Only the timed fill reports its end; the jump to 0.25 does not.
    EXPECT_EQ(scene.raised, 1);
}

TEST(UnlockProgress, FillsAMaterialOfItsOwn) {
    WidgetScene<UnlockProgressWidget> scene("widgets/unlock_progress");
    // The copy is made before the fill, so both widgets start from the same material and a shared
    // one would be noticed.
    const UnlockProgressWidget& other = engine::Copy(*scene.widget);

    // A fill of 7 is limited to 1.
    scene.widget->SetFill(7, true);

    EXPECT_EQ(scene.ImageOf("Widget").material->GetFloat("_Progress"), 1);
    EXPECT_EQ(scene.TextOf("Percent"), "100%");
    EXPECT_EQ(other.FillAmount(), 0);
}

struct StageScene : WidgetScene<StageProgressWidget> {
    StageScene() : WidgetScene("widgets/stage_progress") {}

    /// From left to right: x a checked knob, O the active one, o another; = a full bar, - any other.
    std::string Row() {
        // The map sorts by x, which gives the order on screen whatever the order of the children.
        // Two visible items at the same x would share one mark.
        std::map<float, char> marks;
        for (const engine::Object* item : widget->Owner().Children()) {
            if (!item->IsActive()) continue;
            char& mark = marks[item->LocalPosition().x];
            // Bars are recognised by their Fill child; what has none is taken for a knob and must
            // have a Check.
            if (const engine::Object* fill = item->FindChild("Fill")) {
                mark = fill->Get<engine::Image>().FillAmount() == 1 ? '=' : '-';
            } else {
                const bool active = item->Get<engine::Image>().sprite->name.ends_with("pink");
                mark = item->FindChild("Check")->IsActive() ? 'x' : active ? 'O' : 'o';
            }
        }
        std::string row;
        for (const auto& [x, mark] : marks) row += mark;
        return row;
    }
};

TEST(StageProgress, LaysOutAnyNumberOfStages) {
    ExpectLoggedError("Item count must be at least 1!");
    StageScene scene;
    struct Case {
        int count, active;
        const char* row;
    };
    // An active stage of -2 counts as the first, and 5 of 5 means that all are passed. The count
    // of 0 is refused with the expected error and leaves the row of the case before it, so these
    // last two cases must stay in this order.
    for (auto [count, active, row] :
         {Case{5, -2, "O-o-o-o-o"}, {5, 5, "x=x=x=x=x"}, {1, 0, "O"}, {3, 1, "x=O-o"}, {0, 0, "x=O-o"}}) {
        scene.widget->Initialize(count, active);
        EXPECT_EQ(scene.Row(), row);
    }
}

TEST(StageProgress, PassesChainUpToTheLastStageOfAShortenedRow) {
    ExpectLoggedError("Stage pass animation is working already.");
    StageScene scene;
    scene.widget->Initialize(4, 0);
    // Going from four stages to two leaves surplus items, which must neither show nor take part in
    // the animation.
    scene.widget->Initialize(2, 0);
    std::vector<std::string> rows;

    scene.widget->PlayStagePassAnimation([&] {
        rows.push_back(scene.Row());
        // Starting the next pass from within the callback works only if the first one no longer
        // counts as running at that moment.
        scene.widget->PlayStagePassAnimation([&] { rows.push_back(scene.Row()); });
    });
    // The first pass is still running, so this call is refused with the expected error and its
    // callback is dropped.
    scene.widget->PlayStagePassAnimation([] { FAIL(); });
    scene.Wait(1.3);

    EXPECT_THAT(rows, testing::ElementsAre("x=O", "x=x"));
}

TEST(StarProgress, FinishesOnceAfterTheAnimationsInUse) {
    struct Case {
        bool drops, fills;
        int stars;
        double seconds;
    };
    // Dropping takes 0.6 seconds and each filled star 0.4: two stars with both animations need 0.6
    // + 2 * 0.4 = 1.4. Nine stars are limited to the three there are, 3 * 0.4 = 1.2. With nothing
    // to animate the finish comes at once.
    for (auto [drops, fills, stars, seconds] : {Case{true, true, 2, 1.4},
                                                {true, false, 2, 0.6},
                                                {false, true, 9, 1.2},
                                                {false, true, 0, 0},
                                                {false, false, 1, 0}}) {
        const std::string settings = fmt::format(R"("useStartAnimation": {}, "useFillAnimation": {})", drops, fills);
        SCOPED_TRACE(settings);
        WidgetScene<StarProgressWidget> scene("widgets/star_progress", settings);
        scene.Count(scene.widget->OnPlayFinished);

        scene.widget->Play(stars);
        ASSERT_TRUE(scene.StepUntil([&] { return scene.raised > 0; }));
        EXPECT_NEAR(engine::Time::Now(), seconds, 0.06);
        scene.Wait(1);

        EXPECT_EQ(scene.raised, 1);
        for (int i = 0; i < 3; ++i) {
            const engine::Object& star = scene.Child(fmt::format("Star {}", i));
            EXPECT_EQ(star.Get<engine::CanvasGroup>().alpha, 1);
            EXPECT_EQ(star.FindChild("Fill")->Get<engine::Image>().FillAmount(), i < stars ? 1 : 0);
        }
    }
}

TEST(CountdownClock, ShowsWholeSecondsPulsesAndFinishesOnce) {
    WidgetScene<CountdownClockWidget> scene("widgets/countdown_clock", R"("warningColor": "black")");
    scene.Count(scene.widget->OnCountdownFinished);
    const engine::Image& ring = scene.ImageOf("Fill");
    scene.widget->StartCountdown(5);

    // 4.05 seconds are left and the clock shows 5: seconds are rounded up, so 0 appears only at
    // the end.
    scene.Wait(0.95);
    EXPECT_EQ(scene.TextOf("Time"), "5");
    scene.Wait(1.55);
    EXPECT_EQ(scene.TextOf("Time"), "3");
    EXPECT_NEAR(ring.FillAmount(), 0.5, 0.01);
    // At 2.5 seconds the ring has the warning colour, black, and half a second later its own
    // again; it pulses.
    EXPECT_NEAR(ring.color.r, 0, 0.01);
    scene.Wait(0.5);
    EXPECT_NEAR(ring.color.r, 1, 0.01);
    // The waits now add up to 4.95 seconds, just short of the end.
    scene.Wait(1.95);
    EXPECT_EQ(scene.raised, 0);
    scene.Wait(2);

    EXPECT_EQ(scene.raised, 1);
    EXPECT_EQ(scene.TextOf("Time"), "0");
    EXPECT_EQ(ring.color, engine::kBlack);
}

TEST(CountdownClock, OffersOnlyTheSecondsFormats) {
    for (auto [format, text] :
         {std::pair{"SecondMinDigit", "65"}, {"SecondTwoDigit", "65"}, {"SecondThreeDigit", "065"}}) {
        WidgetScene<CountdownClockWidget> scene("widgets/countdown_clock",
                                                fmt::format(R"("timerFormat": "{}")", format));
        scene.widget->StartCountdown(65);
        scene.Step();
        EXPECT_EQ(scene.TextOf("Time"), text);
    }
    // The format is rejected while the scene is being built, before a countdown starts.
    EXPECT_THROW(WidgetScene<CountdownClockWidget>("widgets/countdown_clock",
                                                   R"("timerFormat": "MinuteMinDigitSecondTwoDigit")"),
                 std::exception)
        << "minutes are the text countdown's";
}

TEST(CountdownText, WritesEachFormatAndFinishesOnce) {
    for (auto [format, text] : {std::pair{"SecondMinDigit", "65"},
                                {"SecondThreeDigit", "065"},
                                {"MinuteMinDigitSecondTwoDigit", "1:05"},
                                {"MinuteTwoDigitSecondTwoDigit", "01:05"}}) {
        WidgetScene<CountdownTextWidget> scene("widgets/countdown_text", fmt::format(R"("timerFormat": "{}")", format));
        scene.Count(scene.widget->OnCountdownFinished);
        scene.widget->StartCountdown(65);
        scene.Step();
        EXPECT_EQ(scene.TextOf("Widget"), text);
        scene.Wait(66);
        EXPECT_EQ(scene.raised, 1);
    }
}

TEST(CountdownRealClock, FollowsTheWallClockAlsoWhenStartedAgain) {
    WidgetScene<CountdownRealClockWidget> scene("widgets/countdown_real_clock");
    scene.Count(scene.widget->OnCountdownFinished);
    for (int round : {1, 2}) {
        // 26 hours, 5 minutes and 30 seconds are left. The text drops the whole day and the
        // seconds, 26 - 24 = 2, giving 02:05. The ring shows 26 of 52 hours, about a half.
        scene.widget->StartCountdown(engine::DateTime::Now() + (26h + 5min + 30s), 52h);
        scene.Step();
        EXPECT_EQ(scene.TextOf("Time"), "02:05");
        EXPECT_NEAR(scene.ImageOf("Fill").FillAmount(), 0.5, 0.01);

        // The date jumps past the end while hardly any frame time passes. Three steps follow to
        // see that the finish is reported in one of them only.
        scene.host.SetUtcNow(engine::DateTime::UtcNow() + 27h);
        scene.Step(3);
        EXPECT_EQ(scene.TextOf("Time"), "00:00");
        EXPECT_EQ(scene.raised, round);
    }
}

TEST(CountdownImage, FinishesOnceAtTheFinalPictureOrAfterIt) {
    for (bool wait : {false, true}) {
        WidgetScene<CountdownImageWidget> scene("widgets/countdown_image");
        scene.Count(scene.widget->OnCountdownFinished);
        EXPECT_FALSE(scene.widget->IsRunning());
        scene.widget->StartCountdown(wait);

        // Pictures change every 0.75 seconds, and the offset of 0.1 keeps the readings away from
        // the changes.
        scene.Wait(0.1);
        for (const char* picture : {"_3", "_2", "_1", "_go"}) {
            EXPECT_THAT(scene.ImageOf("Widget").sprite->name, testing::EndsWith(picture));
            // Without waiting, the finish comes as soon as the last picture appears; with it, only
            // after that picture's time. The std::string makes this a comparison of text and not
            // of pointers.
            EXPECT_EQ(scene.raised, !wait && picture == std::string("_go"));
            scene.Wait(0.75);
        }

        EXPECT_EQ(scene.raised, 1);
        EXPECT_FALSE(scene.widget->IsRunning());
    }
}

}  // namespace
