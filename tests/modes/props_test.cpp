/*
 * Builds a jump pad and an ice warning in small scenes and checks how each suits its setting: the
 * pad's previewed arc against the kind of runner, and the sign's picture against whether a car is
 * in the level.
 */
#include <fmt/core.h>

#include "modes/props/jump_platform.h"
#include "tests/game/game_fixture.h"
#include "tests/support/log_watch.h"

namespace {

TEST(JumpPad, PreviewsTheArcOfItsKindOfRunner) {
    struct Case {
        const char* type;
        float downRatio, length, endHeight;
    };
    GameFixture game;
    // Two seconds in the air, at half of 10 units a second times the runner's multiplier.
    for (auto [type, downRatio, length, endHeight] :
         {Case{"dress", 1, 12, 0}, {"pool", 1, 18, 0}, {"dress", 2, 12, -4.9f}}) {
        SCOPED_TRACE(fmt::format("{}, falling {} times as hard", type, downRatio));
        const engine::Object& pad = game.Build(fmt::format(
            R"({{"BoxCollider": {{"size": [1, 1, 4]}}, "JumpPlatform": {{"platformType": "{}", "downForceRatio": {},
                 "jumpForce": 9.8, "moveSpeed": 10, "forwardBackForce": 0.5}}}})",
            type, downRatio));

        const std::vector<engine::Vec3>& path = pad.Get<JumpPlatform>().UpdateJumpPoints();

        // The pad is 4 deep and the arc starts at its rear edge, so the far end lies at length -
        // 2.
        EXPECT_EQ(path.front(), engine::Vec3(0, 0, -2));
        EXPECT_NEAR(path[path.size() / 2].y, 4.9f, 0.1f);
        EXPECT_NEAR(path.back().z, length - 2, 0.2f);
        // After a rise of 4.9, falling twice as hard for one second covers 9.8, which ends 4.9
        // below the start.
        EXPECT_NEAR(path.back().y, endHeight, 0.4f);
    }
    // Both "dress" cases go 10 * 0.5 * 1.2 = 6 a second, while "pool" goes 9.
    EXPECT_EQ(CountLogged("jump forwrad speedd 6"), 2);
}

TEST(IceWarning, ShowsTheCarWhereverACarIsAbout) {
    struct Case {
        LevelMode mode;
        std::string_view parked;
        bool car;
    };
    // A car shows either because of the mode or because a CarManagerForIdle stands in the level.
    const Case cases[] = {{LevelMode::WeddingCar, "", true},
                          {LevelMode::GirlDress, "", false},
                          {LevelMode::GirlDress, R"(, "Parked": {"CarManagerForIdle": {}})", true}};
    for (const auto& [mode, parked, car] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", engine::NameOf(mode), parked));
        // The parked text follows the ice entry directly, so it must bring its own leading comma
        // or be empty.
        const std::string road = fmt::format(R"("Ice": {{"like": "items/ice", "at": [0, 0, 10]}}{})", parked);
        GameFixture game({.mode = mode, .stages = "A", .ownStages = {{"A", StraightStage(road)}}});
        game.Step();

        EXPECT_EQ(game.InLevel("Sign").FindChild("Car")->IsActive(), car);
        EXPECT_EQ(game.InLevel("Sign").FindChild("Human")->IsActive(), !car);
    }
}

}  // namespace
