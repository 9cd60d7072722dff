/*
 * Plays a chase level in which the bride runs after the groom, and checks speeds, distances, poses
 * and cameras against numbers from the level's layout. Chase builds one straight stage of 100,
 * lays the things a test names at distances from its start, and looks up the runners. After Play
 * the tests step the simulation until a place or state is reached, or for some seconds, so the
 * order of calls is the course of the run.
 */
#include <fmt/core.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/feedback/player_animation_controller.h"
#include "modes/breakup/breaking_up_controller.h"
#include "modes/breakup/run_from_wedding_controller.h"
#include "tests/game/game_fixture.h"

namespace {

using MiniGames::BreakingUp::RunFromWeddingController;

constexpr float kTestStageZ = 28;  ///< After "H" and "BreakupStart".
constexpr float kSpeed = 8;

std::string Thing(std::string_view like, float z, float x = 0) {
    // The distance also names the object, so InLevel("At 30") finds what was placed at 30, and two
    // things at one distance would clash.
    return fmt::format(R"("At {0}": {{"like": "{1}", "at": [{2}, 0, {0}]}})", z, like, x);
}

struct Chase : GameFixture {
    explicit Chase(std::string_view things)
        : GameFixture({.mode = LevelMode::BreakingUp,
                       .stages = "Test",
                       .ownStages = {{"Test", StraightStage("", things, 100)}}}) {}

    BreakingUpController& Controller() const { return dynamic_cast<BreakingUpController&>(Runner()); }
    RunFromWeddingController& Runaway() const { return InLevel("Groom").Get<RunFromWeddingController>(); }
    float Gap() const { return Runaway().Owner().Position().z - Runner().Owner().Position().z; }
    std::string GroomPose() const { return std::string(Runaway().Owner().GetBelow<engine::Animator>().CurrentState()); }
    void WaitForSpeedChange() {
        ASSERT_TRUE(StepUntil([&] { return Runner().ForwardSpeed() != kSpeed; }));
    }
};

TEST(BreakUp, IsWonByComingWithinThreeOfTheGroom) {
    Chase game(Thing("breakup/gates/dash", 2));
    EXPECT_EQ(game.GroomPose(), "KissHot");
    game.Play();
    EXPECT_FALSE(game.InLevel("Woman").IsActive());
    // Held by reference, so later readings show the live material: the zone's factor grows as the
    // bride comes nearer.
    const engine::MaterialProperties& zone =
        game.InLevel("Groom").FindNamed("Zone")->Get<engine::MeshRenderer>().Overrides();
    game.Wait(1);
    const float farSize = zone.GetFloat("_Factor");

    game.RunToRoadEnd();
    EXPECT_NEAR(game.Gap(), 2.9f, 0.25f);
    EXPECT_GT(zone.GetFloat("_Factor"), farSize);

    game.Wait(0.6);
    EXPECT_EQ(game.GroomPose(), "Stumble");
    EXPECT_LT(glm::distance(game.BridePosition(), game.Runaway().Character().Position() + engine::kForward), 0.01f);
    // The catch is seen at once, from high and ahead of the two, on the side of the road's middle.
    const engine::Object& view = engine::Camera::Main()->Owner();
    EXPECT_EQ(view.Get<engine::CameraRig>().LiveCamera(), &game.InLevel("Catch").Get<engine::VirtualCamera>());
    const float groomX = game.Runaway().Character().Position().x;
    // The factor makes the side towards the middle positive: with him at 1 and the view at -1.5,
    // -2.5 times -1 gives 2.5, beyond 2.
    EXPECT_GT((view.Position().x - groomX) * (groomX > 0 ? -1 : 1), 2);
    EXPECT_GT(view.Position().y, 3);
    EXPECT_GT(view.Position().z, game.BridePosition().z + 3);
    game.WaitFor(GameState::FinishSuccess);
    // The level stays until the next is built, but its camera gives way to the map's.
    game.WaitFor(GameState::Saga);
    game.Step();
    EXPECT_EQ(view.Get<engine::CameraRig>().LiveCamera(), &game.Manager().Cameras().GetCamera(CameraType::Saga));
}

TEST(BreakUp, IsLostWhenTheGroomReachesTheLastPiece) {
    Chase game("");
    game.Play();

    ASSERT_TRUE(game.StepUntil([&] { return game.Runaway().IsRoadFinished(); }));
    game.Wait(1.8);
    // The stage starts at 28 and is 100 long, so he stops at 128. The level is not lost yet: he
    // waves first, then runs on past 129 before it fails.
    EXPECT_FLOAT_EQ(game.Runaway().Owner().Position().z, kTestStageZ + 100);
    EXPECT_EQ(game.GroomPose(), "Wave");
    EXPECT_EQ(game.Bride().Animation().Anim().CurrentState(), "Cry");
    EXPECT_EQ(game.State(), GameState::Gameplay);

    // His getting away is seen from the road between the two, from above.
    const engine::Object& view = engine::Camera::Main()->Owner();
    EXPECT_EQ(view.Get<engine::CameraRig>().LiveCamera(), &game.InLevel("Escape").Get<engine::VirtualCamera>());
    EXPECT_LT(view.Position().z, game.Runaway().Character().Position().z - 3);
    EXPECT_GT(view.Position().z, game.BridePosition().z);
    EXPECT_GT(view.Position().y, 2);

    game.Wait(0.5);
    EXPECT_GT(game.Runaway().Owner().Position().z, kTestStageZ + 101);
    game.WaitFor(GameState::FinishFail);
}

TEST(BreakUp, AGateGoesWholeWhereTheCameraClearsTheRoadBeforeHer) {
    Chase game(Thing("breakup/gates/pair", 30));
    game.Play();
    const engine::Object& pair = game.InLevel("At 30");
    const auto drawn = [&pair] {
        int count = 0;
        for (const auto& part : pair.AllBelow<engine::Renderer>()) count += part->IsEnabled() ? 1 : 0;
        return count;
    };
    const int whole = drawn();
    EXPECT_GT(whole, 6);
    // The gates' near sides are 0.6 before them, and the chase's camera clears 3.4 ahead of her.
    ASSERT_TRUE(game.StepUntil([&] { return game.BridePosition().z > kTestStageZ + 25.8f; }));
    // The gates' near side is at 30 - 0.6 = 29.4, which the 3.4 reaches when she is at 26. At 25.8
    // all parts are still drawn, at 26.2 none.
    EXPECT_EQ(drawn(), whole);
    ASSERT_TRUE(game.StepUntil([&] { return game.BridePosition().z > kTestStageZ + 26.2f; }));
    EXPECT_EQ(drawn(), 0);
}

TEST(SpeedGates, RampTheSpeedHoldItAndBringItBack) {
    struct Case {
        const char *gate, *label;
        float speed;
    };
    for (auto [gate, label, speed] : {Case{"boost", "+200", 10}, {"drag", "-100", 7}, {"halve", "÷20", 4}}) {
        SCOPED_TRACE(gate);
        Chase game(Thing(fmt::format("breakup/gates/{}", gate), 2));
        game.Play();
        EXPECT_EQ(game.InLevel("At 2").GetBelow<engine::WorldText>().GetText(), label);

        game.WaitForSpeedChange();
        // The change takes about a second each way, so after 0.5 the boost is near (8 + 10) / 2 =
        // 9. At 2.9 seconds the new speed still holds, and at 4.1 the old one is back.
        game.Wait(0.5);
        EXPECT_NEAR(game.Runner().ForwardSpeed(), (kSpeed + speed) / 2, 0.15f);
        game.Wait(2.4);
        EXPECT_EQ(game.Runner().ForwardSpeed(), speed);
        game.Wait(1.2);
        EXPECT_EQ(game.Runner().ForwardSpeed(), kSpeed);
    }
}

TEST(SpeedGates, ASecondStartsFromTheSpeedReachedAndThePlainOneChangesNothing) {
    Chase game(Thing("breakup/gates/plain", 1) + "," + Thing("breakup/gates/halve", 4) + "," +
               Thing("breakup/gates/boost", 14));
    game.Play();

    // Halving brings 8 down to 4 over about 6 units in the first second, and the other 4 take
    // another, so the boost is met while the halved speed still holds. It adds its 2 to that,
    // giving 6 and not 10; afterwards the speed returns to the level's 8, not to 4.
    game.RunToZ(kTestStageZ + 14);
    game.Wait(2.5);
    EXPECT_EQ(game.Runner().ForwardSpeed(), kSpeed / 2 + 2);
    game.Wait(1.6);
    EXPECT_EQ(game.Runner().ForwardSpeed(), kSpeed);
}

TEST(SpeedGates, APairTakesEitherSide) {
    Chase game("");
    std::set<std::pair<float, float>> sides;
    // The sides can differ from copy to copy, so twenty are built to see both arrangements; with
    // even odds, twenty alike would come up about once in 500,000 runs. The set also shows that
    // the two are on opposite sides in all copies.
    for (int copy = 0; copy < 20; ++copy) {
        const engine::Object& pair = game.Build(R"({"like": "breakup/gates/pair", "at": [50, 0, 0]})");
        game.Step();
        sides.emplace(pair.FindChild("Better")->LocalPosition().x, pair.FindChild("Worse")->LocalPosition().x);
    }
    EXPECT_THAT(sides, testing::ElementsAre(std::pair(-1.4f, 1.4f), std::pair(1.4f, -1.4f)));
}

TEST(BreakUpObstacles, PushTheBrideBackOntoThePieceBeforeAndLeaveHerSpeedAlone) {
    Chase game(Thing("items/obstacles/spikes", 1.5f));
    game.Play();
    ASSERT_TRUE(game.StepUntil([&] { return game.Controller().IsMovingBack(); }));
    // A second hit during the push must change nothing, so the distance below stays 2.1 instead of
    // growing.
    game.Controller().SlowDown();
    const float hitZ = game.BridePosition().z;
    ASSERT_GT(hitZ, kTestStageZ);

    ASSERT_TRUE(game.StepUntil([&] { return !game.Controller().IsMovingBack(); }));
    // Hit between 28 and 29.5, she ends between about 25.9 and 27.4, on the piece before the test
    // stage.
    EXPECT_NEAR(game.BridePosition().z, hitZ - 2.1f, 0.11f);
    EXPECT_EQ(game.Runner().ForwardSpeed(), kSpeed);

    // Out of the way, or she would run into it again.
    game.InLevel("At 1.5").Hide();
    game.Wait(1);
    EXPECT_NEAR(game.BridePosition().z, hitZ - 2.1f + kSpeed, 0.2f);
}

TEST(BreakUpObstacles, NeverPushTheBrideOffTheStartPiece) {
    constexpr float kStartPieceZ = 4;
    Chase game("");
    game.Play();
    game.RunToZ(kStartPieceZ + 0.5f);

    game.Controller().SlowDown();
    ASSERT_TRUE(game.StepUntil([&] { return !game.Controller().IsMovingBack(); }));
    // From 4.5 the full push of 2.1 would end at 2.4, off the start piece; it stops just inside
    // the edge instead.
    EXPECT_NEAR(game.BridePosition().z, kStartPieceZ + 0.1f, 0.1f);
}

TEST(Runaway, DodgesObstaclesSlidesOnIceAndJumps) {
    // The pad is 7 wide, so that he meets it whatever his lane, and the three hurdles stand at 60,
    // 74 and 88 on the side of positive x.
    Chase game(Thing("items/ice", 4) + R"(,
        "Pad": {"like": "items/jump_pad", "at": [0, 0, 30], "BoxCollider": {"size": [7, 1, 1]}},
        "Hurdle": {"like": "items/obstacles/hurdle", "with": {"width": 3}, "at": [2, 0, 60], "repeat": {"count": 3, "step": [0, 0, 14]}})");
    game.Play();
    // The simulation only goes forward, so the distances must rise from call to call; for one
    // already passed this returns where he is now.
    const auto groomAt = [&](float z) {
        EXPECT_TRUE(game.StepUntil([&] { return game.Runaway().Owner().Position().z >= kTestStageZ + z; }));
        return game.Runaway().Character().Position();
    };

    groomAt(12);
    EXPECT_EQ(game.GroomPose(), "Slide");
    groomAt(26);
    EXPECT_EQ(game.GroomPose(), "Run");
    EXPECT_GT(groomAt(36).y, 2);
    for (float z : {60.0f, 74.0f, 88.0f}) EXPECT_LT(groomAt(z).x, 0.65f);
}

TEST(Runaway, LosesThePadsShareOfHisSpeedInTheAirAlone) {
    Chase game(R"("Pad": {"like": "items/jump_pad", "at": [0, 0, 20], "BoxCollider": {"size": [7, 1, 1]},
                          "JumpPlatform": {"forwardBackForce": 0.25}})");
    game.Play();
    RunFromWeddingController& groom = game.Runaway();
    const float speed = groom.ForwardSpeed();

    ASSERT_TRUE(game.StepUntil([&] { return groom.GetAirState() == AirState::onAir; }));
    // The pad takes 0.25 of his speed while he is in the air, and landing gives back the whole.
    EXPECT_FLOAT_EQ(groom.ForwardSpeed(), speed * 0.75f);
    ASSERT_TRUE(game.StepUntil([&] { return groom.GetAirState() == AirState::onGround; }));
    EXPECT_FLOAT_EQ(groom.ForwardSpeed(), speed);
}

TEST(Runaway, OpensAutomaticDoorsWhichIgnoreTheBride) {
    Chase game("");
    const engine::Object& door = *game.InLevel("Door").FindChild("Right");
    // Built behind him at the start, so he does not come through it and it has to stay shut.
    const engine::Object& behindHim = *game.Build(R"({"like": "breakup/door", "at": [0, 0, -24]})").FindChild("Right");
    game.Play();

    game.Wait(1.2);
    EXPECT_NEAR(door.LocalAngles().y, 90, 0.01f);
    EXPECT_EQ(behindHim.LocalAngles().y, 0);
    game.Wait(4.6);
    EXPECT_NEAR(door.LocalAngles().y, 0, 0.01f);
}

}  // namespace
