/*
 * Plays short levels built from JSON stages, frame by frame, and checks where the runner, the
 * groom and the cameras are at given points of the road. RoadWith puts the objects under test on
 * the first stage; Trigger and Pad write the JSON for those that react to touch. The tests then
 * steer, run to a z position and compare, so the positions in the JSON and those passed to RunToZ
 * depend on each other. FlightLog records jumps, and the last test follows a whole level up to its
 * idle area.
 */
#include <fmt/format.h>

#include <set>

#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "game/config/remote_configs.h"
#include "game/layers.h"
#include "game/runner/camera/camera_controller.h"
#include "idle/house/idle_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using enum AirState;
using testing::ElementsAre;

/// A level whose first stage holds these objects, with empty road after it.
GameSetup RoadWith(std::string_view objects, float length = 40) {
    // Two bare stages, each 20 long, follow the first, so the whole road measures length + 40.
    return {.stages = "Test, Bare, Bare", .ownStages = {{"Test", StraightStage(objects, "", length)}}};
}

// The name is made of the layer and z, so two triggers of one layer need different z values to
// keep their JSON keys apart. The position is the centre of the box: z 8 covers 7.5 to 8.5. What
// is passed as "more" must not be empty, because a comma follows it; the default is there to keep
// the JSON valid.
std::string Trigger(std::string_view layer, engine::Vec2 heightAndZ, std::string_view more = R"("tag": "")") {
    return fmt::format(R"("{0} {2}": {{"layer": "{0}", "at": [0, {1}, {2}], {3},
                                       "BoxCollider": {{"size": [7, 1, 1], "trigger": true}}}})",
                       layer, heightAndZ.x, heightAndZ.y, more);
}

// Adds half the box's height so that the pad stands on the given height instead of being centred
// on it. The defaults take away no speed and let the fall be as quick as the rise.
std::string Pad(float height, float z, float backForce = 0, float downRatio = 1) {
    return Trigger("Jump", {height + 0.5f, z},
                   fmt::format(R"("JumpPlatform": {{"jumpForce": 6, "forwardBackForce": {}, "downForceRatio": {}}})",
                               backForce, downRatio));
}

/// Notes every change of the runner's air state, with its time.
struct FlightLog : engine::Tracked {
    // The callback holds this object's address, so a log must stay where it was made while it
    // listens. Both lists grow together, so times[i] belongs to states[i].
    explicit FlightLog(SplineControllerBase& runner) {
        runner.AirStateChanged.Subscribe(this, [this](AirState state) {
            states.push_back(state);
            times.push_back(engine::Time::Now());
        });
    }

    std::vector<AirState> states;
    std::vector<float> times;
};

TEST(Runner, CarriesItsOvershootAcrossJoinsAndStopsExactlyAtTheEnd) {
    GameSetup setup = RoadWith("", 7.3f);
    setup.framesPerSecond = 15;
    GameFixture game(setup);
    engine::Tracked listener;
    std::vector<float> ends;
    game.Runner().OnReachedSplineEnd.Subscribe(&listener, [&](auto&) { ends.push_back(game.BridePosition().z); });
    game.Play();

    const float step = game.Runner().ForwardSpeed() / 15;
    // The joins lie at 7.3 and 27.3, off the grid of steps, so some frames cross them in mid-step
    // and must still cover the full distance. Checking ends at 46 because the last step before
    // 47.3 may be cut short.
    for (float z = game.BridePosition().z; z < 46; z = game.BridePosition().z) {
        game.Step();
        ASSERT_NEAR(game.BridePosition().z - z, step, 1e-3) << "from " << z;
    }
    game.Wait(0.9);

    // A single element also means that the end is announced once only.
    EXPECT_THAT(ends, ElementsAre(testing::FloatNear(47.3f, 1e-3f)));
    EXPECT_FALSE(game.Runner().IsActive());
}

TEST(Runner, FollowsTheDragWithinItsLimitsAndLooksWhereItGoes) {
    GameFixture game(RoadWith(""));
    const auto& data = game.Runner().Data();
    const auto yaw = [&] {
        return engine::SignedAngle(engine::kForward, game.Runner().Character().Forward(), engine::kUp);
    };
    game.Play();

    game.SteerTo(50);
    EXPECT_THAT(yaw(), testing::AllOf(testing::Gt(10), testing::Le(data.lookRotationClamp.y)));
    // Once the limit is reached there is no sideways movement left, so the character looks
    // straight ahead again.
    game.Wait(1.5);
    EXPECT_NEAR(game.BridePosition().x, data.clampLimitMax, 0.01);
    EXPECT_NEAR(yaw(), 0, 0.5);
    const engine::Object& followed = *game.Manager().Cameras().GetCamera(CameraType::DressCamera).Follow();
    EXPECT_NEAR(followed.Position().x, data.clampLimitMax * data.trackerCoef, 0.01);

    RemoteConfigs::ControlSensivity = 0.5f;
    game.SteerTo(data.clampLimitMax - 2);
    // Dragging back by 2 at half sensitivity moves the target by 1. Had the earlier drag to 50
    // been remembered, the target would still be held at the limit.
    EXPECT_NEAR(game.Runner().TargetOffset(), data.clampLimitMax - 1, 0.01) << "what lay beyond the limit is forgotten";
}

TEST(Runner, JumpsSlowerFallsFasterAndLandsAtItsOldSpeed) {
    GameFixture game(RoadWith(Pad(0, 6, 0.25f, 4) + "," + Pad(1.5f, 9)));
    FlightLog flight(game.Runner());
    game.Play();
    const float speed = game.Runner().ForwardSpeed();

    game.RunToZ(7);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), speed * 0.75f);
    game.RunToZ(20);

    ASSERT_THAT(flight.states, ElementsAre(onAir, onGround)) << "the second pad was touched in the air";
    // Starting upwards at 6 against a gravity of 9.8, the rise takes about 0.61 s. Falling from
    // the same height under four times the gravity takes half as long, so the flight lasts about
    // 0.92 s.
    const float rise = 6 / 9.8f;
    EXPECT_NEAR(flight.times[1] - flight.times[0], rise + rise / 2, 0.05);
    EXPECT_EQ(game.BridePosition().y, 0);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), speed);
}

TEST(Runner, LandsOnTopGroundJumpsFromItAndFallsOffItsEnd) {
    // The box is 1 high and centred at 0.5, so its top is at height 1; it reaches from z 10 to z
    // 50. The first pad at 6 leads up onto it, and the second stands on it at 22.
    const std::string deck =
        R"("Deck": {"layer": "TopGround", "at": [0, 0.5, 30], "BoxCollider": {"size": [7, 1, 40]}})";
    // At 15 frames per second a falling runner covers much more height in one frame than at 60,
    // and must still be caught by the deck's top.
    for (double framesPerSecond : {15, 60}) {
        GameSetup setup = RoadWith(Pad(0, 6) + "," + deck + "," + Pad(1, 22), 60);
        setup.framesPerSecond = framesPerSecond;
        // The deck is found by its layer's name, whatever number the project gives it.
        if (framesPerSecond == 15) {
            std::string project = *engine::ReadFile(SourceFolder() / "content/project.json");
            const std::string_view stored = R"("TopGround": 23)";
            // If the stored text is not found, replace throws, so this case can't pass by quietly
            // keeping the old number.
            project.replace(project.find(stored), stored.size(), R"("TopGround": 27)");
            setup.files["project.json"] = project;
        }
        GameFixture game(setup);
        FlightLog flight(game.Runner());
        game.Play();

        game.RunToZ(19);
        EXPECT_NEAR(game.BridePosition().y, 1, 1e-3);
        game.RunToZ(26);
        EXPECT_GT(game.BridePosition().y, 2.3f);
        game.RunToZ(58);

        // Up from the first pad, onto the deck, up from the second pad, back onto the deck, off
        // its end at z 50 and down to the road.
        EXPECT_THAT(flight.states, ElementsAre(onAir, onTopGround, onAir, onTopGround, onAir, onGround));
    }
}

TEST(Layers, TheCodeNumbersEachLayerAsTheProjectNamesIt) {
    GameFixture game(RoadWith("", 0));
    // The list is written by hand, so a constant added to Layers is checked only once it has a row
    // here. The fixture comes first because the names are looked up in the project it loads.
    const std::pair<const char*, int> layers[] = {
        {"Player", Layers::Player},
        {"Collectible", Layers::Collectible},
        {"Gate", Layers::Gate},
        {"Obstacle", Layers::Obstacle},
        {"Separator", Layers::Separator},
        {"GoodSmell", Layers::GoodSmell},
        {"BadSmell", Layers::BadSmell},
        {"HairChanger", Layers::HairChanger},
        {"Car", Layers::Car},
        {"DressCleaner", Layers::DressCleaner},
        {"BadHair", Layers::BadHair},
        {"BadDress", Layers::BadDress},
        {"Mud", Layers::Mud},
        {"IdleUpgradeItem", Layers::IdleUpgradeItem},
        {"WaterPit", Layers::WaterPit},
        {"TopGround", Layers::TopGround},
        {"Ice", Layers::Ice},
        {"Jump", Layers::Jump},
        {"Swing", Layers::Swing},
        {"WaterRoad", Layers::WaterRoad},
        {"Pool", Layers::Pool},
    };
    for (const auto& [name, number] : layers) EXPECT_EQ(engine::Scene::LayerNamed(name), number) << name;
}

TEST(Runner, CannotCrossASeparator) {
    // The wall is 0.4 thick around x 0, so its faces lie at 0.2 on either side, and it runs from z
    // 12 to z 38.
    const char* wall = R"("Wall": {"layer": "Separator", "at": [0, 0, 25], "BoxCollider": {"size": [0.4, 2, 26]}})";
    for (float side : {-1.0f, 1.0f}) {
        GameFixture game(RoadWith(wall));
        game.Play();
        game.SteerTo(2 * side);
        game.RunToZ(14);

        // Pushes towards the wall by 0.5 each time round, and relies on SteerTo letting frames
        // pass to reach z 34. Multiplying by side makes one comparison serve both sides of the
        // wall.
        while (game.BridePosition().z < 34) {
            game.SteerTo(game.Runner().TargetOffset() - 0.5f * side);
            ASSERT_GT(game.BridePosition().x * side, 0.2f);
        }
        game.RunToZ(40);
        game.SteerTo(-2 * side);
        game.Wait(1);
        EXPECT_NEAR(game.BridePosition().x, -2 * side, 0.01);
    }
}

TEST(Runner, SteersMoreSharplyBetweenTheTwoEdgesOfIce) {
    // The first trigger switches the sharper steering on and the second switches it off, so a drag
    // of 1 is multiplied at z 10 but a drag at z 22 counts once.
    GameFixture game(RoadWith(Trigger("Ice", {0.5f, 8}) + "," + Trigger("Ice", {0.5f, 20})));
    game.Play();

    game.RunToZ(10);
    game.SteerTo(1);
    EXPECT_NEAR(game.Runner().TargetOffset(), game.Runner().Data().slideSensitivityMultplier, 0.01);

    game.RunToZ(22);
    game.SteerTo(-1);
    EXPECT_NEAR(game.Runner().TargetOffset(), -1, 0.01);
}

TEST(DressUp, AnObstacleCostsMoneyAndAMomentEvenWithAJumpRightBehindIt) {
    // The two boxes overlap between z 8.1 and 8.5, so the jump is touched while the stumble has
    // only just begun. Neither may leave the runner slow for good.
    GameSetup setup = RoadWith(Trigger("Obstacle", {0.5f, 8}) + "," + Pad(0, 8.6f));
    setup.money = 30;
    GameFixture game(setup);
    game.Play();
    const float speed = game.Runner().ForwardSpeed();

    ASSERT_TRUE(game.StepUntil([&] { return game.Money() == 0; }));
    // The whole cost is noted although the balance held only 30; the balance itself stops at zero.
    EXPECT_EQ(PlayerManager::GetLastGameMoney(), -100);
    EXPECT_LT(game.Runner().ForwardSpeed(), speed / 2);
    game.SteerTo(2);
    EXPECT_EQ(game.Runner().TargetOffset(), 0);

    game.RunToZ(30);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), speed);
}

TEST(DressUp, TheSwingCarriesTheBrideAndSetsHerDownAgain) {
    // Seen from the trigger at height 0.5 and z 10, the seat hangs at 4.5 - 5, which puts it at
    // road height, at z 14.
    const char* swing = R"("WeddingSwing": {"swingParent": "Ropes", "girlSitTransform": "Ropes/Seat"},
        "children": {"Ropes": {"at": [0, 4.5, 4], "children": {"Seat": {"at": [0, -5, 0]}}}})";
    GameFixture game(RoadWith(Trigger("Swing", {0.5f, 10}, swing) + "," +
                              Trigger("Swing", {1, 32}, R"("WeddingSwing": {"collisionState": "exit"})")));
    const engine::Object& ropes = game.InLevel("Ropes");
    game.Play();
    const float speed = game.Runner().ForwardSpeed();
    game.SteerTo(-2);

    game.RunToZ(16);
    // The steering to -2 is undone by the swing, which takes the bride to its middle; she can be
    // steered again while riding.
    EXPECT_NEAR(game.BridePosition().x, 0, 0.01);
    game.SteerTo(2);
    game.RunToZ(28);
    EXPECT_GT(game.BridePosition().x, 1);
    EXPECT_GT(game.BridePosition().y, 0.1f);
    EXPECT_NEAR(ropes.Position().z, game.BridePosition().z, 0.3);

    game.RunToZ(38);
    EXPECT_FALSE(ropes.IsActive());
    EXPECT_NEAR(game.BridePosition().y, 0, 0.01);
    EXPECT_NEAR(game.BridePosition().x, 2, 0.01);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), speed);
}

TEST(DressUp, TheGroomKeepsHisLeadAndWaitsAtTheRoadsEnd) {
    GameFixture game({.mode = LevelMode::ManDress, .stages = "Bare, Bare"});
    const engine::Object& groom = game.Groom().GetPlayerTransform();
    const float lead = groom.Position().z - game.BridePosition().z;
    EXPECT_GT(lead, 2);
    game.Play();

    game.RunToZ(25);
    EXPECT_NEAR(groom.Position().z - game.BridePosition().z, lead, 0.01);
    game.RunToRoadEnd();
    // Two bare stages make a road of 40. The accepted range, 39.99 to 40.21, puts him at its end
    // while the bride is still catching up.
    EXPECT_NEAR(groom.Position().z, 40.1, 0.11);
}

TEST(LevelEnd, TheIdleAreaIsDrawnOnlyOnceTheFinaleIsOverAndTheCameraGoesToIt) {
    for (const LevelMode mode :
         {LevelMode::GirlDress, LevelMode::ManDress, LevelMode::Wedding, LevelMode::WeddingCar, LevelMode::Pool}) {
        SCOPED_TRACE(engine::NameOf(mode));
        GameFixture game({.mode = mode, .stages = "Bare"});
        const engine::Object& idle = game.Levels().ActiveLevel()->GetIdleManager()->Owner();
        // Counts enabled drawing components, not active objects, because the area may exist in the
        // level and yet be switched off for drawing.
        const auto drawn = [&idle] {
            int count = 0;
            for (const auto& part : idle.AllBelow<engine::Renderer>()) count += part->IsEnabled() ? 1 : 0;
            for (const auto& part : idle.AllBelow<engine::ParticleSystem>()) count += part->IsEnabled() ? 1 : 0;
            for (const auto& part : idle.AllBelow<engine::Canvas>()) count += part->IsEnabled() ? 1 : 0;
            return count;
        };
        const CameraController& cameras = game.Manager().Cameras();
        game.Play();
        // Until the first frame that draws any of it, or the camera's move to it.
        std::set<CameraType> camerasWhileHidden;
        // Stops at whichever comes first, the camera's move or the first part drawn. If a part is
        // drawn too early, the camera type checked next is not Idle yet and the message gives the
        // time.
        ASSERT_TRUE(game.StepUntil([&] {
            if (cameras.ActiveCameraType() == CameraType::Idle || drawn() > 0) return true;
            camerasWhileHidden.insert(cameras.ActiveCameraType());
            return false;
        }));
        EXPECT_EQ(cameras.ActiveCameraType(), CameraType::Idle) << "drawn at " << engine::Time::Now() << " s";
        EXPECT_GT(drawn(), 100);
        if (mode == LevelMode::Wedding) {
            // Having seen the finale's camera while the area was hidden proves that the wait did
            // not end before the finale.
            EXPECT_TRUE(camerasWhileHidden.contains(CameraType::WeddingFinal));
        }
        // It is whole and working when the walker arrives.
        game.RunToRoadEnd();
        EXPECT_TRUE(game.Levels().IdleWalker().IsInIdleArea());
        EXPECT_GT(drawn(), 100);
    }
}

}  // namespace
