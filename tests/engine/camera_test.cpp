/*
 * Checks how virtual cameras choose a place and how the rig carries the real camera there. One
 * scene serves the tests: a camera with a rig, a runner, a camera that stands still and one that
 * chases the runner and starts with the higher priority. A test changes a target, a setting or a
 * priority, steps the run and compares the eye's place with one worked out by hand. The first step
 * is what brings the camera to the chase, so most tests take it before they measure.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "tests/engine/near.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
protected:
    Vec3 Eye() const { return camera.Owner().Position(); }

    // The order of these members matters: the scene needs the run, and the references after it are
    // looked up in the built scene.
    TestRun run{{.gameContent = false}};
    Object& scene = run.Build(R"({ "children": {
        "Eye":    { "Camera": {}, "CameraRig": {} },
        "Runner": {},
        "Still":  { "at": [20, 5, -8], "VirtualCamera": { "priority": 9, "fieldOfView": 40 } },
        "Chase":  { "VirtualCamera": { "priority": 10, "follow": "../Runner", "lookAt": "../Runner", "damping": 1 } }
    } })");
    Camera& camera = *Camera::Main();
    CameraRig& rig = scene.GetBelow<CameraRig>();
    Object& runner = *scene.FindChild("Runner");
    VirtualCamera& still = scene.FindChild("Still")->Get<VirtualCamera>();
    VirtualCamera& chase = scene.FindChild("Chase")->Get<VirtualCamera>();
};

TEST_F(CameraTest, ScreenPointsRaysAndMatricesAgree) {
    run.Step();
    // The camera looks straight at the runner, who stands at the origin, so the point falls on the
    // middle of a 540 by 960 screen. The third value is the depth, here the length of the follow
    // offset.
    EXPECT_TRUE(IsNear(camera.WorldToScreen({}), {270, 480, glm::length(chase.followOffset)}));

    const Vec3 point{2, 1, 3};
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, 270);
    EXPECT_GT(onScreen.y, 480);
    EXPECT_TRUE(IsNear(camera.ScreenToWorld(onScreen), point));

    const Ray ray = camera.ScreenRay(onScreen);
    EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, point)), point));

    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    // The same point by hand: dividing by w gives -1 to 1, which is moved to 0 to 2 and scaled by
    // half the screen. In a perspective projection w is the depth.
    EXPECT_TRUE(IsNear({(Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), clip.w}, onScreen, 0.01f));
}

TEST_F(CameraTest, TallerScreensKeepThePicturesWidth) {
    run.Step();
    const float roadEdge = camera.WorldToScreen({2, 0, 0}).x;
    // No step follows, so the camera itself is unmoved and only the projection can answer to the
    // new height.
    run.host.screenSize = {540, 1260};
    EXPECT_NEAR(camera.WorldToScreen({2, 0, 0}).x, roadEdge, 0.01);
}

TEST_F(CameraTest, LagsBehindItsTargetButSnapsToANewOne) {
    run.Step();
    runner.SetPosition({0, 0, 10});
    run.Wait(0.5);
    // The goal is z = 10 - 8 = 2. After half the damping time a tenth of the way of 10 is still
    // left, hence 1.
    EXPECT_TRUE(IsNear(Eye(), {0, 5, 1}, 0.01f));
    EXPECT_TRUE(IsNear(chase.Owner().Position(), Eye()));

    Object& other = run.Build(R"({ "at": [100, 0, 0], "turn": [20, 90, 0] })");
    chase.SetFollow(other);
    run.Step();
    // A new target is reached at once, despite the damping. It heads along x, so 8 behind it is x
    // = 92; its downward tilt of 20 degrees does not count.
    EXPECT_TRUE(IsNear(Eye(), {92, 5, 0}));

    other.DestroyNow();
    run.Step();
    // With its target gone, the camera stays where it was.
    EXPECT_TRUE(IsNear(Eye(), {92, 5, 0}));
}

TEST_F(CameraTest, ADeadZoneKeepsTheCameraStillUntilTheTargetLeavesItAndBringsItBackWithIt) {
    chase.damping = {};
    chase.deadZone = {2, 0, 0};
    run.Step();
    const Vec3 start = Eye();
    const Vec3 looking = camera.Owner().Forward();

    runner.SetPosition({1.5f, 0, 3});
    run.Step();
    EXPECT_TRUE(IsNear(Eye(), start + Vec3(0, 0, 3)));
    EXPECT_TRUE(IsNear(camera.Owner().Forward(), looking));

    runner.SetPosition({-5, 0, 3});
    run.Step();
    // The runner is 3 beyond the zone's edge at -2, and the camera follows by just that much.
    EXPECT_TRUE(IsNear(Eye(), start + Vec3(-3, 0, 3)));

    runner.SetPosition({1, 0, 3});
    run.Step();
    // The zone stays where it was and is not dragged along by the target, otherwise the eye would
    // stop at x = -1, 2 short of the runner.
    EXPECT_TRUE(IsNear(Eye(), start + Vec3(0, 0, 3)));
}

TEST_F(CameraTest, AnAreaKeepsThePictureWithinItWhereverTheTargetGoes) {
    chase.damping = {};
    // In the area's own frame, its forward is the world's x, and its right the world's -z.
    chase.SetArea(run.Build(R"({ "turn": [0, 90, 0] })"));
    // For the world this allows x from -1 to 4, along the area's forward, and z from -2 to 2.
    chase.areaMin = {-2, -100, -1};
    chase.areaMax = {2, 100, 4};
    run.Step();
    const Vec3 start = Eye();
    const Vec3 looking = camera.Owner().Forward();

    for (const auto& [target, followed] : {std::pair{Vec3(40, 0, 0), Vec3(4, 0, 0)},
                                           {Vec3(1, 0, 50), Vec3(1, 0, 2)},
                                           {Vec3(-9, 0, -30), Vec3(-1, 0, -2)},
                                           {Vec3(2, 0, -1), Vec3(2, 0, -1)}}) {
        runner.SetPosition(target);
        run.Step();
        EXPECT_TRUE(IsNear(Eye(), start + followed)) << "as far as the edge and no further";
        EXPECT_TRUE(IsNear(camera.Owner().Forward(), looking)) << "looking the same way";
    }

    chase.SetArea({});
    runner.SetPosition({40, 0, 0});
    run.Step();
    EXPECT_TRUE(IsNear(Eye(), start + Vec3(40, 0, 0))) << "without one, anywhere";
}

TEST_F(CameraTest, TheBindingSaysWhichWayTheOffsetPoints) {
    using enum VirtualCamera::Binding;
    for (auto [binding, eye] : {std::pair{Heading, Vec3{0, 5, 8}}, {FirstHeading, {-8, 5, 0}}, {World, {0, 5, -8}}}) {
        SCOPED_TRACE(NameOf(binding));
        Object& target = run.Build(R"({ "turn": [0, 90, 0] })");
        // Set before the target, so that FirstHeading takes its heading from a target that still
        // faces along x. After the turn to 180 degrees Heading goes round to z = 8, FirstHeading
        // stays at x = -8 and World ignores both headings.
        chase.binding = binding;
        chase.SetFollow(target);
        run.Step();
        target.SetLocalAngles({0, 180, 0});
        run.Step();
        EXPECT_TRUE(IsNear(Eye(), eye));
    }
}

TEST_F(CameraTest, AnInterruptedBlendNeverJumps) {
    run.Step();
    const auto expectSmooth = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = Eye();
            run.Step();
            // A whole blend covers 20 units in about 60 frames, a third of a unit each at an even
            // pace; 0.6 leaves room for easing, but not for a jump.
            ASSERT_TRUE(IsNear(Eye(), before, 0.6f));
        }
    };

    // Equal to the chase's priority: the camera whose priority was set last wins the tie.
    still.SetPriority(10);
    expectSmooth(30);
    EXPECT_NEAR(Eye().x, 10, 0.01);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01);

    // Turns the blend round at its middle, x = 10, from where a restart at either end would be a
    // leap of 10.
    still.SetPriority(9);
    expectSmooth(62);
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_TRUE(IsNear(Eye(), chase.followOffset));
}

TEST_F(CameraTest, ACameraThatIsBlendedAwayFromDoesNotSwingRoundWithItsTarget) {
    run.Step();
    const Vec3 before = chase.Owner().Position();

    still.SetPriority(11);
    runner.SetForward(kRight);
    run.Wait(0.5);

    // The chase would go round to the runner's new back if it were still followed, and the picture
    // would swing while it fades out.
    EXPECT_TRUE(IsNear(chase.Owner().Position(), before));
}

TEST_F(CameraTest, AManualRigMovesOnlyWhenTold) {
    run.Step();
    rig.updateMethod = CameraRig::UpdateMethod::Manual;
    // Without a blend, one update is enough to arrive, so the two checks differ by nothing but the
    // call between them.
    rig.blendTime = 0;
    still.SetPriority(11);
    run.Step();
    EXPECT_TRUE(IsNear(Eye(), chase.followOffset));
    rig.ManualUpdate();
    EXPECT_TRUE(IsNear(Eye(), {20, 5, -8}));
}

}  // namespace
}  // namespace engine
