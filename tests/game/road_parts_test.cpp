/*
 * Builds single pieces of road from JSON inside a bare stage, then calls the component under test
 * or lets game time pass. The results are read from the scene itself: which children are active,
 * which material a renderer holds, how far something has turned or scrolled.
 */
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "game/runner/collectible/collectible_base.h"
#include "game/runner/feedback/price_tag.h"
#include "game/runner/stage/junction_data.h"
#include "game/runner/stage/stage_base.h"
#include "tests/game/game_fixture.h"

namespace {

// Looks at direct children only and keeps their order. Each name is followed by a space, so
// expected strings end in one too.
std::string ShownChildrenOf(const engine::Object& parent) {
    std::string names;
    for (const engine::Object* child : parent.Children()) {
        if (child->IsActive()) names += child->Name() + " ";
    }
    return names;
}

TEST(PriceTag, ShowsUpToThreeStarsInPlaceOfMoney) {
    GameFixture game({.stages = "Bare"});
    const engine::Object& tag = game.Build(R"({"like": "items/price_tag"})");
    // Both limits are exclusive: 126 earns three stars but 125 only two, 76 two but 75 one, and
    // even a negative price shows one. Using the same tag throughout also proves that surplus
    // stars are switched off again.
    for (auto [price, stars] : {std::pair{126, 3}, {125, 2}, {76, 2}, {75, 1}, {-5, 1}}) {
        tag.Get<PriceTag>().EnableStarTag(price);
        EXPECT_EQ(ShownChildrenOf(tag), "Stars ");
        EXPECT_EQ(std::ranges::count_if(tag.FindChild("Stars")->Children(), &engine::Object::IsActive), stars) << price;
    }
}

TEST(Stage, WhenSwitchedOffKeepsOnlyItsScenery) {
    GameFixture game({.stages = "Bare"});
    // Items and Gates are reached through the container fields, whereas Wall is marked by its
    // layer and Road by its spline mesh. Tree has none of these marks and must stay, as must Fork,
    // whose ".." leads back to the stage.
    const engine::Object& stage = game.Build(R"({
        "StageBase": {"collectableContainer": "Items", "gateContainer": "Gates", "junctionContainer": "Fork"},
        "Spline": {"points": [[0, 0, 0], [0, 0, 10]]},
        "children": {"Items": {}, "Gates": {}, "Wall": {"layer": "Separator"}, "Tree": {},
                     "Road": {"SplineMesh": {"mesh": {"box": [1, 1, 1]}}, "MeshRenderer": {}},
                     "Fork": {"JunctionData": {"junctions": [".."], "camTarget": "../Tree"}}}})");

    stage.Get<StageBase>().DeActiveStage();

    EXPECT_EQ(ShownChildrenOf(stage), "Tree Fork ");
    EXPECT_EQ(stage.GetBelow<JunctionData>().junctions.at(0).Get(), &stage.Get<StageBase>().RoadSpline());
}

TEST(ItemVisual, ShowsTheVersionAskedForAndCanGoBackToTheGoodOneAlone) {
    GameFixture game({.stages = "Bare"});
    const engine::Object& visual = game.Build(R"({
        "CollectibleBase": {"id": 1, "goodItem": "Good", "badItem": "Bad"},
        "children": {"Good": {}, "Bad": {}, "Glow": {}}})");

    visual.Get<CollectibleBase>().Initialize(false);
    EXPECT_EQ(ShownChildrenOf(visual), "Bad Glow ");
    // Going back touches more than the pair: Glow, which Initialize left on, is switched off as
    // well.
    visual.Get<CollectibleBase>().DeactiveItems();
    EXPECT_EQ(ShownChildrenOf(visual), "Good ");
}

TEST(RotatingPlatform, RollsInTheRoadsLastMaterial) {
    GameFixture game({.stages = "Bare"});
    const engine::Object& stage =
        game.Build(R"({"StageBase": {}, "children": {"Drum": {"like": "items/rotating_platform",
                                                              "RotatingPlatform": {"turnSpeed": 30}}}})");
    const engine::Object& wheel = *stage.FindChild("Drum/Wheel");
    const auto last = std::make_shared<engine::Material>();

    stage.Get<StageBase>().UpdateRoadMaterial({std::make_shared<engine::Material>(), last});
    game.Wait(1);

    EXPECT_EQ(wheel.Get<engine::MeshRenderer>().SharedMaterial(), last);
    // One second at 30 degrees per second, with a degree to spare for the length of a frame.
    EXPECT_NEAR(wheel.LocalAngles().z, 30, 1);
}

TEST(MaterialOffsetUpdater, RestartsItsEffectAndScrollsItsTexture) {
    GameFixture game({.stages = "Bare"});
    auto& effect =
        game.Build(R"({"ParticleSystem": {}, "MaterialOffsetUpdater": {"speed": 2}})").Get<engine::ParticleSystem>();
    EXPECT_FALSE(effect.IsPlaying());

    game.Wait(0.25);

    EXPECT_TRUE(effect.IsPlaying());
    // Speed 2 for 0.25 s gives 0.5. The tolerance of 0.05 allows for 0.025 s of timing error.
    EXPECT_NEAR(effect.SharedMaterial()->TextureOffset().y, 0.5f, 0.05f);
}

}  // namespace
