/*
 * Steps the physics world and checks contacts, ray and overlap queries, falling bodies and the
 * character controller. Make builds an object from JSON keys; a ContactListener added to it writes
 * down events, and Take hands them over and empties the list, so an expectation covers what
 * happened since the last one. Physics::Step runs a single step, while run.Step and run.Wait pass
 * frames, 60 to a second by default against 50 physics steps. Boxes default to size 1 and round
 * shapes to radius 0.5, from which many expected positions follow.
 */
#include "engine/physics/physics.h"

#include "engine/content/content.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact_matrix.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "tests/engine/near.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears: "+Name" for an enter, "=Name" for a stay, "-Name" for an exit.
class ContactListener : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Written down before the hook runs, since the hook may destroy the other object.
        heard.push_back("+" + other.Owner().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("=" + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> heard;
};

class FrameCounter : public Component {
public:
    // Called without a check, so it must be set before the next frame.
    std::function<void()> onFrame;

private:
    void OnFrame() override { onFrame(); }
};

class PhysicsTest : public testing::Test {
protected:
    Object& Make(std::string name, std::string_view keys) {
        Object& object = run.Build(fmt::format("{{ {} }}", keys));
        object.SetName(std::move(name));
        return object;
    }
    Object& MakeRunner() { return Make("Runner", R"("layer": "Player", "Body": {}, "CapsuleCollider": {})"); }
    Object& MakeCoin(std::string name) { return Make(std::move(name), R"("BoxCollider": { "trigger": true })"); }
    Object& MakeFloor() { return Make("Floor", R"("at": [0, -0.5, 0], "BoxCollider": { "size": [200, 1, 200] })"); }

    TestRun run{{.files = {{"physics.json", R"({ "asset": "ContactMatrix", "apart": { "Mud": ["Player"] } })"}},
                 .gameContent = false}};
};

TEST_F(PhysicsTest, AContactEntersStaysAndExitsOnBothSides) {
    Object& runner = MakeRunner();
    auto& runnerEar = runner.Add<ContactListener>();
    auto& coinEar = MakeCoin("Coin").Add<ContactListener>();

    Physics::Step();
    Physics::Step();
    // At 0.9 the capsule's radius of 0.5 still reaches the box, whose side is at 0.5. At the
    // diagonal place below, the box's edge is 0.4 away along both axes, about 0.57 in all, and out
    // of reach.
    runner.SetPosition({0.9, 0, 0});
    Physics::Step();
    runner.SetPosition({0.9, 0, 0.9});  // Only the bounds still overlap.
    Physics::Step();
    Physics::Step();

    EXPECT_THAT(runnerEar.Take(), ElementsAre("+Coin", "=Coin", "=Coin", "=Coin", "-Coin"));
    EXPECT_THAT(coinEar.Take(), ElementsAre("+Runner", "=Runner", "=Runner", "=Runner", "-Runner"));
}

TEST_F(PhysicsTest, AContactNeedsATriggerACarrierAndLayersThatMeet) {
    struct Case {
        std::string_view a, b;
        bool meet;
    };
    constexpr std::string_view trigger = R"("SphereCollider": { "trigger": true })";
    // A contact needs a trigger, a Body or an enabled CharacterController on one side, and layers
    // that physics.json does not keep apart. Each row marked false lacks one of these.
    for (auto [a, b, meet] : {
             Case{R"("Body": {}, "BoxCollider": { "trigger": true })", trigger, true},
             {R"("Body": {}, "BoxCollider": { "trigger": true })", R"("BoxCollider": {})", true},
             {R"("CharacterController": {}, "CapsuleCollider": {})", trigger, true},
             {R"("CharacterController": { "enabled": false }, "CapsuleCollider": {})", trigger, false},
             {R"("BoxCollider": { "trigger": true })", trigger, false},
             {R"("Body": {}, "BoxCollider": {})", R"("Body": {}, "BoxCollider": {})", false},
             {R"("Body": {}, "BoxCollider": {}, "layer": "Player")",
              R"("BoxCollider": { "trigger": true }, "layer": "Mud")", false},
         }) {
        SCOPED_TRACE(fmt::format("{} and {}", a, b));
        Object& first = Make("A", a);
        Object& second = Make("B", b);
        auto& ear = first.Add<ContactListener>();
        // Two frames are 1/30 s, enough for at least one step of 1/50 s.
        run.Step(2);
        EXPECT_EQ(!ear.Take().empty(), meet);
        first.DestroyNow();
        second.DestroyNow();
    }
}

TEST_F(PhysicsTest, AColliderBelongsToTheBodyItIsPutUnder) {
    Object& runner = MakeRunner();
    auto& ear = runner.Add<ContactListener>();
    Object& cake = MakeCoin("Cake");
    cake.SetPosition({0, 0, 1.5});
    cake.Get<BoxCollider>().SetSize({1, 1, 3});
    // Cake spans z from 0 to 3 and Hole from 2.5 to 3.5, so Hole overlaps Cake but not the runner.
    // Neither has a Body, so they do not meet each other yet.
    MakeCoin("Hole").SetPosition({0, 0, 3});
    Physics::Step();
    EXPECT_THAT(ear.Take(), ElementsAre("+Cake", "=Cake"));

    cake.SetParent(&runner);
    Physics::Step();
    // Under the runner, Cake becomes part of its body: it is no longer something to meet, and its
    // box now touches Hole on the runner's behalf.
    EXPECT_THAT(ear.Take(), ElementsAre("-Cake", "+Hole", "=Hole"));
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactSilentlyAndDropsThoseWaiting) {
    const std::function<void(Object&)> ways[] = {[](Object& coin) { coin.Get<Collider>().SetEnabled(false); },
                                                 &Object::Hide, &Object::DestroyNow};
    auto& ear = MakeRunner().Add<ContactListener>();
    for (const auto& switchOff : ways) {
        Object& left = MakeCoin("Left");
        Object& right = MakeCoin("Right");
        // Both coins touch the runner in the same step. The enter for Left switches both off, so
        // the waiting enter for Right is dropped, and no stay or exit follows for Left.
        ear.onEnter = [&](Collider&) {
            switchOff(left);
            switchOff(right);
        };
        Physics::Step();
        Physics::Step();
        EXPECT_THAT(ear.Take(), ElementsAre("+Left"));
    }
}

TEST_F(PhysicsTest, ContactsComeInTheOrderTheCollidersWereSwitchedOn) {
    Object& first = MakeCoin("A");
    MakeCoin("B");
    auto& ear = MakeRunner().Add<ContactListener>();
    Physics::Step();
    EXPECT_THAT(ear.Take(), ElementsAre("+A", "+B", "=A", "=B"));

    first.Hide();
    first.Show();
    Physics::Step();
    // Hiding ended the contact without an exit, and showing put A behind B, which moves its stay
    // to the end.
    EXPECT_THAT(ear.Take(), ElementsAre("+A", "=B", "=A"));
}

TEST_F(PhysicsTest, StepsFollowGameTimeAndStopWhileItStandsStill) {
    MakeCoin("Coin");
    auto& ear = MakeRunner().Add<ContactListener>();
    int frames = 0;
    run.Build("{}").Add<FrameCounter>().onFrame = [&] { ++frames; };
    const auto steps = [&] { return std::ranges::count(ear.Take(), std::string("=Coin")); };

    run.Wait(1);
    EXPECT_EQ(steps(), 50);

    Time::SetScale(0);
    frames = 0;
    run.Wait(1);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(frames, 60);

    Time::SetScale(1);
    // A frame would last 0.5 s but counts as 1/15 s, about 0.067 s, which holds three steps of
    // 0.02 s.
    run.options.framesPerSecond = 2;
    run.Step();
    EXPECT_EQ(steps(), 3) << "a slow frame brings no more than 1/15 s of game time";
}

TEST_F(PhysicsTest, RaysHitEveryShapeWhereItIsNow) {
    for (const std::string_view shape : {R"("BoxCollider": { "trigger": true })", R"("SphereCollider": {})",
                                         R"("CapsuleCollider": { "center": [0, -0.5, 0] })"}) {
        SCOPED_TRACE(shape);
        Object& target = Make("Target", shape);
        // This step sees the target at the origin. The move and the scale come after it, so the
        // rays must use the present place and size.
        Physics::Step();
        target.SetPosition({3, 0, 300});
        target.SetLocalScale(2);

        // Scale 2 puts the top of each shape at y = 1, so the distance from 5 is 4; the
        // direction's length of 3 has no influence on it.
        const auto hit = Physics::Raycast({{3, 5, 300}, {0, -3, 0}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Owner(), &target);
        EXPECT_NEAR(hit->distance, 4, 0.01);
        EXPECT_TRUE(IsNear(hit->normal, kUp, 0.01f));

        const auto onSurface = Physics::Raycast({{3, 1, 300}, -kUp});
        ASSERT_TRUE(onSurface);
        EXPECT_NEAR(onSurface->distance, 0, 0.001);
        EXPECT_FALSE(Physics::Raycast({{3, 0.5, 300}, -kUp})) << "from inside";
        EXPECT_FALSE(Physics::Raycast({{3, 5, 300}, -kUp}, 3.9f));
        EXPECT_FALSE(Physics::Raycast({{3, 5, 300}, kUp}));
        target.DestroyNow();
    }
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayers) {
    Object& coin = MakeCoin("Coin");
    Object& wall = Make("Wall", R"("at": [0, 0, 3], "turn": [0, 90, 0], "BoxCollider": { "size": [2, 1, 8] })");
    const Ray ray{{0, 0, -5}, kForward};
    EXPECT_EQ(&Physics::Raycast(ray)->collider->Owner(), &coin);
    // Given a collider, the ray tests that one alone and passes the coin in front. The turn by 90
    // degrees swaps the sizes 2 and 8, so the wall's near face is at 3 - 1 = 2.
    EXPECT_TRUE(IsNear(Physics::Raycast(ray, 100, wall.Get<Collider>())->point, {0, 0, 2}));
    EXPECT_TRUE(IsNear(wall.Get<Collider>().WorldBounds().Size(), {8, 1, 2}));

    const int layer = Scene::LayerNamed("Separator");
    wall.SetLayer(layer);
    EXPECT_TRUE(IsNear(Physics::Raycast(ray, 100, MaskOf(layer))->normal, -kForward));

    std::array<Collider*, 1> found{};
    EXPECT_EQ(Physics::OverlapSphere({}, 1.9f, found, MaskOf(layer)), 0);
    EXPECT_EQ(Physics::OverlapSphere({}, 2.1f, found, MaskOf(layer)), 1);
    EXPECT_EQ(&found[0]->Owner(), &wall);
    // Coin and wall are both within reach, but the array holds one.
    EXPECT_EQ(Physics::OverlapSphere({}, 2.1f, found), 1) << "no more than fit";
}

TEST_F(PhysicsTest, AReleasedBodyFallsThroughTriggersAndRestsOnSolids) {
    Object& floor = MakeFloor();
    Make("Mist", R"("at": [0, 1, 0], "BoxCollider": { "size": [20, 0.2, 20], "trigger": true })");
    Object& cake = Make("Cake", R"("at": [0, 3, 0], "Body": {}, "BoxCollider": { "trigger": true })");
    auto& ear = cake.Add<ContactListener>();
    run.Wait(0.5);
    EXPECT_TRUE(IsNear(cake.Position(), {0, 3, 0}));
    EXPECT_THAT(ear.Take(), IsEmpty());

    cake.Get<Collider>().SetTrigger(false);
    cake.Get<Body>().SetKinematic(false);
    cake.Get<Body>().velocity = kForward;
    run.Wait(3);
    EXPECT_TRUE(IsNear(cake.Position(), {0, 0.5, 0.8}, 0.2f));
    EXPECT_THAT(ear.Take(), testing::Contains("+Mist"));

    // The resting cake has to notice that its support is gone; one second of free fall then covers
    // half of kGravity.
    floor.DestroyNow();
    run.Wait(1);
    EXPECT_NEAR(cake.Position().y, 0.5 - Physics::kGravity / 2, 0.2);
    cake.DestroyNow();
    run.Step(2);
}

TEST_F(PhysicsTest, BodiesThatStopFallingLeaveTheirPlacesToTheNextWhichFallAlike) {
    MakeFloor();
    Object& first = Make("First", R"("at": [-2, 3, 0], "Body": {}, "BoxCollider": {})");
    Object& second = Make("Second", R"("at": [2, 3, 0], "Body": {}, "BoxCollider": {})");
    Physics::MakeRoomForBodies();

    first.Get<Body>().SetKinematic(false);
    run.Wait(3);
    EXPECT_TRUE(IsNear(first.Position(), {-2, 0.5, 0}, 0.05f));
    first.Get<Body>().SetKinematic(true);
    // First is lifted back to its starting height and must stay there while the others fall.
    first.SetPosition({-2, 3, 0});

    // Beyond the room made: a third faller takes a new place.
    Object& third = Make("Third", R"("at": [0, 3, 4], "Body": {}, "BoxCollider": {})");
    for (Object* body : {&second, &third}) body->Get<Body>().SetKinematic(false);
    run.Wait(3);
    EXPECT_TRUE(IsNear(first.Position(), {-2, 3, 0})) << "a kinematic body stays where it is put";
    EXPECT_TRUE(IsNear(second.Position(), {2, 0.5, 0}, 0.05f));
    EXPECT_TRUE(IsNear(third.Position(), {0, 0.5, 4}, 0.05f));
}

TEST_F(PhysicsTest, ACharacterLandsClimbsAStepAndSlidesAlongAWall) {
    MakeFloor();
    Make("Step", R"("at": [0, 0.1, 12], "BoxCollider": { "size": [20, 0.2, 20] })");
    Make("Wall", R"("at": [2, 1, 0], "BoxCollider": { "size": [0.1, 2, 100] })");
    auto& walker = Make("Walker", R"("at": [0, 1, 0], "CharacterController": {}, "CapsuleCollider": {})")
                       .Get<CharacterController>();
    // Walks for 60 frames, which is one second, so the velocity equals the way covered when
    // nothing blocks it.
    const auto walk = [&](Vec3 velocity) {
        for (int frame = 0; frame < 60; ++frame) {
            run.Step();
            walker.SimpleMove(velocity);
        }
        return walker.Owner().Position();
    };

    EXPECT_TRUE(IsNear(walk({}), {0, 0, 0}, 0.01f));
    EXPECT_TRUE(walker.IsGrounded());
    // The step begins at z = 2 and is 0.2 high, so the walk ends on top of it.
    EXPECT_TRUE(IsNear(walk({0, 0, 5}), {0, 0.2, 5}, 0.05f));
    // At 60 per second a frame asks for a whole unit, ten times the wall's thickness, yet the
    // walker must stop at 1.95 - 0.5 = 1.45 and still cover its 5 units in z.
    EXPECT_TRUE(IsNear(walk({60, 0, 5}), {1.45, 0.2, 10}, 0.1f));
}

TEST(ContactMatrixTest, AnUnknownLayerIsAFault) {
    const auto load = [] {
        // The run and the lookup are both inside the lambda, so the fault is caught whichever of
        // them throws it.
        const TestRun run{
            {.files = {{"physics.json", R"({ "asset": "ContactMatrix", "apart": { "Mud": ["Nobody"] } })"}},
             .gameContent = false}};
        Content::FindAsset<ContactMatrix>("physics");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr("Nobody")));
}

}  // namespace
}  // namespace engine
