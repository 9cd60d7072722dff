/*
 * Builds small wardrobes from JSON and drives them by piece id, then compares the active scene
 * objects with what the manager reports as worn. Other tests draw a random theme many times and
 * switch cameras, reading priorities, blend time and follow offset. Each test starts its own
 * GameFixture, and the looped ones that depend on a level mode start one per case, so no outfit or
 * camera carries over. Within a test the calls build on each other, so their order matters.
 */
#include <set>

#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "game/runner/camera/camera_controller.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/collectible_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Worn = CollectibleSaveData;

// These ids are the numeric side of the type names in the JSON below: a piece typed StartGoodDress
// is reported as 97. The good and the bad version share one id and differ only in the flag.
constexpr int kStartDress = 97;
constexpr int kDefault = 99;
constexpr int kClassicDress = 107;
constexpr int kClassicVeil = 122;
constexpr int kClassicJacket = 201;
constexpr int kRusticJacket = 202;

// A veil in two parts, each of which says what it is.
constexpr const char* kBride = R"({
    "AccessoryManager": {"badStartAccessorys": ["Dress/StartBad"], "goodStartDress": "Dress/StartGood"},
    "children": {
      "Dress": {"children": {
        "Default": {"GirlAccessory": {}},
        "StartGood": {"active": false, "GirlAccessory": {"AccessoryType": "StartGoodDress"}},
        "StartBad": {"active": false, "GirlAccessory": {"AccessoryType": "StartGoodDress", "isGood": false}},
        "Good": {"active": false, "GirlAccessory": {"AccessoryType": "ClassicDress"}},
        "Bad": {"active": false, "GirlAccessory": {"AccessoryType": "ClassicDress", "isGood": false}}}},
      "Veil": {"children": {
        "Default": {"GirlAccessory": {}},
        "Classic": {"active": false, "GirlAccessory": {"AccessoryType": "ClassicVeil"},
                    "children": {"Back": {"GirlAccessory": {"AccessoryType": "ClassicVeil"}}}}}}}})";

// Paths in menWeddingAccessories start at the built object, so Jacket/Classic is the child Classic
// of the slot Jacket.
constexpr const char* kGroom = R"({
    "AccessoryManager": {"menWeddingAccessories": ["Jacket/Classic"]},
    "children": {"Jacket": {"children": {
        "Default": {"ManAccessory": {}},
        "Classic": {"active": false, "ManAccessory": {"accessoryType": "ClassicJacket"}},
        "Rustic": {"active": false, "ManAccessory": {"accessoryType": "RusticJacket"}}}}}})";

TEST(Wardrobe, EachSlotHoldsOnePieceAndTheWornListsHoldNoDefaultAndNoRepeat) {
    GameFixture game({.stages = "Bare"});
    engine::Object& bride = game.Build(kBride);
    AccessoryManager& wardrobe = bride.Get<AccessoryManager>();
    const auto shown = [&](std::string_view path) { return bride.FindChild(path)->IsActive(); };

    wardrobe.OpenAccessory(kClassicDress, true);
    // Same id, other flag: this addresses a second object in the same slot, so the manager has to
    // switch off Dress/Good as well as Dress/Default.
    wardrobe.OpenAccessory(kClassicDress, false);
    EXPECT_TRUE(shown("Dress/Bad"));
    EXPECT_FALSE(shown("Dress/Good")) << "the good version is taken off first";
    EXPECT_FALSE(shown("Dress/Default"));

    // Both the veil and its child Back carry this id, yet the lists below may name it once.
    wardrobe.OpenAccessory(kClassicVeil, true);
    EXPECT_THAT(wardrobe.GetCollectedSaveData(), ElementsAre(Worn{kClassicDress, false}, Worn{kClassicVeil, true}));
    EXPECT_THAT(wardrobe.GetCollectedItems(), ElementsAre(kClassicDress, kClassicVeil));

    // A Default piece answers to the bad version too: this logs no error.
    wardrobe.OpenAccessory(kDefault, false);
    // The default id clears the dress from the worn list but leaves the veil on.
    EXPECT_TRUE(shown("Dress/Default"));
    EXPECT_THAT(wardrobe.GetCollectedItems(), ElementsAre(kClassicVeil));

    // No piece in kBride has the id 5. The call must log and leave the outfit as it was.
    ExpectLoggedError("OpenAccessory Error ID : 5");
    wardrobe.OpenAccessory(5, true);
    EXPECT_THAT(wardrobe.GetCollectedItems(), ElementsAre(kClassicVeil));

    // The start pieces are found by path, not by id. They replace the dress alone, and the veil
    // stays listed.
    wardrobe.OpenBadStartAccessorys();
    EXPECT_THAT(wardrobe.GetCollectedSaveData(), ElementsAre(Worn{kStartDress, false}, Worn{kClassicVeil, true}));
    // Good and bad start dress share id 97, so only the flag of the first entry changes.
    wardrobe.OpenGoodStartDress();
    EXPECT_THAT(wardrobe.GetCollectedSaveData(), ElementsAre(Worn{kStartDress, true}, Worn{kClassicVeil, true}));

    // Taking everything off brings the Default pieces back instead of leaving the slots empty.
    wardrobe.CloseAllAccessorys();
    EXPECT_THAT(wardrobe.GetCollectedItems(), IsEmpty());
    EXPECT_TRUE(shown("Dress/Default") && shown("Veil/Default"));
}

TEST(Wardrobe, AGroomWhoKeptNothingPutsOnHisWeddingPieces) {
    GameFixture game({.stages = "Bare"});
    // With nothing kept, the jacket from menWeddingAccessories (201) goes on. With 202 kept, that
    // one is worn and the wedding jacket is not added.
    for (auto [kept, worn] : {std::pair{PlayerSaveData::Outfit{}, kClassicJacket},
                              {PlayerSaveData::Outfit{{kRusticJacket, true}}, kRusticJacket}}) {
        PlayerSaveData::SaveManCollectedItems(kept);
        AccessoryManager& wardrobe = game.Build(kGroom).Get<AccessoryManager>();
        wardrobe.LoadManCollectedItems();
        EXPECT_THAT(wardrobe.GetCollectedItems(), ElementsAre(worn));
    }
}

TEST(Catalogue, AnotherThemeIsOneOfTheTwoThatTheGameIsNot) {
    GameFixture game({.stages = "Bare", .preferences = R"({"GameThemeSaveData": 2})"});
    ASSERT_EQ(game.Manager().GetGameTheme(), GameTheme::Beach);
    std::set<GameTheme> drawn;
    // Sixty draws make a miss negligible: if both themes are equally likely, one stays undrawn
    // with a chance of 2 in 2^60. The exact set also fails if Beach turns up even once.
    for (int draw = 0; draw < 60; ++draw) drawn.insert(CollectibleManager::GetRandomTheme());
    EXPECT_EQ(drawn, (std::set{GameTheme::Classic, GameTheme::Rustic}));
}

TEST(Cameras, ALevelCutsToTheCameraOfItsMode) {
    for (auto [mode, type] : {std::pair{LevelMode::GirlDress, CameraType::DressCamera},
                              {LevelMode::ManDress, CameraType::ManDressCamera}}) {
        GameFixture game({.mode = mode, .stages = "Bare, Bare"});
        game.Play();
        const CameraController& cameras = game.Manager().Cameras();
        EXPECT_EQ(cameras.ActiveCameraType(), type);
        EXPECT_EQ(cameras.GetCamera(type).Priority(), 10);
        // A blend time of 0 makes the switch a cut, where a plain ActivateCamera() call blends
        // over 1.
        EXPECT_EQ(game.Find<engine::CameraRig>().blendTime, 0);
    }
}

TEST(Cameras, TheNewOneRisesOnlyTheLastOneIsLoweredAndTheWindGoesAlong) {
    GameFixture game({.stages = "Bare"});
    CameraController& cameras = game.Manager().Cameras();
    const engine::CameraRig& rig = game.Find<engine::CameraRig>();
    engine::VirtualCamera& cake = cameras.GetCamera(CameraType::CakeCamera);
    engine::VirtualCamera& car = cameras.GetCamera(CameraType::CarCamera);
    engine::VirtualCamera& ring = cameras.GetCamera(CameraType::RingCamera);

    cameras.ActivateCamera(CameraType::CakeCamera, 0.25f);
    EXPECT_EQ(cake.Priority(), 10);
    EXPECT_EQ(rig.blendTime, 0.25f);

    // Raised directly, not through ActivateCamera(). The next switch may lower only the camera it
    // replaces, so the cake goes from 10 to 9 and the ring keeps 12.
    ring.SetPriority(12);
    cameras.ActivateCamera(CameraType::CarCamera);
    EXPECT_EQ(cake.Priority(), 9);
    EXPECT_EQ(car.Priority(), 10);
    EXPECT_EQ(ring.Priority(), 12) << "raised by other means";
    EXPECT_EQ(rig.blendTime, 1) << "the default blend";
    // The wind is one of the active camera's children after the switch.
    EXPECT_NE(car.Owner().FindChild("Wind"), nullptr);

    const engine::Vec3 rest = car.followOffset;
    cameras.SetJumpCameraHeight(1);
    const engine::Vec3 perUnit = car.followOffset - rest;
    EXPECT_GT(perUnit.y, 0);
    EXPECT_LT(perUnit.z, 0);
    // Height counts from the rest offset, not from the current one. After heights 1 and 2 the
    // offset is two units away from rest; adding up the calls would give three.
    cameras.SetJumpCameraHeight(2);
    EXPECT_NEAR(glm::distance(car.followOffset, rest + 2.0f * perUnit), 0, 1e-5);

    // Switching to it again while it is raised keeps it, and keeps the offset it had at rest.
    cameras.ActivateCamera(CameraType::CarCamera);
    EXPECT_EQ(car.Priority(), 10);
    cameras.SetJumpCameraHeight(0.5f);
    cameras.SetJumpCameraHeight(0);
    // Exact equality, with no tolerance: height 0 gives back the rest offset itself.
    EXPECT_EQ(car.followOffset, rest);
}

}  // namespace
