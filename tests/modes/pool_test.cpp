/*
 * Rides the pool along small roads built from a string of letters, and along the PoolFlume stage,
 * then checks what the bride's pool, runner and camera have become. RoadOf turns the letters into
 * a stage, and PoolRide adds shortcuts to the fixture for reading the current pool, the guests
 * shown and the camera's offset. The chain tests cover how guests change the pool's size and what
 * a new pool takes over from the old one. The riding tests cover the bounce off spikes, the climb
 * up a water road and the end of the ride.
 */
#include <fmt/core.h>

#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/spline/spline.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/collectible/pool_guest.h"
#include "game/runner/stage/finish_controller.h"
#include "modes/pool/pool_controller.h"
#include "tests/game/game_fixture.h"

namespace {

// With a gap of 6 the things stand at z 10, 16, 22 and so on, which is why the spikes in "GGX" are
// named "At 22".
constexpr float kFirstZ = 10;
constexpr float kGap = 6;

/// A road with one thing after another on its centre line: a guest for G, spikes for X, and pink dye for P.
GameSetup RoadOf(std::string_view things) {
    const std::map<char, const char*> templates{
        {'G', "pool/items/guest"}, {'X', "items/obstacles/spikes"}, {'P', "pool/items/shower"}};
    // An entry to start with lets each thing below begin with a comma, and keeps the list valid
    // when there are no things.
    std::string objects = R"("Nothing": {})";
    float z = kFirstZ;
    for (char thing : things) {
        // A letter that isn't in the map makes at() throw, so a mistyped road stops the test
        // instead of losing a thing.
        objects += fmt::format(R"(, "At {0}": {{"like": "{1}", "at": [0, 0, {0}]}})", z, templates.at(thing));
        z += kGap;
    }
    // After the loop z is one gap past the last thing, and it becomes the road's length: 28 for
    // "GGX".
    return {.mode = LevelMode::Pool, .stages = "Test", .ownStages = {{"Test", StraightStage(objects, "", z)}}};
}

struct PoolRide : GameFixture {
    using GameFixture::GameFixture;

    // The cast throws if the level's runner isn't a PoolController, so this struct is for pool
    // levels.
    PoolController& Controller() const { return dynamic_cast<PoolController&>(Runner()); }
    // Asked for afresh at each call, because growing or shrinking puts another pool in place.
    // Don't keep the reference while guests come or go.
    PlayerPool& Pool() const { return Controller().ActivePool(); }
    int GuestsShown() const { return static_cast<int>(Bride().Owner().AllBelow<PoolCharacterManager>().size()); }
    float CameraZ() const { return Manager().Cameras().GetCamera(CameraType::PoolCamera).followOffset.z; }
};

TEST(PoolChain, GrowsWithGuestsAndShrinksWhenEmptied) {
    struct Case {
        const char* road;
        int slots, guests;
    };
    // The third guest swaps the 3 slots for 5. Two losses leave 1 guest in those 5 slots, and the
    // third loss brings back the smaller pool with 3 guests showing, not an empty one. Spikes hit
    // with no guests aboard, as at the start of "XGXG", cost nothing.
    for (auto [road, slots, guests] : {Case{"GG", 3, 2},
                                       {"GGG", 5, 3},
                                       {"XGXG", 3, 1},
                                       {"GGGXX", 5, 1},
                                       {"GGGXXX", 3, 3},
                                       {"GGGXXXG", 5, 3},
                                       {"GGGGGGGGGGGGG", 12, 11}}) {
        SCOPED_TRACE(road);
        PoolRide game(RoadOf(road));
        game.Play();

        game.RunToZ(kFirstZ + kGap * static_cast<float>(std::strlen(road)));

        EXPECT_EQ(game.Pool().SlotCount(), slots);
        EXPECT_EQ(game.GuestsShown(), guests);
        // The pool that was replaced must be gone from below the bride, not just hidden.
        EXPECT_EQ(game.Bride().Owner().AllBelow<PlayerPool>().size(), 1);
    }
}

TEST(PoolChain, OpenedWithTooManyGuestsShowsAllItsSlots) {
    PoolRide game(RoadOf(""));

    game.Pool().OpenPool(7);
    // Guests beyond the slots aren't remembered: 7 show as 3, and losing one leaves 2.
    EXPECT_EQ(game.GuestsShown(), 3);
    game.Pool().LoseStack();
    EXPECT_EQ(game.GuestsShown(), 2);
}

TEST(PoolChain, HandsDyedWaterOnToTheNextPool) {
    PoolRide game(RoadOf("PGGG"));
    const engine::Color blue = game.Pool().GetWaterMaterial()->GetColor("_Color");
    game.Play();

    game.RunToZ(kFirstZ + 1);
    const auto dyed = game.Pool().GetWaterMaterial();
    EXPECT_NE(dyed->GetColor("_Color"), blue);

    // The guests stand at 16, 22 and 28, so at 34 the third has brought the larger pool.
    game.RunToZ(kFirstZ + 4 * kGap);
    EXPECT_EQ(game.Pool().SlotCount(), 5);
    EXPECT_EQ(game.Pool().GetWaterMaterial(), dyed);
}

TEST(PoolRiding, BouncesOffAnObstacleOnceAndIgnoresASecondHitMeanwhile) {
    PoolRide game(RoadOf("GGX"));
    game.Play();
    // The spikes' collider being switched off marks the moment of the hit.
    ASSERT_TRUE(game.StepUntil([&] { return !game.InLevel("At 22").Get<engine::Collider>().IsEnabled(); }));
    const float hitZ = game.Runner().Owner().Position().z;

    game.Wait(0.3);
    game.Controller().OnPlayerHitObstacle();
    EXPECT_NEAR(game.BridePosition().z, hitZ - 3.5f, 0.1f);
    // The bounce moves the character back by 3.5 while the runner's own object stays at the hit.
    // The check at the end has the character back at local z 0.
    EXPECT_EQ(game.Runner().Owner().Position().z, hitZ);

    game.RunToZ(hitZ + 3);
    EXPECT_EQ(game.GuestsShown(), 1);
    EXPECT_NEAR(game.Runner().Character().LocalPosition().z, 0, 0.001f);
}

TEST(PoolRiding, RidesUpTheSideOfAWaterRoadFasterAndWithTheCameraFurtherBack) {
    PoolRide game({.mode = LevelMode::Pool, .stages = "Bare, PoolFlume, Bare"});
    game.Play();
    game.Step();
    const float speed = game.Runner().ForwardSpeed();
    const float cameraZ = game.CameraZ();

    game.RunToZ(25);
    game.SteerTo(-9);
    game.RunToZ(55);
    // The starting speed already holds a factor of 1.8, so it is divided out before 2.8 is
    // applied: 18 would become 28.
    EXPECT_NEAR(game.Runner().ForwardSpeed(), speed / 1.8f * 2.8f, 0.001f);
    EXPECT_NEAR(game.BridePosition().x, -2.3f, 0.01f);
    EXPECT_NEAR(game.BridePosition().y, 0.53f, 0.03f);
    EXPECT_GT(game.Runner().Character().Up().x, 0.3f);
    EXPECT_FLOAT_EQ(game.CameraZ(), cameraZ - 7);

    // The third guest brings in a new pool, so the spray has to be looked up after this loop.
    for (int guest = 0; guest < 3; ++guest) game.Controller().OnCharacterStack();
    const engine::Object& spray = *game.Pool().Owner().FindChild("Spray");
    EXPECT_TRUE(spray.IsActive()) << "a pool taken over on the water splashes too";

    game.RunToZ(85);
    EXPECT_FALSE(spray.IsActive());
    EXPECT_EQ(game.Runner().ForwardSpeed(), speed);
    EXPECT_NEAR(game.BridePosition().y, 0, 0.001f);
    EXPECT_FLOAT_EQ(game.CameraZ(), cameraZ);
}

TEST(PoolRiding, LeftOnAWaterRoadPutsTheCameraBack) {
    PoolRide game({.mode = LevelMode::Pool, .stages = "Bare, PoolFlume, Bare"});
    game.Play();
    game.Step();
    const float cameraZ = game.CameraZ();
    game.RunToZ(55);
    ASSERT_LT(game.CameraZ(), cameraZ);

    // The camera is changed while still on the water, so the ride never reaches the road's end
    // that would undo the offset.
    game.Manager().Cameras().StartSagaCamera();

    EXPECT_FLOAT_EQ(game.CameraZ(), cameraZ);
}

TEST(PoolRiding, EndsInTheMiddleOfThePlatformAfterAWait) {
    PoolRide game(RoadOf(""));
    bool ended = false;
    game.Levels().OnMiniGameFinished.Subscribe(&game.Pool(), [&] { ended = true; });
    game.Play();
    game.SteerTo(2);

    ASSERT_TRUE(game.StepUntil([&] { return game.Runner().IsRoadFinished(); }));
    const engine::Vec3 lagoon = game.Levels().ActiveLevel()->GetFinishController()->girlRoad->LastPoint();
    // She was steered to one side, yet must stop at the last point of the road, not beside it.
    EXPECT_LT(glm::distance(game.BridePosition(), lagoon), 0.05f);
    game.Wait(1.2);
    // The end must come between 1.2 and 1.4 seconds after the road is finished.
    EXPECT_FALSE(ended);
    game.Wait(0.2);
    EXPECT_TRUE(ended);
}

}  // namespace
