/*
 * Drives the wedding car along one stage and checks what doors, pits and ice do to its looks, its
 * speed, the money and its record. Road lays out the stage and CarGame finds parts of the car by
 * name. A bought door changes the car and its record, which is written to the preferences as JSON
 * when the road ends and can be replayed onto a new car. The last tests write such texts by hand,
 * damaged or senseless, and check what becomes of them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "modes/car_minigame/car_manager.h"
#include "modes/car_minigame/car_surface.h"
#include "tests/game/game_fixture.h"
#include "tests/support/log_watch.h"

namespace {

using namespace MiniGames::CarMiniGame;
using enum CarModifyType;
using Modifiers = std::vector<CarModifyType>;

constexpr float kRoadSpeed = 8.5f;

/// A row of one door of cars/doors in the middle of the road. `more` is added to the door's object.
std::string Door(std::string_view name, float z, std::string_view more = R"("active": true)") {
    // Rows are named by distance, so two cannot stand at one place. The default for more is a
    // harmless member, as the comma before it needs something to follow.
    return fmt::format(R"("Row{1}": {{"at": [0, 0, {1}], "CarGateGroup": {{"gates": ["Door"]}},
                           "children": {{"Door": {{"like": "cars/doors/{0}", {2}}}}}}})",
                       name, z, more);
}

GameSetup Road(const std::vector<std::string>& doors, std::string_view things = "") {
    const std::string stage = StraightStage(things, fmt::format("{}", fmt::join(doors, ",")), 100);
    return {.mode = LevelMode::WeddingCar, .stages = "A", .ownStages = {{"A", stage}}, .money = 1000};
}

struct CarGame : GameFixture {
    using GameFixture::GameFixture;

    static CarManager& Car() { return *CarManager::Played(); }
    static engine::Object& Part(std::string_view name) { return *Car().Owner().FindNamed(name); }
    static engine::MaterialProperties& Look(std::string_view part) {
        return Part(part).Get<engine::MeshRenderer>().Overrides();
    }
};

TEST(WeddingCar, GatesChargeDecorateAndLeaveARecord) {
    CarGame game(Road({Door("wash", 10), Door("flowers", 20), Door("paint", 30), Door("flowers", 40),
                       Door("sticker", 50, R"("with": {"sticker": "stars"})"), Door("flowers", 60), Door("cans", 65),
                       Door("balloons", 70), Door("stripes", 75), Door("paint", 80, R"("with": {"paint": "White"})")}));
    game.Play();

    game.RunToZ(25);
    EXPECT_TRUE(game.Part("wreath").IsActive());
    game.RunToZ(58);
    // Flowers were bought twice but are listed once, and the sticker has taken the place of the
    // paint from 30.
    EXPECT_EQ(game.Car().Record().modifiers, (Modifiers{WashIt, PutOrnament, PutSticker}));
    game.RunToZ(95);
    EXPECT_FALSE(game.Part("wreath").IsActive());
    for (auto shown : {"bouquet", "Cans", "Balloons", "Stripes"}) EXPECT_TRUE(game.Part(shown).IsActive()) << shown;
    // The wash costs 20, three times flowers and twice paint 60 each, the sticker 80, and cans,
    // balloons and stripes 40 each, which leaves 480. Buying again costs again.
    EXPECT_EQ(game.Money(), 1000 - 20 - 3 * 60 - 2 * 60 - 80 - 3 * 40);
    EXPECT_EQ(game.Part("Money").Get<engine::WorldText>().text, "480");
    EXPECT_EQ(engine::Preferences::GetString("DefaultCar"), "");

    game.RunToRoadEnd();
    // Written at the road's end and not before. The white paint from 80 is the 3 that closes the
    // list, and the sticker it covered has left it.
    EXPECT_EQ(engine::Preferences::GetString("DefaultCar"),
              R"({"type":0,"modifiers":[0,2,5,4,1,3],"paintData":[1.0,1.0,1.0,1.0],"coverDataIndex":1,"flower":1})");
}

TEST(WeddingCar, ARowSellsOneDoorAndOnlyToWhoCanPay) {
    // Both doors cost 40. With 100 there would be money for the two, but 60 is left: the row sells
    // one. With 39 it sells none.
    for (auto [money, moneyAfter, bought] : {std::tuple{39, 39, 0u}, {40, 0, 1u}, {100, 60, 1u}}) {
        SCOPED_TRACE(money);
        GameSetup setup = Road({R"("Row": {"at": [0, 0, 10], "CarGateGroup": {"gates": ["A", "B"]}, "children": {
            "A": {"like": "cars/doors/cans", "at": [-1.2, 0, 0]}, "B": {"like": "cars/doors/stripes", "at": [1.2, 0, 0]}}})"});
        setup.money = money;
        CarGame game(setup);
        game.Play();
        game.RunToZ(15);

        EXPECT_EQ(game.Money(), moneyAfter);
        EXPECT_EQ(game.Car().Record().modifiers.size(), bought);
        EXPECT_TRUE(game.InLevel("Row").IsActive());
    }
}

TEST(WeddingCar, ThePlateCountsInTwosAndEndsOnTheTotal) {
    GameSetup setup = Road({});
    setup.money = 10;
    CarGame game(setup);
    game.Step();
    const auto countTo = [&game](int total, int frames) {
        game.Bride().OnPlayerMoneyChanged.Raise(0, total);
        std::string shown;
        // The event itself moves the plate by one step, so the text is read before the frame: 12
        // at once, then 14, then 16, past the total, which is corrected to 15. After the single
        // reading of 17 another frame makes it 19, so the way down starts at 17.
        for (int frame = 0; frame < frames; ++frame, game.Step()) {
            shown += game.Part("Money").Get<engine::WorldText>().text + " ";
        }
        return shown;
    };

    EXPECT_EQ(countTo(15, 5), "12 14 16 15 15 ");
    EXPECT_EQ(countTo(99, 1), "17 ");
    EXPECT_EQ(countTo(14, 5), "17 15 13 14 14 ");
}

TEST(WeddingCar, MudSlowsAndSoilsUntilAWaterPitWashesItOff) {
    CarGame game(Road({}, R"("Mud": {"like": "cars/pit", "at": [0, 0, 20]},
                             "Water": {"like": "cars/pit", "with": {"mud": false}, "at": [0, 0, 60]})"));
    game.Play();
    game.SteerTo(2);

    game.RunToZ(21);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), kRoadSpeed * 0.5f);
    EXPECT_TRUE(game.Part("MudSpray").IsActive());
    // The car is slowed and sprayed at once, but the mud is not in the record yet; it is by 45.
    EXPECT_EQ(game.Car().Record().modifiers, Modifiers{});
    game.SteerTo(-2);  // The hedge keeps the car in the pit.
    game.RunToZ(45);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), kRoadSpeed);
    EXPECT_FALSE(game.Part("MudSpray").IsActive());
    EXPECT_TRUE(game.Part("Mud").IsActive());
    EXPECT_EQ(game.Look("Mud").GetFloat("_Factor", 1), 0);
    EXPECT_EQ(game.Car().Record().modifiers, Modifiers{Mud});

    game.SteerTo(2);
    game.RunToZ(65);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), kRoadSpeed * 0.7f);
    EXPECT_TRUE(game.Part("Foam").IsActive());
    game.RunToZ(95);
    EXPECT_FLOAT_EQ(game.Runner().ForwardSpeed(), kRoadSpeed);
    EXPECT_FALSE(game.Part("Mud").IsActive());
    EXPECT_FALSE(game.Part("Foam").IsActive());
    EXPECT_EQ(game.Car().Record().modifiers, Modifiers{WashIt});
}

TEST(WeddingCar, PaintEndsExactlyOnALayerWhateverTheFrameTime) {
    // At 15 frames a second a frame lasts 0.067 s, so 0.01 ends within the first and 0.37 between
    // two frames, while 0 leaves nothing to divide by. The blend has to land on exactly 0 or 1 all
    // the same, with the colour seen equal to the one recorded.
    for (auto [fps, time] : {std::pair{60.0, 0.5f}, {15.0, 0.01f}, {15.0, 0.37f}, {60.0, 0.0f}}) {
        SCOPED_TRACE(fmt::format("{} fps, {} s", fps, time));
        // Copied under its own name because capturing a structured binding directly is not
        // accepted by every compiler.
        const auto paint = [time = time](float z, std::string_view color) {
            return Door(
                "paint", z,
                fmt::format(R"("with": {{"paint": "{}"}}, "PaintingDoor": {{"timeToFinish": {}}})", color, time));
        };
        GameSetup setup = Road({Door("wash", 10), paint(30, "Pink"), paint(50, "Orange")});
        setup.framesPerSecond = fps;
        CarGame game(setup);
        game.Play();

        // The two paints go to different layers: pink to _ColorS with the factor at 1, then orange
        // to _Color with it back at 0.
        for (auto [z, factor, layer] : {std::tuple{45.0f, 1.0f, "_ColorS"}, {65.0f, 0.0f, "_Color"}}) {
            game.RunToZ(z);
            const engine::Color shown = game.Look("Body").GetColor(layer);
            EXPECT_EQ(game.Look("Body").GetFloat("_Factor", -1), factor);
            EXPECT_EQ((std::vector{shown.r, shown.g, shown.b, shown.a}), game.Car().Record().paintData);
        }
    }
}

TEST(WeddingCar, IceNarrowsTheRoadAndTurnsTheNoseInwards) {
    CarGame game(Road({}, R"("Ice": {"like": "items/ice", "with": {"length": 20}, "at": [0, 0, 20]})"));
    game.Play();
    game.SteerTo(2.4f);

    game.RunToZ(35);
    // The ice lies from 20 to 40 and holds the car at 1.15 instead of the 2.4 steered for.
    EXPECT_NEAR(game.BridePosition().x, 2.4f - 1.25f, 0.01f);
    EXPECT_LT(game.Runner().Character().Forward().x, -0.4f);

    game.RunToZ(45);
    game.SteerTo(2.4f);
    game.RunToZ(70);
    EXPECT_NEAR(game.BridePosition().x, 2.4f, 0.01f);
    EXPECT_NEAR(game.Runner().Character().Forward().x, 0, 0.01f);
}

TEST(WeddingCar, AnUnlockedCarIsDrivenAndOutlastsTheLoop) {
    GameSetup setup = Road({Door("cans", 10)});
    setup.loops = {{{"A", LevelMode::WeddingCar}}};
    setup.stages.clear();
    CarGame game(setup);
    CarSaveData::SaveCar({.modifiers = {Mud}});
    game.Step();
    const engine::Ref<engine::Object> firstBody = game.Part("Body");

    engine::Preferences::SetString("CarType", "SportCar");
    game.Manager().ChangedCarType();
    // A Ref turns false when its object is destroyed, so the first car must be gone and not just
    // hidden.
    EXPECT_FALSE(firstBody);
    game.Play();
    game.RunToRoadEnd();
    game.WinLevel();

    EXPECT_EQ(CarSaveData::LoadCar(CarType::SportCar), (CarData{.type = CarType::SportCar, .modifiers = {PutCans}}));
    // Winning the loop's only level clears the default car's record with its mud, while the
    // unlocked car keeps its cans.
    EXPECT_EQ(CarSaveData::LoadCar(CarType::DefaultCar), CarData{});
}

TEST(CarRecord, ADamagedOneIsLoggedAndReadAsNew) {
    TestRun run({.gameContent = false});
    int damaged = 0;
    // Cut off, not an object, a number for a list, text in a list, an index beyond an int, and a
    // fraction. One wrong member discards the whole record rather than leaving half of it, and
    // logs one error per load.
    for (auto text : {"{\"type\":0,\"modi", "[]", R"({"type":0,"modifiers":3})", R"({"type":0,"modifiers":["x"]})",
                      R"({"type":0,"modifiers":[],"paintData":[],"coverDataIndex":1e20,"flower":0})",
                      R"({"type":0,"modifiers":[],"paintData":[],"coverDataIndex":0,"flower":1.5})"}) {
        engine::Preferences::SetString("DefaultCar", text);
        EXPECT_EQ(CarSaveData::LoadCar(CarType::DefaultCar), CarData{}) << text;
        EXPECT_EQ(CountLogged("is damaged"), ++damaged);
    }
}

TEST(CarRecord, IsReplayedAtOnceWithoutWhatMakesNoSense) {
    CarGame game(Road({}));
    const auto replay = [&game](std::string_view text) {
        engine::Preferences::SetString("DefaultCar", text);
        // Puts in a fresh car first, so that nothing from the replay before shows in the checks.
        game.Car().ChangeOpenedCar();
        game.Car().OpenIdleItem(CarSaveData::LoadCar(CarType::DefaultCar));
    };

    replay(R"({"type":0,"modifiers":[0,2,3,7],"paintData":[1.0,0.5,0.0,1.0],"coverDataIndex":0,"flower":1})");
    EXPECT_EQ(game.Look("Body").GetFloat("_Factor", -1), 0);
    EXPECT_EQ(game.Look("Body").GetColor("_Color"), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(game.Part("bouquet").IsActive());
    EXPECT_TRUE(game.Part("Mud").IsActive());

    // Well-formed but senseless, so it is skipped entry by entry and not thrown out whole.
    // 4294967296 is 2 to the 32nd and would turn into 0, the wash, if cut to 32 bits; one number
    // makes no colour, and 9 matches no flower. The cans at the end still go on.
    replay(R"({"type":0,"modifiers":[99,4294967296,2,3,6,5],"paintData":[1.0],"coverDataIndex":42,"flower":9})");
    EXPECT_TRUE(game.Look("Body").IsEmpty());
    EXPECT_FALSE(game.Part("wreath").IsActive() || game.Part("bouquet").IsActive());
    EXPECT_TRUE(game.Part("Cans").IsActive());
}

}  // namespace
