/*
 * Sends the player down short straight roads and checks what touching coins, taxes, gates,
 * clothes, changers and groom doors does to money, outfit, price tags and haptics. RoadWith turns
 * pieces of content into a GameSetup, GameFixture builds the game from it, and RunToZ stops
 * between two items so that the effect of one can be read before the next is reached. The z values
 * of the items and of the stops therefore belong together, as do the prices and the starting
 * money. A few tests never start the run and call a manager, or an object built beside the road,
 * directly.
 */
#include <fmt/format.h>

#include <set>

#include "engine/render/renderer.h"
#include "game/debug/debug_options.h"
#include "game/runner/collectible/outfit_items.h"
#include "game/runner/feedback/price_tag.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/gate/wedding_gate.h"
#include "game/runner/player/player_collision_detector.h"
#include "modes/dress/accessories.h"
#include "modes/dress/accessory_manager.h"
#include "modes/dress/collectible_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Must stay the id that test/jacket.json gives below, as the groom's saved outfit is looked up by
// it.
constexpr int kClassicJacket = 201;

// Small content files built on one another through "like": the gate, the piece and the door all
// take their trigger box from test/trigger. Everything for sale costs 60, and the tests' starting
// sums are worked out from that price. The tag's children are plainly named Green and Red, so a
// test can find the one that is showing.
const std::map<std::string, std::string> kParts = {
    {"test/tag.json", R"({
        "PriceTag": {"greenTag": "Green", "greenText": "Green", "redTag": "Red", "redText": "Red"},
        "children": {"Green": {"WorldText": {}}, "Red": {"WorldText": {}}}})"},
    {"test/trigger.json", R"({"BoxCollider": {"center": [0, 1, 0], "size": [1.5, 2, 1], "trigger": true}})"},
    {"test/gate.json", R"({
        "like": "test/trigger", "layer": "Gate", "WorldText": {}, "SpriteRenderer": {},
        "WeddingGate": {
            "price": 60, "isGood": false, "groupType": "Chair", "sprite": ".", "text": ".", "disableMaterial": "grey",
            "doorVisiuals": [{"doorType": "Beach", "goodDoorMesh": "Beach"}, {"doorType": "Rustic", "goodDoorMesh": "Rustic"}],
            "iconVisiuals": [{"doorType": "Rustic", "data": [{"groupType": "Cake", "name": "Cake"}, {"groupType": "Chair", "name": "Chairs"}]}]},
        "children": {"${it}": {"repeat": {"each": ["Beach", "Rustic"]}, "MeshRenderer": {"material": "pink"},
                               "children": {"Tag": {"like": "test/tag"}}}}})"},
    {"test/piece.json", R"({
        "like": "test/trigger", "layer": "Collectible",
        "DressCollectibleItem": {"price": 60, "priceTag": "Tag", "collectibleContainer": "Visual", "girlCollectibleType": "Dress"},
        "children": {"Tag": {"like": "test/tag"}, "Visual": {}}})"},
    {"test/door.json", R"({
        "like": "test/trigger", "layer": "Collectible", "SpriteRenderer": {},
        "ManDressCollectibleItem": {"price": 60, "priceTag": "Tag", "doorSprite": ".", "manCollectibleType": "Jacket"},
        "children": {"Tag": {"like": "test/tag"}}})"},
    {"test/jacket.json", R"({"CollectibleBase": {"id": 201, "collectibleType": "ManDress"}})"},
};

// Stores the haptic switch as on, since many tests read the haptics that reached the host. A test
// that sets its own preferences replaces this string as a whole.
GameSetup RoadWith(std::string_view collectibles, int money, std::string_view gates = "") {
    return {.stages = "Test, Bare",
            .ownStages = {{"Test", StraightStage(collectibles, gates, 40)}},
            .money = money,
            .preferences = R"({"Haptic": 1})",
            .files = kParts};
}

// The outfit in its saved form, an id with a good or spoilt flag, so that a spoilt piece does not
// compare equal to the same piece when clean.
PlayerSaveData::Outfit WornBy(const PlayerManager& person) {
    return person.Accessories().GetCollectedSaveData();
}

// The item must already have got its collectible, since the pointer is followed unchecked. Tests
// read the id from the built item instead of writing down a number, because the item's settings do
// not name a piece.
int PieceID(const engine::Object& item) {
    return item.Get<CollectibleItemBase>().GetCollectible()->ID();
}

TEST(Coins, PayAndTaxOnceEachAtAnyFrameRate) {
    // At 15 frames a second the player covers much ground in one frame, at 144 it stays inside a
    // trigger for many. Neither may miss an item or count it twice.
    for (double framesPerSecond : {15, 144}) {
        // The coins lie at z 10, 13 and 16. Aside is passed too before z 25, but 2 to the side, so
        // it must not pay.
        GameSetup setup = RoadWith(R"(
            "Tax": {"like": "items/tax", "at": [0, 0, 7], "CurrencyCollectibleItem": {"price": 25}},
            "Coin": {"like": "items/money", "at": [0, 0, 10], "repeat": {"count": 3, "step": [0, 0, 3]}},
            "Aside": {"like": "items/money", "at": [2, 0, 20]})",
                                   10);
        setup.framesPerSecond = framesPerSecond;
        GameFixture game(setup);
        engine::Tracked listener;
        std::vector<int> changes;
        game.Manager().OnPlayerCurrenyChanged.Subscribe(&listener,
                                                        [&](int change, auto&) { changes.push_back(change); });

        game.Play();
        game.RunToZ(25);

        // The tax is announced at its full 25 although the player holds 10.
        EXPECT_THAT(changes, ElementsAre(-25, 20, 20, 20));
        // The purse stops at zero: 10 less 25 leaves 0, and three coins of 20 make 60. The tally
        // of the last game does not stop there: -25 + 60 = 35.
        EXPECT_EQ(game.Money(), 60);
        EXPECT_EQ(PlayerManager::GetLastGameMoney(), 35);
        using enum HapticType;
        EXPECT_THAT(game.host.haptics, ElementsAre(HeavyImpact, SoftImpact, SoftImpact, SoftImpact));
    }
}

TEST(Haptics, NeedBothSwitches) {
    GameFixture game(RoadWith("", 0));
    // With both switches off nothing new would be learnt, so that pair is left out.
    for (auto [stored, global] : {std::pair{false, true}, {true, false}, {true, true}}) {
        PlayerSaveData::SetHapticState(stored);
        game.Manager().SetVibrationEnabled(global);
        game.host.haptics.clear();
        // Leaves a gap after the previous haptic; without it a missing one could be due to the
        // limit on haptics in quick succession and not to a switch.
        game.Wait(0.1);
        VibrationManager::StartHaptic(HapticType::Success);
        EXPECT_EQ(game.host.haptics.size(), stored && global ? 1u : 0u);
    }
}

TEST(Haptics, ThatComeTooSoonAreDroppedAndThoseOfAPitHaveAGapOfTheirOwn) {
    GameFixture game(RoadWith("", 0));
    DebugOptions::Current().PitHapticWaitTime = 0.5f;
    // After 1 s both are felt, though they come together, so the plain one does not hold the pit's
    // back. After 0.05 s both are dropped. Another 0.05 s makes 0.1 s since the last felt one,
    // enough for the plain haptic but not for the pit's 0.5 s; it also shows that a dropped haptic
    // does not start the gap anew. After a further 0.5 s both are felt again.
    for (auto [wait, felt] : {std::pair{1.0, 2u}, {0.05, 0u}, {0.05, 1u}, {0.5, 2u}}) {
        game.Wait(wait);
        game.host.haptics.clear();
        VibrationManager::StartHaptic(HapticType::Success);
        VibrationManager::StartHapticWithWaitTime(HapticType::LightImpact);
        EXPECT_EQ(game.host.haptics.size(), felt) << wait;
    }
}

TEST(Gates, OpenOnlyForTheirPriceAndTakeTheirRowWithThem) {
    // Side stands 2.5 to the right with a box 1.5 wide, from 1.75 to 3.25, so a player who keeps
    // to the middle meets Middle alone.
    const char* row = R"("Row": {
        "at": [0, 0, 16], "WeddingGateGroupBase": {"gates": ["Middle", "Side"]},
        "children": {"Middle": {"like": "test/gate"}, "Side": {"like": "test/gate", "at": [2.5, 0, 0]}}})";
    // The coin at z 8 adds 20 before the gate at z 16: 39 becomes 59, one short of the price, and
    // 40 becomes exactly 60, which must be enough.
    for (auto [money, passes] : {std::pair{39, false}, {40, true}}) {
        SCOPED_TRACE(money);
        GameFixture game(RoadWith(R"("Coin": {"like": "items/money", "at": [0, 0, 8]})", money, row));
        const engine::Object& gate = game.InLevel("Middle");
        const auto& door = gate.FindChild("Rustic")->Get<engine::MeshRenderer>();
        // The material of a gate that cannot be paid for, taken before the run so that the change
        // can be seen.
        const auto greyed = door.SharedMaterial();
        EXPECT_FALSE(gate.FindChild("Beach")->IsActive());
        EXPECT_EQ(gate.Get<engine::WorldText>().text, "Chairs");
        EXPECT_EQ(gate.FindChild("Rustic/Tag/Red")->Get<engine::WorldText>().text, "60");

        game.Play();
        // Past the coin but short of the gate: tag and material must follow the money, not the
        // contact.
        game.RunToZ(12);
        EXPECT_EQ(gate.FindChild("Rustic/Tag/Green")->IsActive(), passes);
        EXPECT_EQ(door.SharedMaterial() != greyed, passes);

        game.RunToZ(20);
        EXPECT_EQ(game.Money(), passes ? 0 : 59);
        // Buying one gate switches off its neighbour in the row as well, though the player never
        // touched it.
        EXPECT_EQ(game.InLevel("Side").IsActive(), !passes);
        // The gate has isGood false, so it is the purchase that ends in the Failure haptic. A gate
        // that stays shut must not give it.
        EXPECT_EQ(game.host.haptics.back() == HapticType::Failure, passes);
    }
}

TEST(OutfitPieces, AreBoughtWhenAffordableReplaceTheirSlotAndAreKeptAfterAWin) {
    // One short of three purchases: 179 less 60 is 119, less 60 is 59, so Dear is refused and its
    // red tag stays.
    GameFixture game(RoadWith(R"(
        "Lovely": {"like": "test/piece", "at": [0, 0, 8]},
        "Spoilt": {"like": "test/piece", "at": [0, 0, 16], "DressCollectibleItem": {"useGoodVersion": false}},
        "Dear": {"like": "test/piece", "at": [0, 0, 24]})",
                              179));
    const CollectibleSaveData good{PieceID(game.InLevel("Lovely")), true};
    const CollectibleSaveData bad{PieceID(game.InLevel("Spoilt")), false};
    game.Play();

    game.RunToZ(12);
    EXPECT_THAT(WornBy(game.Bride()), Contains(good));
    EXPECT_FALSE(game.InLevel("Lovely").FindChild("Tag")->IsActive());
    game.RunToZ(28);
    // Both pieces are of type Dress, so the second takes the place of the first instead of being
    // worn with it.
    EXPECT_THAT(WornBy(game.Bride()), testing::AllOf(Contains(bad), Not(Contains(good))));
    EXPECT_EQ(game.Money(), 59);
    EXPECT_TRUE(game.InLevel("Dear").FindChild("Tag/Red")->IsActive());

    game.WinLevel();
    EXPECT_THAT(PlayerSaveData::LoadGirlCollectedItems(), Contains(bad));
}

TEST(OutfitChangers, RecolourSpoilAndCleanWhatIsWorn) {
    // 120 pays for exactly the hair and the dress. The repeat puts HairChanger at z 16, BadDress
    // at 24 and DressCleaner at 32, each named after the layer it is on.
    GameFixture game(RoadWith(R"(
        "Hair": {"like": "test/piece", "at": [0, 0, 6], "DressCollectibleItem": {"girlCollectibleType": "Hair", "useActiveTheme": false}},
        "Dress": {"like": "test/piece", "at": [0, 0, 9]},
        "${it}": {"like": "test/trigger", "layer": "$it", "at": [0, 0, 16],
                  "repeat": {"each": ["HairChanger", "BadDress", "DressCleaner"], "step": [0, 0, 8]}})",
                              120));
    const int boughtHair = PieceID(game.InLevel("Hair"));
    const int dress = PieceID(game.InLevel("Dress"));
    game.Play();

    game.RunToZ(20);
    const int hair = CollectibleManager::instance().GetGirlCollectedItemID(
        game.Bride().Accessories().GetCollectedItems(), CollectibleManager::GirlCategory::Hair);
    constexpr int kFirstHair = 109;  // From here on, each theme has three colours in a row.
    // The colour must change while the theme stays. Whole division puts three ids in one group:
    // 115, 116 and 117 all give 2, and 118 gives 3.
    EXPECT_NE(hair, boughtHair);
    EXPECT_EQ((hair - kFirstHair) / 3, (boughtHair - kFirstHair) / 3);

    // z 28 lies just past BadDress and z 36 just past DressCleaner. Hair and dress change
    // together, and the hair keeps the id that the changer gave it.
    for (auto [z, isGood] : {std::pair{28.0f, false}, {36.0f, true}}) {
        game.RunToZ(z);
        EXPECT_THAT(WornBy(game.Bride()),
                    testing::IsSupersetOf({CollectibleSaveData{hair, isGood}, CollectibleSaveData{dress, isGood}}));
    }
}

TEST(OutfitChangers, OfferNoHairWhenNoneIsWornOrThereIsNoOther) {
    GameFixture game(RoadWith("", 0));
    const auto& catalogue = game.Build(R"({"CollectibleManager": {"girlCollectibleData": [
        {"theme": "Rustic", "HairList": [{"collectible": {"CollectibleBase": {"id": 115}}}]}]}})")
                                .Get<CollectibleManager>();
    // 108 lies below the first hair id, so no hair is worn here. In the next check 115 is worn but
    // is the catalogue's sole hair. Both give -1000 and not an id.
    EXPECT_EQ(catalogue.GetGirlHairVariant(std::vector{108}), -1000);
    EXPECT_EQ(catalogue.GetGirlHairVariant(std::vector{115}), -1000);
}

TEST(GroomDoors, OfferAPieceInUseAtRandomWhateverTheGamesTheme) {
    // Twelve doors make it unlikely that all draw the same jacket by chance. They are read as
    // built, without starting the run, so the price does not matter.
    GameSetup setup = RoadWith(R"("Jacket${i}": {"repeat": {"count": 12, "step": [0, 0, 0.5]},
                                                "like": "items/dress/groom_doors", "with": {"piece": "Jacket", "price": 60}})",
                               0);
    setup.mode = LevelMode::ManDress;
    setup.preferences = fmt::format(R"({{"GameThemeSaveData": {}}})", static_cast<int>(GameTheme::Rustic));
    GameFixture game(setup);
    std::set<std::string> offered;
    for (int door = 0; door < 12; ++door) {
        const auto piece =
            static_cast<ManAccessory::Piece>(PieceID(*game.InLevel(fmt::format("Jacket{}", door)).FindNamed("Good")));
        offered.emplace(engine::NameOf(piece));
    }
    EXPECT_THAT(offered, testing::Each(testing::EndsWith("Jacket")));
    // BadJacket ends in "Jacket" too and would pass the check above.
    EXPECT_THAT(offered, Not(Contains("BadJacket")));
    EXPECT_GE(offered.size(), 2U) << "every theme's jacket is in use, not only the game's theme";
}

TEST(GroomDoors, DressTheGroomUnlessTheyGotNoVisual) {
    // Both errors are announced before the fixture exists, so they are expected wherever in
    // building or running the doors log them.
    ExpectLoggedError("Man Dress Prefab is Null Jacket");
    ExpectLoggedError("selectedCollectibles is Null Jacket");
    // Empty lists no piece, and Unused lists the jacket as an object that names nothing but the
    // collectible. Neither gets a visual. Door names the same jacket as a plain string and does.
    GameSetup setup = RoadWith(R"(
        "Empty": {"like": "test/door", "at": [0, 0, 6]},
        "Unused": {"like": "test/door", "at": [0, 0, 9],
                   "ManDressCollectibleItem": {"AvailableCollectible": [{"collectible": "test/jacket"}]}},
        "Door": {"like": "test/door", "at": [0, 0, 16], "ManDressCollectibleItem": {"AvailableCollectible": ["test/jacket"]}})",
                               200);
    setup.mode = LevelMode::ManDress;
    GameFixture game(setup);
    game.Play();

    game.RunToZ(12);
    // The player could afford both doors passed so far, so the unchanged sum shows that a door
    // without a visual takes nothing.
    EXPECT_EQ(game.Money(), 200);
    game.RunToZ(20);
    EXPECT_EQ(game.Money(), 140);

    game.WinLevel();
    EXPECT_THAT(PlayerSaveData::LoadManCollectedItems(), Contains(CollectibleSaveData{kClassicJacket, true}));
}

TEST(Sensor, FeelsAnObstacleThatNobodyHearsAndLetsTheIdleExitGoOnce) {
    // The sensor is built at x 30, away from the road, so what is placed on it later is all that
    // it meets.
    GameFixture game(RoadWith("", 0));
    auto& sensor = game.Build(R"({"layer": "Player", "at": [30, 0, 0], "Body": {}, "PlayerCollisionDetector": {},
                                  "CapsuleCollider": {"center": [0, 1, 0], "radius": 0.4, "height": 2}})")
                       .Get<PlayerCollisionDetector>();
    engine::Tracked listener;
    std::vector<engine::Vec3> exits;
    sensor.OnUpgradeFinish.Subscribe(&listener, [&](engine::Vec3 at) { exits.push_back(at); });
    game.Wait(0.1);

    game.Build(R"({"layer": "Obstacle", "at": [30, 0, 0], "BoxCollider": {"size": [1, 2, 1], "trigger": true}})");
    game.Wait(0.1);
    // Nothing has subscribed to the sensor's obstacle contact, yet the haptic must come, and once
    // for the whole overlap.
    EXPECT_THAT(game.host.haptics, ElementsAre(HapticType::Failure));

    // The box reaches from z 0 to 1 and so overlaps the capsule at once. Nothing moves apart
    // during the wait; the exit is switched off by the contact itself, which keeps the event from
    // repeating.
    const engine::Object& exit = game.Build(R"({"layer": "IdleUpgradeItem", "tag": "Finish", "at": [30, 0, 0.5],
                                                "BoxCollider": {"size": [1, 2, 1], "trigger": true}})");
    game.Wait(0.1);
    // The event carries the place of the exit, z 0.5, not that of the sensor at z 0.
    EXPECT_THAT(exits, ElementsAre(engine::Vec3(30, 0, 0.5)));
    EXPECT_FALSE(exit.IsActive());
}

}  // namespace
