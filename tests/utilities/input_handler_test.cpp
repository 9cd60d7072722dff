/*
 * Drives the input handler with a simulated finger and keys and checks what its static queries
 * answer. Each test builds a TouchScene, whose helpers change the host's input and then step one
 * frame, so that an expectation sees exactly one frame's worth of movement. The tests cover drag
 * deltas, swipes, the joystick and its drawing, and rays cast through the finger at colliders.
 * Positions given to the helpers are pixels from the middle of the screen, where the wall stands.
 */
#include "utilities/input/input_handler.h"

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene.h"
#include "tests/support/test_run.h"
#include "utilities/register_types.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kMiddle{270, 480};

/// A screen of 200 pixels an inch at 16 frames a second, whose camera faces a small wall.
struct TouchScene : TestRun {
    explicit TouchScene(std::string_view settings = "{}", float density = 200)
        : TestRun({.registerTypes = RegisterTypes, .framesPerSecond = 16}) {
        // Set before the handler is built and stepped, as it turns pixels into inches.
        host.density = density;
        Build(R"({"Camera": {}})");
        wall = Build(R"({"at": [0, 0, 10], "BoxCollider": {"size": [3, 3, 1]}})").Get<engine::Collider>();
        // Doubled braces come out of fmt as single ones, while the settings go in as they are, as
        // a JSON object.
        Build(fmt::format(R"({{"InputHandler": {}}})", settings));
        Step();
    }

    void Press(Vec2 fromMiddle = {}) {
        host.input.Press(kMiddle + fromMiddle);
        Step();
    }
    void MoveTo(Vec2 fromMiddle) {
        host.input.Move(kMiddle + fromMiddle);
        Step();
    }
    // Moves and releases before the same step, so the last stretch of the drag and the lift fall
    // into one frame.
    void LiftAt(Vec2 fromMiddle) {
        host.input.Move(kMiddle + fromMiddle);
        host.input.Release();
        Step();
    }

    engine::Ref<engine::Collider> wall;
};

TEST(InputHandler, MeasuresEachFramesDragUpToTheLift) {
    TouchScene scene;
    scene.Press();
    EXPECT_TRUE(InputHandler::GetMouseButtonDown() && InputHandler::GetMouseButton());
    EXPECT_TRUE(InputHandler::IsPointerOverScene());
    EXPECT_EQ(InputHandler::DeltaMousePosition(), Vec2());

    scene.MoveTo({100, -50});
    // At 200 pixels an inch, 100 and -50 pixels are 0.5 and -0.25 inches.
    EXPECT_EQ(InputHandler::DeltaMouseInchesPosition(), Vec2(0.5f, -0.25f));
    scene.Step();
    EXPECT_EQ(InputHandler::DeltaMousePosition(), Vec2());

    scene.LiftAt({110, -50});
    EXPECT_TRUE(InputHandler::GetMouseButtonUp() && !InputHandler::GetMouseButton());
    // Only the stretch since the last frame counts: from 100 to 110. The frame of the lift still
    // reports it, the one after does not.
    EXPECT_EQ(InputHandler::DeltaMousePosition(), Vec2(10, 0));
    scene.Step();
    EXPECT_EQ(InputHandler::DeltaMousePosition(), Vec2());
    EXPECT_EQ(InputHandler::GetMousePosition(), Vec3());
}

TEST(InputHandler, AFastDragIsASwipeForOneFrame) {
    using enum SwipeDirection;
    TouchScene scene(R"({"distanceType": "Pixels"})");
    // Each drag is made in one frame of 1/16 s. There 50 pixels are not yet a swipe and 51 are.
    // The longer axis gives the direction, so (-60, 59) is Left, and a tie goes to the vertical:
    // (60, 60) is Up.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{50, 0}, None}, {{51, 0}, Right}, {{-60, 59}, Left}, {{60, 60}, Up}, {{60, -60}, Down}};
    for (const auto& [drag, swipe] : cases) {
        scene.Press();
        EXPECT_EQ(InputHandler::DragMovementTime(), 0) << "not counted from the last touch";
        scene.LiftAt(drag);
        EXPECT_EQ(InputHandler::GetSwipeDirection(), swipe) << drag.x << ", " << drag.y;
        scene.Step();
        EXPECT_EQ(InputHandler::GetSwipeDirection(), None);
    }

    // With time stopped, even 200 pixels have no duration from which to tell a speed.
    engine::Time::SetScale(0);
    scene.Press();
    scene.LiftAt({200, 0});
    EXPECT_EQ(InputHandler::GetSwipeDirection(), None) << "the drag took no time";
}

TEST(InputHandler, TheJoystickHasADeadZoneAndARim) {
    struct Case {
        const char* settings;
        float density;
        std::vector<float> path;
        float pull;
    };
    // The radius is half an inch, 100 pixels at density 200, so 70 pixels pull by 0.7, while 9 are
    // inside the dead zone and 250 stop at 1. Density 0 acts like 160: 40 of 80 pixels. A floating
    // centre follows the finger to 250 - 100 = 150, so going back to 220 leaves 70 pixels, or 0.7.
    // A fixed centre still sees 220 and gives 1. Measured in pixels, the radius is 250.
    const Case cases[] = {
        {"{}", 200, {9}, 0},
        {"{}", 200, {70}, 0.7f},
        {"{}", 0, {40}, 0.5f},
        {"{}", 200, {250}, 1},
        {"{}", 200, {250, 220}, 0.7f},
        {R"({"isFloatingJoystickCenterPoint": false})", 200, {250, 220}, 1},
        {R"({"distanceType": "Pixels"})", 200, {125}, 0.5f},
    };
    for (const auto& [settings, density, path, pull] : cases) {
        TouchScene scene(settings, density);
        scene.Press();
        for (const float y : path) scene.MoveTo({0, y});
        EXPECT_NEAR(InputHandler::Get3DInput().z, pull, 1e-5) << settings << " to " << path.back();
        scene.LiftAt({0, 100});
        // A lift ends the pull even though the finger was still 100 pixels out.
        EXPECT_EQ(InputHandler::GetInput(), Vec2());
    }
}

TEST(InputHandler, DrawsTheRunningJoystickAsTwoCirclesOnTheScreen) {
    for (const bool visual : {true, false}) {
        TouchScene scene(visual ? "{}" : R"({"isActiveJoystickVisual": false})");
        scene.Press();
        scene.MoveTo({0, 150});  // 1.5 radii: the floating centre follows to 50 pixels above the middle
        const auto lines = engine::DebugLines::All();
        ASSERT_EQ(lines.size(), visual ? 64u : 0u);
        if (!visual) continue;

        const engine::Camera& camera = *InputHandler::GameCamera();
        const auto pixelsFrom = [&](Vec2 center, Vec3 point) {
            return glm::distance(Vec2(camera.WorldToScreen(point)), center);
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The first 32 lines are the rim, 100 pixels around the centre that has followed. The
            // other 32 are a circle of 20 pixels around the finger.
            const bool isRim = i < 32;
            const Vec2 center = kMiddle + Vec2(0, isRim ? 50 : 150);
            EXPECT_NEAR(pixelsFrom(center, lines[i].from), isRim ? 100 : 20, 0.01) << i;
            // The circles lie 0.1 beyond the near plane, since anything closer than that plane is
            // not drawn.
            EXPECT_NEAR(camera.WorldToScreen(lines[i].to).z, camera.nearPlane + 0.1f, 1e-4) << i;
        }
        EXPECT_LT(glm::distance(lines[0].from, lines[31].to), 1e-5f) << "the rim is closed";

        scene.LiftAt({0, 150});
        EXPECT_TRUE(engine::DebugLines::All().empty());
    }
}

TEST(InputHandler, KeysAddToTheJoystickAndASecondHandlerRemovesItself) {
    TouchScene scene;
    EXPECT_EQ(scene.Build(R"({"InputHandler": {}})").Find<InputHandler>(), nullptr);
    scene.host.input.SetKey(engine::Key::Right, true);
    scene.Press();
    scene.MoveTo({-25, 0});
    // The key gives 1 and the joystick -25/100, together 0.75. To the right the sum would be 1.25,
    // which is held at 1.
    EXPECT_FLOAT_EQ(InputHandler::GetHorizontal(), 0.75f);
    scene.MoveTo({25, 0});
    EXPECT_EQ(InputHandler::GetHorizontal(), 1);
}

TEST(InputHandler, RaysFollowTheFingerOverACollider) {
    TouchScene scene;
    Vec3 delta;
    engine::RayHit hit;
    EXPECT_FALSE(InputHandler::DeltaWorldPositionWithRay(delta, hit, 50, scene.wall));

    scene.Press();
    // The wall is 1 thick around z = 10, so its near face is at 9.5, out of reach of a ray of
    // length 5.
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(5));
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(50, engine::MaskOf(3)));
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(50, scene.wall, {1, 0}));
    // The first frame has no earlier point to measure from, so there is no delta, yet the hit is
    // already filled in.
    EXPECT_FALSE(InputHandler::DeltaWorldPositionWithRayForFrame(delta, hit, 50, scene.wall));
    EXPECT_EQ(hit.collider, scene.wall);
    EXPECT_TRUE(InputHandler::RaycastWithMousePosition(hit, 50, scene.wall));
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(hit, 50, scene.wall, {1, 0})) << "an inch to the right";
    EXPECT_FALSE(hit.collider);

    scene.MoveTo({50, 0});
    EXPECT_TRUE(InputHandler::DeltaWorldPositionWithRayForFrame(delta, hit, 50, engine::kAllLayers));
    const float moved = hit.point.x;
    EXPECT_GT(moved, 0.5f);
    // The drag began at x = 0 on the wall, so the delta equals the new hit's x.
    EXPECT_NEAR(delta.x, moved, 1e-4);

    // 50 pixels moved the hit by more than 0.5, so 250 pixels pass the wall's edge at 1.5.
    scene.MoveTo({250, 0});
    EXPECT_TRUE(InputHandler::DeltaWorldPositionWithRay(delta, hit, 50, scene.wall));
    EXPECT_NEAR(delta.x, moved, 1e-4) << "a miss keeps the last delta";
    EXPECT_FALSE(hit.collider);
}

TEST(InputHandler, TheOlderRayCanLookPastTriggers) {
    using engine::Physics::TriggerInteraction;
    TouchScene scene;
    // It stands between the camera and the wall, so a ray that minds triggers meets it first.
    const auto& veil = scene.Build(R"({"at": [0, 0, 5], "BoxCollider": {"size": [3, 3, 1], "trigger": true}})")
                           .Get<engine::Collider>();
    scene.Press();
    engine::RayHit hit;
    EXPECT_TRUE(InputHandler::RaycastWithMousePosition({}, hit, 50, engine::kAllLayers, TriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.Get(), &veil);
    EXPECT_TRUE(InputHandler::RaycastWithMousePosition({}, hit, 50, engine::kAllLayers, TriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, scene.wall);
}

TEST(InputHandler, AScreenDragByRayMustBeginOnTheTarget) {
    for (const auto& [start, drags] : {std::pair{0.0f, true}, {250.0f, false}}) {
        TouchScene scene;
        Vec3 delta;
        engine::RayHit hit;
        scene.Press({start, 0});
        // The first call only notes whether the finger is on the target, so it is false for both
        // starts.
        EXPECT_FALSE(InputHandler::DeltaScreenPositionWithRay(delta, hit, 50, scene.wall));

        engine::Scene::Find<InputHandler>()->SetEnabled(false);  // or its own step would take the movement
        scene.MoveTo({20, 0});
        // Both drags end over the wall, but the one from 250 began beside it and so yields no
        // movement.
        EXPECT_EQ(InputHandler::DeltaScreenPositionWithRay(delta, hit, 50, scene.wall), drags);
        EXPECT_EQ(delta.x, drags ? 20 : 0);
    }
}

}  // namespace
}  // namespace Vornic::Utility::GenericUtilities
