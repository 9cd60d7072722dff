/*
 * Plays tweens against a simulated clock of 20 frames a second and compares positions, scales and
 * callbacks at chosen moments. The waits are whole numbers of frames, which lets many results be
 * compared exactly or within kClose. Tweens are made through the Tweens functions, adjusted by
 * chained setters and then driven by the run alone. The handle they return turns false once the
 * tween has ended or died.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_player.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

constexpr float kClose = 0.001f;

class TweenTest : public testing::Test {
protected:
    float X() const { return object->LocalPosition().x; }

    TestRun run{{.gameContent = false, .framesPerSecond = 20}};
    // Comes after the run because it is created in it, and is therefore also released before it.
    Ref<Object> object = Object::Create("Target");
};

TEST(Ease, EveryEaseRunsUnbrokenFromZeroToOne) {
    constexpr int kSteps = 2000;
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(NameOf(ease));
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (float step = 0; step < kSteps; ++step) {
            // Over a step of 1/2000 this allows a slope of up to 80, enough for the steep eases,
            // while a jump between two branches of a formula would exceed it.
            ASSERT_NEAR(Eased(ease, step / kSteps), Eased(ease, (step + 1) / kSteps), 0.04f) << step;
        }
    }
}

TEST(Ease, GivesTheStandardValues) {
    // A quarter tells the variants apart: quadratic out gives 1 - 0.75 * 0.75 = 0.4375, where
    // quadratic in would give 0.0625. InBack is meant to dip below zero here.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},    {Ease::InSine, 0.0761f},     {Ease::InOutSine, 0.1464f},
        {Ease::OutQuad, 0.4375f}, {Ease::InCubic, 0.0156f},    {Ease::OutCirc, 0.6614f},
        {Ease::InBack, -0.0641f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, kClose) << NameOf(ease);
}

TEST_F(TweenTest, ReadsItsStartWhenItPlaysAndGoesOnWhileHidden) {
    int completions = 0;
    const Tween tween = Tweens::LocalMoveX(object, 6, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    run.Wait(0.25);
    // Moved during the delay, so the tween has to start from 2. Half a second into it, x is 2 + 4
    // * 0.75 = 5; a start read at creation would give 4.5.
    object->SetLocalPosition({2, 7, 0});
    object->Hide();

    run.Wait(0.75);
    EXPECT_NEAR(X(), 5, kClose) << "quadratic out covers three quarters in half the time";
    run.Wait(0.5);

    EXPECT_EQ(object->LocalPosition(), Vec3(6, 7, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        int loops;
        LoopType type;
        float seconds, x;
        bool alive;
    };
    // A loop takes 1 second from 0 to 4. After 1.25 seconds a yoyo is a quarter of the way back,
    // at 3, while a restart is a quarter of the way forward, at 1. An odd number of yoyo loops
    // ends at the far side. At 9.25 seconds the tenth loop is running, again backwards.
    for (const auto [loops, type, seconds, x, alive] : {Case{2, LoopType::Yoyo, 1.25f, 3, true},
                                                        {2, LoopType::Yoyo, 3, 0, false},
                                                        {3, LoopType::Yoyo, 3, 4, false},
                                                        {2, LoopType::Restart, 1.25f, 1, true},
                                                        {kEndlessLoops, LoopType::Yoyo, 9.25f, 3, true}}) {
        SCOPED_TRACE(testing::Message() << loops << " " << NameOf(type) << " after " << seconds);
        object->SetLocalX(0);
        const Tween tween = Tweens::MoveX(object, 4, 1).SetEase(Ease::Linear).SetLoops(loops, type);
        run.Wait(seconds);
        EXPECT_NEAR(X(), x, kClose);
        EXPECT_EQ(tween.IsAlive(), alive);
        // The endless case would otherwise keep moving the object that the cases share.
        Tweens::Kill(object);
    }
}

TEST_F(TweenTest, JumpsInAnArcAndTurnsTheShortWay) {
    Tweens::Jump(object, {4, 0, 0}, 1.5f, 1, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(object, {0, 270, 0}, 1).SetEase(Ease::Linear);
    run.Wait(0.5);
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, 1.5f, 0)), kClose);
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, or 315. The long way
    // would show 135.
    EXPECT_NEAR(object->Angles().y, 315, 0.01f);
    run.Wait(0.5);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, DiesSilentlyWithWhatItDependsOnEvenFromInsideItself) {
    const auto never = [] { ADD_FAILURE() << "a dead tween called back"; };
    Object& captured = Object::Create("Captured");
    Object& doomed = Object::Create("Doomed");
    // Each tween loses something different: an object named by DieWith, the target of a step
    // inside a sequence, its own target from within its own setter, and its target through another
    // tween. The last two are both due in the first step, so the delayed call has to notice that
    // its object has just been destroyed.
    const Tween tweens[] = {
        Tweens::MoveX(object, 1, 1).DieWith(captured).OnComplete(never),
        Tweens::Sequence(object).Append(Tweens::Scale(captured, 2, 1)).OnComplete(never),
        Tweens::Value(doomed, 0, 1, 0, [&](float) { doomed.DestroyNow(); }).OnUpdate(never).OnComplete(never),
        Tweens::Delay(doomed, 0, never)};
    run.Step();
    captured.DestroyNow();
    run.Wait(2);

    for (const Tween& tween : tweens) {
        EXPECT_FALSE(tween);
        // Restarting through a dead handle must do nothing, not even reach the callbacks.
        tween.Restart();
    }
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
    ExpectLoggedError("broken setter");
    Tweens::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    Tweens::MoveX(object, 1, 1);
    run.Wait(1);
    EXPECT_EQ(X(), 1);
    // The setter would be due on each of 20 frames, yet its error may be logged only once.
    EXPECT_EQ(CountLogged("broken setter"), 1);
}

TEST_F(TweenTest, OnlyDelayedCallsRunWhileGameTimeStandsStill) {
    Time::SetScale(0);
    std::string calls;
    Tweens::Delay(object, 0.5f, [&] { calls += "unscaled"; });
    // Delayed calls run on unscaled time unless told otherwise; this one follows the game time,
    // which stands still.
    Tweens::Delay(object, 0.5f, [&] { calls += "scaled"; }).SetUnscaled(false);
    Tweens::MoveX(object, 1, 0.5f);
    run.Wait(1);
    EXPECT_EQ(calls, "unscaled");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AnEndlessSequenceRepeatsEveryStepUntilKilled) {
    int ends = 0;
    // A round lasts 2 seconds: x is set to 1 and rests until 0.5, goes to 3 by 1.5 and returns to
    // 0 by 2. Join starts the scaling together with the move before it, at 0.5.
    const Tween sequence = Tweens::Sequence(object)
                               .Append(Tweens::MoveX(object, 1, 0))
                               .AppendInterval(0.5f)
                               .Append(Tweens::MoveX(object, 3, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(object, 2, 0.25f))
                               .Append(Tweens::MoveX(object, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++ends; }))
                               .SetLoops(kEndlessLoops);
    for (int round = 0; round < 3; ++round) {
        run.Wait(0.25);
        EXPECT_EQ(ends, round);
        EXPECT_EQ(X(), 1);
        // From the second round on this also shows that a repeat puts the scale back to 1, as the
        // round before left it at 2.
        EXPECT_EQ(object->LocalScale().x, 1);
        run.Wait(0.75);
        EXPECT_NEAR(X(), 2, kClose);
        EXPECT_EQ(object->LocalScale().x, 2);
        run.Wait(0.75);
        EXPECT_NEAR(X(), 1.5f, kClose);
        // The last round stops at 1.75 seconds, so that Kill catches the sequence in mid-move and
        // x has to stay at 1.5.
        if (round < 2) run.Wait(0.25);
    }
    sequence.Kill();
    run.Wait(1);
    EXPECT_NEAR(X(), 1.5f, kClose);
}

TEST_F(TweenTest, APlayerPausesRewindsAndRestarts) {
    // With "relative" the target is 1 + 4 = 5. The second player starts by itself and applies its
    // "from" at once, which is why the scale is 0 before any step.
    object = run.Build(R"({"at": [1, 0, 0],
        "TweenPlayer": {"to": [4, 0, 0], "relative": true, "ease": "Linear", "autoPlay": false},
        "TweenPlayer#2": {"kind": "Scale", "from": 0}})");
    auto& player = object->Get<TweenPlayer>();
    EXPECT_EQ(object->LocalScale(), Vec3(0));
    run.Wait(1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(X(), 1);

    player.Play();
    run.Wait(0.5);
    player.Pause();
    run.Wait(1);
    EXPECT_NEAR(X(), 3, kClose);

    player.Play();
    // Half of the move was done before the pause, so the rest needs only half of this second.
    run.Wait(1);
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(player.IsPlaying());

    player.Restart();
    run.Wait(0.25);
    EXPECT_NEAR(X(), 2, kClose);

    player.Rewind();
    run.Wait(1);
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
