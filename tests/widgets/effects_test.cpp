/*
 * Plays the decorative widgets and looks at what a player would see after given times: positions,
 * scales, colours, sprites and text. Most tests build a WidgetScene from a named prefab with a few
 * settings changed, then step it. ExpectGesture does this for the tutorial hands, whose gestures
 * differ in extent and number of presses. The readings depend on the time already spent in the
 * scene, so the order and length of the waits matter.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/draw_list.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/screen_effects.h"
#include "widgets/tutorial_hands.h"
#include "widgets/ui_outline.h"

using namespace Vornic::UI::Widgets;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Plays the hand for a while, and checks the extent of its way and that it keeps pressing and lifting.
template <class Widget>
void ExpectGesture(std::string_view like, std::string_view settings, Vec2 min, Vec2 max, int presses) {
    SCOPED_TRACE(like);
    WidgetScene<Widget> scene(like, settings);
    const engine::Object& hand = scene.Child("Hand");
    Vec2 low, high;
    int seenPresses = 0;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        // A press is counted on the frame in which the scale falls below 0.9, so a hand held down
        // for many frames counts once.
        const bool wasDown = hand.LocalScale().x < 0.9f;
        scene.Step();
        seenPresses += !wasDown && hand.LocalScale().x < 0.9f;
        low = glm::min(low, Vec2(hand.LocalPosition()));
        high = glm::max(high, Vec2(hand.LocalPosition()));
        // The ring has to sit under the hand in each frame, not just at the ends of the way.
        ASSERT_EQ(scene.Child("Ring").LocalPosition(), hand.LocalPosition());
    }
    EXPECT_LT(glm::distance(low, min), 2);
    EXPECT_LT(glm::distance(high, max), 2);
    EXPECT_EQ(seenPresses, presses);
}

TEST(TutorialHands, EachLoopsItsGesture) {
    ExpectGesture<TutorialTapWidget>("widgets/tutorial_tap", "", {}, {}, 3);
    ExpectGesture<TutorialHoldWidget>("widgets/tutorial_hold", "", {}, {}, 2);
    // An angle of 90 degrees turns the swipe upwards, so the way runs from the origin to (0, 400).
    ExpectGesture<TutorialSwipeWidget>("widgets/tutorial_swipe", R"("swipeAngle": 90)", {}, {0, 400}, 5);
    ExpectGesture<TutorialSliderWidget>("widgets/tutorial_slider", "", {-200, 0}, {200, 0}, 2);
    ExpectGesture<TutorialDragDropWidget>("widgets/tutorial_drag_drop", "", {}, {300, 200}, 3);
    // The figure eight moves without pressing, hence 0 presses.
    ExpectGesture<TutorialEightWidget>("widgets/tutorial_eight", "", {-200, -70}, {200, 70}, 0);
}

TEST(TutorialHands, StartAfreshEachLoopAndWhenShownAgain) {
    WidgetScene<TutorialSwipeWidget> scene("widgets/tutorial_swipe");
    const auto expectStartingPose = [&] {
        EXPECT_EQ(scene.Child("Hand").LocalPosition(), Vec3());
        EXPECT_EQ(scene.Child("Hand").LocalScale().x, 1);
        EXPECT_EQ(scene.ImageOf("Hand").color.a, 1);
        EXPECT_EQ(scene.ImageOf("Ring").color.a, 0);
    };
    // By now a new loop has begun and the hand still rests before its first movement. The second
    // half hides the widget in mid-gesture, and showing it must lead to the same pose instead of
    // resuming.
    scene.Wait(1.7);
    expectStartingPose();

    scene.Wait(1);
    scene.widget->Hide();
    scene.widget->Show();
    scene.Wait(0.2);
    expectStartingPose();
}

TEST(UIParticleEffect, EmitsAfterItsDelayForItsDuration) {
    WidgetScene<UIParticleEffect> scene("widgets/confetti", R"("playDelay": 0.5, "playDuration": 2)");
    // Each call moves the clock on, so the times below add up.
    const auto emitsAfter = [&](double seconds) {
        scene.Wait(seconds);
        return scene.Child("Hearts").Get<engine::ParticleSystem>().IsEmitting();
    };
    EXPECT_FALSE(emitsAfter(1));
    scene.widget->Play();
    EXPECT_FALSE(emitsAfter(0.4));
    EXPECT_TRUE(emitsAfter(0.2));
    // This second Play comes 0.6 seconds after the first. The first alone would end at 0.5 + 2 =
    // 2.5 seconds, the second at 0.6 + 2.5 = 3.1. The last two readings, at 3.0 and 3.2, show that
    // the second one decides the end and that emission goes on through its delay.
    scene.widget->Play();
    EXPECT_TRUE(emitsAfter(0.1));
    EXPECT_TRUE(emitsAfter(2.3));
    EXPECT_FALSE(emitsAfter(0.2));
}

TEST(ImageSequence, LoopsWhileTheGameStandsStill) {
    WidgetScene<ImageSequenceWidget> scene("widgets/image_sequence",
                                           R"("spriteSet": ["emoji:A", "emoji:B", "emoji:C"])");
    // Game time stops, so the sequence has to run on unscaled time.
    engine::Time::SetScale(0);
    // Reading starts 0.1 seconds in, to stay clear of the moments when the picture changes.
    scene.Wait(0.1);
    for (const char* shown : {"A", "B", "C", "A"}) {
        EXPECT_EQ(scene.ImageOf("Widget").sprite->emoji, shown);
        scene.Wait(0.25);
    }
}

TEST(EmojiFeedback, PlaysOnEnableAndOnItsKeys) {
    // One emoji in each list leaves nothing to chance when one is picked.
    WidgetScene<EmojiFeedbackWidget> scene(
        "widgets/emoji_feedback",
        R"("positiveEmojis": ["emoji:+"], "negativeEmojis": ["emoji:-"], "playOnEnable": true)");
    auto& system = scene.Child("Widget").Get<engine::ParticleSystem>();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.SharedMaterial()->GetTexture("_MainTex")->emoji, "+");

    scene.host.input.SetKey(engine::Key::L, true);
    scene.Step();
    EXPECT_EQ(system.SharedMaterial()->GetTexture("_MainTex")->emoji, "-");
}

TEST(JapaneseSunPop, OpensAndTurnsItsRaysAgainstEachOther) {
    WidgetScene<JapaneseSunPop> scene("widgets/sun_pop");
    EXPECT_LT(scene.widget->Owner().LocalScale().x, 0.1);
    scene.Wait(1);
    EXPECT_EQ(scene.widget->Owner().LocalScale().x, 1);
    EXPECT_NEAR(scene.Child("Rays").LocalAngles().z, 10, 0.2);
    // The inner rays are expected to go from 15 degrees down by the same 10 that the outer ones go
    // up.
    EXPECT_NEAR(scene.Child("InnerRays").LocalAngles().z, 15 - 10, 0.2);
}

TEST(AnimatedText, TypesWholeCharactersAndStartsOver) {
    TestRun run({.registerTypes = RegisterTypes});
    engine::Object& object = run.Build(R"({"Text": {"text": "Né💍!"}, "AnimatedTextWidget": {}})");
    int finished = 0;
    object.Get<AnimatedTextWidget>().OnAnimationFinished.Subscribe(&object, [&] { ++finished; });

    // The offset of 0.05 puts each reading halfway between two characters. The é and the ring take
    // several bytes each and must appear whole.
    run.Wait(0.05);
    for (const char* shown : {"", "N", "Né", "Né💍", "Né💍!", ""}) {
        EXPECT_EQ(object.Get<engine::Text>().text, shown);
        run.Wait(0.1);
    }
    EXPECT_EQ(finished, 1);
}

TEST(UIOutline, PutsFourBlackCopiesBehindTheMeshInTheSameStorage) {
    WidgetScene<UIOutline> scene("ui/icon", R"("effectDistance": [700, -5])");
    const engine::UiVertex corner{.position = {1, 1, 0}, .color = engine::kRed.WithAlpha(0.5f)};
    std::vector<engine::UiVertex> mesh{corner};
    scene.widget->ModifyMesh(mesh);
    const engine::UiVertex* storage = mesh.data();

    // The first call grew the vector, and assign keeps its capacity. The second call must
    // therefore work in place; swapping in another vector would change data().
    mesh.assign(1, corner);
    scene.widget->ModifyMesh(mesh);

    EXPECT_EQ(mesh.data(), storage);
    // The distance of 700 is limited to 600: 1 + 600 = 601 and 1 - 600 = -599, with y at 1 - 5 and
    // 1 + 5. The original vertex comes last, so it is drawn over the copies, which keep its alpha
    // of 0.5.
    const std::vector<Vec2> places{{601, -4}, {601, 6}, {-599, -4}, {-599, 6}, {1, 1}};
    ASSERT_EQ(mesh.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(Vec2(mesh[i].position), places[i]);
        EXPECT_EQ(mesh[i].color, i < 4 ? engine::kBlack.WithAlpha(0.5f) : corner.color);
    }
}

TEST(WidgetGallery, RunsAndIsDrawn) {
    TestRun run({.registerTypes = RegisterTypes});
    run.Build(ReadWholeFile(SourceFolder() / "tests/widgets/gallery.json"));
    run.Wait(3);
    engine::UiDrawList list;
    list.CollectScreen();
    EXPECT_GT(list.Runs().size(), 50u);
}

}  // namespace
