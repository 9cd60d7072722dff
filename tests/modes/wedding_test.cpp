/*
 * Plays wedding levels in a simulated game and checks what the doors on the road change in the
 * venue, the rug, the couple and the money. Door writes one row of the road as JSON, Aisle wraps
 * such rows into a setup with 100 money, and GameFixture plays it: Play starts the level, RunToZ
 * carries the bride past a door, and the test then reads the scene, often through LooksBelow or
 * InVenue.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/runner/gate/wedding_gate.h"
#include "game/runner/stage/finish_controller.h"
#include "idle/house/idle_manager.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/platform_markers.h"
#include "modes/venue/rug_manager.h"
#include "modes/venue/wedding_manager.h"
#include "tests/game/game_fixture.h"

namespace {

constexpr int kPrice = 10;

/// A row of one door, on the centre line unless told otherwise.
std::string Door(std::string_view group, float z, bool good = true, float x = 0) {
    // Doubled braces come out as single ones, and the bool as true or false, which JSON takes as
    // it stands. The group also names the row, so two doors of one group in the same stage need
    // different row names.
    return fmt::format(R"("{0}Row": {{"at": [0, 0, {1}], "WeddingGateGroupBase": {{"gates": ["Door"]}}, "children": {{
        "Door": {{"like": "wedding/gate", "at": [{3}, 0, 0], "with": {{"group": "{0}", "price": {4}, "good": {2}}}}}}}}})",
                       group, z, good, x, kPrice);
}

/// A new player's theme is Rustic.
GameSetup Aisle(std::string_view doors, float length = 30) {
    return {.mode = LevelMode::Wedding,
            .stages = "Aisle",
            .ownStages = {{"Aisle", StraightStage("", doors, length)}},
            .money = 100};
}

/// The names of the decorations that show.
std::vector<std::string> LooksBelow(const engine::Object& root) {
    std::vector<std::string> names;
    for (const auto& look : root.AllBelow<PlatformAccessoriesType>()) names.push_back(look->Owner().Name());
    return names;
}

const engine::Object& InVenue(const GameFixture& game, std::string_view path) {
    return *game.Find<WeddingManager>().Owner().FindChild(path);
}

TEST(WeddingVenue, EachGateSetsOutItsRowsInItsOwnLook) {
    struct Case {
        const char* group;
        bool good;
        std::vector<std::string> looks;
        std::size_t count;
        engine::Vec3 first, last;
    };
    // On this road of 30, 15 pairs from z 0.5 to 28.5 are on average 2 apart. The 3 Theme pairs
    // from 2.5 to 36.5 are 17 apart and reach beyond the road's end. Confetti props carry no look,
    // so their list is empty.
    const Case cases[] = {
        {"Flower", true, {"Rustic"}, 2 * 15, {-3.5f, 0.2f, 0.5f}, {3.5f, 0.2f, 28.5f}},
        {"Chair", false, {"RusticBad"}, 6 * 4, {4.8f, 0, 10.5f}, {-6.8f, 0, 25.5f}},
        {"Theme", true, {"Rustic"}, 2 * 3, {-8.8f, 0, 2.5f}, {8.8f, 0, 36.5f}},
        {"Confetti", true, {}, 2 * 15, {-4.2f, 0, 0.5f}, {4.2f, 0, 28.5f}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.group);
        GameFixture game(Aisle(Door(row.group, 12, row.good)));
        game.Play();
        // Resting places are compared below, so the run must go far enough past the door at z 12
        // for the drops to be over.
        game.RunToZ(25);

        EXPECT_EQ(game.Money(), 100 - kPrice);
        const auto& props = game.Find<WeddingManager>().ActiveProps();
        ASSERT_EQ(props.size(), row.count);
        EXPECT_LT(glm::distance(props.front()->Position(), row.first), 0.001f);
        EXPECT_LT(glm::distance(props.back()->Position(), row.last), 0.001f);
        for (const auto& prop : props) EXPECT_EQ(LooksBelow(*prop), row.looks);
        EXPECT_EQ(LooksBelow(game.Find<FinishController>().Owner()),
                  std::vector<std::string>{row.good ? "Rustic" : "RusticBad"});
    }
}

TEST(WeddingVenue, PropsAheadDropInPairByPairAndThoseBehindAreThereAtOnce) {
    GameFixture game(Aisle(Door("Flower", 12)));
    const auto& props = game.Find<WeddingManager>().ActiveProps();
    game.Play();
    ASSERT_TRUE(game.StepUntil([&] { return !props.empty(); }));

    for (const auto& prop : props) {
        const engine::Vec3 at = prop->Position();
        SCOPED_TRACE(at.z);
        // This is the first frame with props. With pairs at 0.5, 2.5 and so on, those up to 10.5
        // already stand in place, the pair at 12.5 is active but still above height 2, and those
        // from 14.5 on are inactive until their turn.
        EXPECT_EQ(prop->IsActive(), at.z < 13);
        EXPECT_EQ(at.y > 2, at.z > 12 && at.z < 13);
    }
}

TEST(WeddingVenue, ALevelThatEndsWhilePropsDropLeavesNoneBehind) {
    GameFixture game(Aisle(Door("Chair", 8), 200));
    const WeddingManager& venue = game.Find<WeddingManager>();
    // Hidden renderers count too, because props still waiting to drop are inactive and would
    // otherwise be missed.
    const std::size_t before = venue.Owner().AllBelow<engine::MeshRenderer>(engine::Hidden::Include).size();
    game.Play();
    game.RunToZ(10);
    // Makes sure the drop is still under way when the level is cut short; on a road of 200 the
    // last row is far from its turn.
    ASSERT_FALSE(venue.ActiveProps().back()->IsActive());

    game.Levels().PrepareCurrentLevel();
    // Time runs on after the change of level, so a drop that had outlived it would show up in the
    // count.
    game.Step(10);
    EXPECT_EQ(venue.Owner().AllBelow<engine::MeshRenderer>(engine::Hidden::Include).size(), before);
}

TEST(WeddingVenue, APropIsMadeWithTheLevelAndASecondGateOfAGroupGetsRowsOfItsOwn) {
    std::string second = Door("Flower", 14);
    // Both rows go into one JSON object, so the second needs a key of its own; 9 is the length of
    // "FlowerRow". The door inside keeps the group Flower.
    second.replace(second.find("FlowerRow"), 9, "AnotherFlowerRow");
    GameFixture game(Aisle(Door("Flower", 6) + "," + second, 60));
    const WeddingManager& venue = game.Find<WeddingManager>();
    const auto renderers = [&] { return venue.Owner().AllBelow<engine::MeshRenderer>(engine::Hidden::Include).size(); };
    // Counted before play, so an equal count after the first door shows that its props were made
    // with the level.
    const std::size_t built = renderers();
    game.Play();

    game.RunToZ(10);
    EXPECT_EQ(venue.ActiveProps().size(), 2u * 30);
    EXPECT_EQ(renderers(), built);

    game.RunToZ(20);
    // The second door adds its 60 props to the first 60 instead of taking them over, which needs
    // renderers beyond those built in advance.
    EXPECT_EQ(venue.ActiveProps().size(), 2u * 2 * 30);
    EXPECT_GT(renderers(), built);
}

TEST(WeddingVenue, WeatherLastsUntilTheNextOrTheIdleAreaFireworksUntilTheIdleAreaAndTheSkyUntilTheNextLevel) {
    GameFixture game(Aisle(Door("SnowAir", 8) + "," + Door("RainAir", 14) + "," + Door("SkyDark", 20) + "," +
                           Door("Fireworks", 26)));
    // A copy, so it keeps the daytime values while the doors change the current settings.
    const engine::RenderSettings day = engine::RenderSettings::Current();
    const engine::Object& snow = InVenue(game, "Air/Weathers/SnowAir");
    const engine::Object& rain = InVenue(game, "Air/Weathers/RainAir");
    game.Play();
    game.RunToZ(10);
    EXPECT_TRUE(snow.IsActive());
    auto& snowMarker = snow.Get<PlatformGroupType>();
    snowMarker.CloseAccessory();
    EXPECT_TRUE(snow.IsActive()) << "a group's marker only names its group";
    snowMarker.OpenAccessory();

    // Passes the doors at 14, 20 and 26: the rain replaces the snow, while the fireworks join the
    // rain.
    game.RunToZ(28);
    EXPECT_FALSE(snow.IsActive());
    EXPECT_TRUE(rain.IsActive());
    EXPECT_NEAR(InVenue(game, "Air").Position().z, engine::Camera::Main()->Owner().Position().z, 0.5);
    EXPECT_EQ(LooksBelow(InVenue(game, "Air/Fireworks")).size(), 1u);

    game.RunToRoadEnd();
    EXPECT_FALSE(rain.IsActive());
    // Placed for the road's camera, they would burst in front of the idle area's.
    EXPECT_TRUE(LooksBelow(InVenue(game, "Air")).empty());
    EXPECT_NE(engine::RenderSettings::Current().sky, day.sky);
    EXPECT_NE(engine::RenderSettings::Current().fogColor, day.fogColor);

    game.WinLevel();
    EXPECT_EQ(engine::RenderSettings::Current().sky, day.sky);
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, day.fogColor);
    EXPECT_TRUE(LooksBelow(game.Find<WeddingManager>().Owner()).empty());
}

TEST(WeddingVenue, EveryLevelStartsFromTheEverydayWorld) {
    GameFixture game(
        {.loops = {{{"Bare", LevelMode::Wedding}, {"Bare", LevelMode::ManDress}, {"Bare", LevelMode::GirlDress}}}});
    const auto& sea = engine::Scene::FindObject("World/Sea")->Get<engine::MeshRenderer>();
    const engine::Object& clouds = *engine::Scene::FindObject("World/CloudMeadow");
    const auto& grounds = InVenue(game, "Grounds").Get<engine::MeshRenderer>();
    const auto water = sea.SharedMaterial();
    const auto sky = engine::RenderSettings::Current().sky;
    // The index picks a level of the loop above: 1 is the man's dress-up, 2 the girl's.
    const auto prepareLevel = [&](int index) {
        LevelSaveData::SetMiniGame(index);
        game.Levels().PrepareCurrentLevel();
    };
    EXPECT_TRUE(grounds.IsRunning());
    // Centre 10 and size 20 put the grounds from z 0 to z 20.
    EXPECT_NEAR(grounds.WorldBounds().center.z, 10, 0.01);
    EXPECT_NEAR(grounds.WorldBounds().Size().z, 20, 0.01);

    prepareLevel(1);
    EXPECT_FALSE(grounds.IsRunning());
    EXPECT_FALSE(sea.IsRunning());
    EXPECT_TRUE(clouds.IsActive());

    game.Levels().PrepareBonusLevel();
    EXPECT_TRUE(sea.IsRunning());
    EXPECT_FALSE(clouds.IsActive());
    EXPECT_NE(sea.SharedMaterial(), water);
    EXPECT_NE(engine::RenderSettings::Current().sky, sky);

    // Goes straight from the bonus level to an ordinary one, so the sea's material and the sky it
    // swapped have to be put back here.
    prepareLevel(2);
    EXPECT_EQ(sea.SharedMaterial(), water);
    EXPECT_EQ(engine::RenderSettings::Current().sky, sky);
}

TEST(WeddingRug, UnrollsFromItsRowToTheRoadsEnd) {
    GameFixture game(Aisle(Door("Rug", 10, true, 1), 50));
    const engine::Object& rug = game.Find<RugManager>().Owner();
    const auto& floor = rug.FindChild("Floor")->Get<engine::MeshRenderer>();
    const engine::Object& roll = *rug.FindChild("Roll");
    game.Play();
    EXPECT_FALSE(floor.IsRunning());

    game.RunToZ(16);
    EXPECT_TRUE(floor.IsRunning());
    // The door stands at x 1, yet the rug lies at x 0: it takes the row's place, not the door's.
    EXPECT_EQ(rug.Position(), engine::Vec3(0, 0, 10));
    EXPECT_GT(roll.Position().z, game.BridePosition().z);
    // Each whole unit of blend weight is 5 units of length, and the weight goes past 1: with the
    // bride at about z 16 and the roll ahead of her, it is above 1.2.
    EXPECT_NEAR(roll.Position().z, 10 + floor.blendWeight * 5, 0.01);

    game.RunToZ(40);
    EXPECT_FALSE(roll.IsActive());
    EXPECT_NEAR(floor.WorldBounds().center.z + floor.WorldBounds().extents.z, 50, 0.01);
    EXPECT_NEAR(floor.SharedMaterial()->TextureScale().y, 41 * 0.25, 0.01);
}

TEST(WeddingWalk, TheBridePaysForADoorThatOnlyTheGroomWalksThrough) {
    // The groom walks 1 unit to the lower x side of the bride, so a door at x -1.5 can meet him
    // and miss her.
    GameFixture game(Aisle(Door("Cake", 10, true, -1.5f)));
    game.Play();
    game.RunToZ(14);
    EXPECT_EQ(game.Money(), 100 - kPrice);
}

TEST(WeddingWalk, TheCoupleKissAtTheAltarAndTheBrideWalksOnAlone) {
    GameFixture game(Aisle(""));
    const engine::Object& groom = game.Groom().GetPlayerTransform();
    game.Play();
    // Far beyond the side of the road, so the couple are held at its edge, still 1 unit apart.
    game.SteerTo(9);
    game.RunToZ(29);
    EXPECT_NEAR(game.BridePosition().x, 2.6, 0.01);
    EXPECT_NEAR(groom.Position().x, 1.6, 0.01);

    // Measured on each step, because a sudden jump from x 2.6 to 0.5 would still give the right
    // end position. Covering 2.1 in steps under 0.15 takes at least 15 of them.
    float widestStep = 0;
    float lastX = game.BridePosition().x;
    ASSERT_TRUE(game.StepUntil([&] {
        widestStep = std::max(widestStep, std::abs(game.BridePosition().x - lastX));
        lastX = game.BridePosition().x;
        return game.BridePosition().z > 36.99f;
    }));
    EXPECT_LT(widestStep, 0.15f);

    // Shows that both stay for a while at the altar, 7 units past the road's end at 30, before she
    // goes on.
    game.Wait(2);
    const engine::Vec3 altar = groom.Position();
    EXPECT_LT(glm::distance(altar, {-0.5f, 0, 37}), 0.1f);
    EXPECT_LT(glm::distance(game.BridePosition(), {0.5f, 0, 37}), 0.1f);
    EXPECT_FALSE(game.Bride().IsInIdleArea());

    game.RunToRoadEnd();
    EXPECT_TRUE(game.Bride().IsInIdleArea());
    EXPECT_LT(glm::distance(game.BridePosition(), game.Find<IdleManager>().Owner().Position()), 0.2f);
    EXPECT_EQ(groom.Position(), altar);
}

TEST(WeddingWalk, TheCoupleWearWhatWasBoughtInTheDressUps) {
    const char* dress =
        R"("Dress": {"like": "items/dress/bride_piece", "with": {"piece": "Dress", "price": 10}, "at": [0, 0, 15]})";
    const char* jacket =
        R"("Jacket": {"like": "items/dress/groom_doors", "with": {"piece": "Jacket", "price": 10}, "at": [-2, 0, 15]})";
    GameFixture game({
        .loops = {{{"Hers", LevelMode::GirlDress}, {"His", LevelMode::ManDress}, {"Bare", LevelMode::Wedding}}},
        .ownStages = {{"Hers", StraightStage(dress, "", 30)}, {"His", StraightStage(jacket, "", 30)}},
        .money = 500,
    });
    const auto shopFor = [&](PlayerManager& person) {
        game.Play();
        game.RunToZ(25);
        // Read before the level is won, since winning moves the game on to the next level.
        PlayerSaveData::Outfit outfit = person.Accessories().GetCollectedSaveData();
        game.WinLevel();
        return outfit;
    };
    const auto hers = shopFor(game.Bride());
    const auto his = shopFor(game.Groom());

    ASSERT_EQ(game.Manager().GetLevelMode(), LevelMode::Wedding);
    // Two empty outfits would also compare equal, so without this the checks below could pass with
    // nothing bought.
    EXPECT_FALSE(hers.empty() || his.empty());
    EXPECT_EQ(game.Bride().Accessories().GetCollectedSaveData(), hers);
    EXPECT_EQ(game.Groom().Accessories().GetCollectedSaveData(), his);
}

}  // namespace
