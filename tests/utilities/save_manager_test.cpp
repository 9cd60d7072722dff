/*
 * Checks that the static fields of marked classes come back from preferences and from enciphered
 * files, and that bad or failed saves cost nothing else. Wedding holds every value form and Wallet
 * a counter whose loss is easy to see. SaveRun writes the manager's settings into the content. Its
 * restarts end one engine, which saves, and start another, which loads, on the same data folder.
 * The last tests call the serializer, the deserializer and the field copier directly, mostly on
 * the plain struct Guest.
 */
#include "utilities/save/save_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/crypto.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "tests/support/test_run.h"
#include "utilities/register_types.h"
#include "utilities/save/save_system_deserializer.h"
#include "utilities/save/save_system_serializer.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

using engine::RunStatic;
using engine::TypeOf;
using SaveSystemDeserializer::Deserialize;
using SaveSystemSerializer::Serialize;
namespace Preferences = engine::Preferences;

// The settings carry it as Hash. Its Md5 is the key for the openssl tool.
constexpr const char* kPassPhrase = "something borrowed";

// Cake is 5 rather than its position 1, so the tests can tell that the value is what gets stored.
ENGINE_ENUM(Course, Soup, Cake = 5);

// Has no mark, so it is stored only inside other values. An empty partner is left out of the text
// altogether.
struct Guest {
    static void Describe(engine::Fields<Guest>& fields) { ENGINE_FIELDS(fields, name, age, course, partner); }

    std::string name;
    int age = 30;
    Course course = Course::Soup;
    std::optional<std::string> partner;
};

/// A marked class with every value form.
struct Wedding {
    static void Describe(engine::Fields<Wedding>& fields) {
        // The mark's name is the preferences key and the stem of the file, Wedding.bin.
        fields.Mark(SaveDefinitionClassAttribute{"Wedding"});
        ENGINE_FIELDS(fields, date, course, paid, share, cost, steps, seat, altar, light, turn, color, floor, tent, vow,
                      tables, guests, witness, rain);
    }

    static void Plan() {
        date = engine::DateTime::FromParts({2000, 1, 1}, engine::DateTime::Kind::Local);
        course = Course::Cake;
        paid = true;
        share = 0.1f;
        cost = 1e100;
        // This is 2^53 + 1, which a double cannot hold: a detour through one would give ...992.
        steps = 9'007'199'254'740'993;
        seat = {1, 2};
        altar = {1, 2, 3};
        light = {1, 2, 3, 4};
        // The constructor takes w first, so this 1 is x, as the stored text shows.
        turn = engine::Quat(0, 1, 0, 0);
        color = engine::kRed;
        floor = {1, 2, 3, 4};
        tent = {{1, 2, 3}, {4, 5, 6}};
        // The quote, comma and brace in a row look like the trailing commas that the deserializer
        // forgives, but inside a string they must stay.
        vow = "\"I\tdo\",}\n\\";
        tables = {{1, "x"}, {2, "y"}};
        guests = {{"bride", {{"Zoë", 7}}}};
        // rain stays unset, and so has no entry in kPlanned.
        witness = Guest{.partner = "Bo"};
    }

    // The entries stand in the order of ENGINE_FIELDS, so a new field needs its text at the same
    // place. The date is 630822816000000000, the ticks of 100 ns from year 1 to 2000, minus 2^63:
    // the top bit marks local time. The vow's part is no raw literal because its tab and line
    // break are stored as themselves, with only quotes and backslashes escaped.
    static constexpr std::string_view kPlanned =
        R"({"date":"-8592549220854775808","course":5,"paid":true,"share":0.1,"cost":1E+100,"steps":9007199254740993,)"
        R"("seat":{"x":1,"y":2},"altar":{"x":1,"y":2,"z":3},"light":{"x":1,"y":2,"z":3,"w":4},)"
        R"("turn":{"x":1,"y":0,"z":0,"w":0},"color":{"r":1,"g":0,"b":0,"a":1},)"
        R"("floor":{"x":1,"y":2,"width":3,"height":4},)"
        R"("tent":{"center":{"x":1,"y":2,"z":3},"extents":{"x":4,"y":5,"z":6}},)"
        "\"vow\":\"\\\"I\tdo\\\",}\n\\\\\","
        R"("tables":{"1":"x","2":"y"},"guests":{"bride":[{"name":"Zoë","age":7,"course":0}]},)"
        R"("witness":{"name":"","age":30,"course":0,"partner":"Bo"}})";

    static inline RunStatic<engine::DateTime> date;
    static inline RunStatic<Course> course;
    static inline RunStatic<bool> paid;
    static inline RunStatic<float> share;
    static inline RunStatic<double> cost;
    static inline RunStatic<std::int64_t> steps;
    static inline RunStatic<engine::Vec2> seat;
    static inline RunStatic<engine::Vec3> altar;
    static inline RunStatic<engine::Vec4> light;
    static inline RunStatic<engine::Quat> turn;
    static inline RunStatic<engine::Color> color;
    static inline RunStatic<engine::Rect> floor;
    static inline RunStatic<engine::Bounds> tent;
    static inline RunStatic<std::string> vow;
    static inline RunStatic<std::map<int, std::string>> tables;
    static inline RunStatic<std::map<std::string, std::vector<Guest>>> guests;
    static inline RunStatic<std::optional<Guest>> witness;
    static inline RunStatic<std::optional<int>> rain;
};

struct Wallet {
    static void Describe(engine::Fields<Wallet>& fields) {
        fields.Mark(SaveDefinitionClassAttribute{"Wallet"});
        ENGINE_FIELDS(fields, coins);
        // Saved like coins, but this mark exempts it from the reset when the class is deleted.
        fields.Add("spent", &spent).Mark(SaveFieldAttribute{});
    }

    static inline RunStatic<int> coins{10};
    static inline RunStatic<int> spent;
};

struct SaveRun : TestRun {
    explicit SaveRun(std::string_view method) : TestRun({.registerTypes = Register, .files = Files(method)}) {}

    void RestartWith(std::string_view method, std::string_view moreSettings = "") {
        // The old engine still closes with the settings it was started with. Only the new one
        // reads these.
        options.files = Files(method, moreSettings);
        Restart();
    }

    static void Register(engine::Registry& registry) {
        RegisterTypes(registry);
        registry.Add<Wedding, Wallet>();
    }
    // moreSettings is pasted in right after the Hash, so it must begin with a comma.
    static std::map<std::string, std::string> Files(std::string_view method, std::string_view moreSettings = "") {
        return {
            {"resources/SaveManager.json", fmt::format(R"({{"SaveManager": {{"saveMethod": "{}", "Hash": "{}"{}}}}})",
                                                       method, kPassPhrase, moreSettings)}};
    }
};

std::string WeddingNow() {
    return SaveSystemSerializer::SerializeType(TypeOf<Wedding>());
}

TEST(SaveManager, EveryValueFormSurvivesRestartsAndSwitchesOfMethod) {
    SaveRun run("PlayerPrefs");
    Wedding::Plan();
    // Each turn saves with the method before it and loads with its own, which covers staying with
    // either method and switching both ways.
    for (const std::string_view method : {"PlayerPrefs", "File", "File", "PlayerPrefs"}) {
        SCOPED_TRACE(method);
        // A new count each turn, 11 to 14, gives away a stale copy that an earlier turn left in
        // the other store.
        const int coins = ++*Wallet::coins;
        run.RestartWith(method);
        EXPECT_EQ(WeddingNow(), Wedding::kPlanned);
        EXPECT_EQ(*Wallet::coins, coins);
        EXPECT_EQ(engine::NameOf(SaveManager::GetLastSaveMethodType()), method);
    }
    EXPECT_EQ(Preferences::GetString("Wedding"), Wedding::kPlanned);
}

TEST(SaveManager, AFileDeciphersWithTheStandardTool) {
    SaveRun run("File");
    Wedding::Plan();
    // Pausing saves, so the file is there while the engine still runs.
    run.engine->SetPaused(true);

    // tail counts from 1, so +3 skips two bytes. The length before this long text takes two, where
    // the short texts of the next test need one.
    constexpr int kFirstByteAfterLength = 3;
    // Two-key triple DES wants 16 bytes of key, just what Md5 yields. The flags -a -A read base64
    // on a single line.
    const std::string command =
        fmt::format("cd '{}' && tail -c +{} Wedding.bin | openssl enc -d -des-ede -a -A -K {} > plain",
                    run.DataFolder().string(), kFirstByteAfterLength, engine::ToHex(engine::Md5(kPassPhrase)));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadWholeFile(run.DataFolder() / "plain"), Wedding::kPlanned);
}

TEST(SaveManager, AnUnreadableFileIsSetAsideAndTheOthersLoad) {
    ExpectLoggedError("Wedding class could not be read");
    const auto file = [](std::string_view passPhrase, std::string_view json) {
        const std::string text = engine::PassPhraseCipher(passPhrase).Encrypt(json);
        // One byte holds the length only while the enciphered text stays under 128 characters.
        return static_cast<char>(text.size()) + text;
    };
    const std::string good = file(kPassPhrase, R"({"paid":true})");
    // In turn: an empty file, a text that is not base64, a file shorter than its length byte says,
    // another pass phrase, and a sound cipher around something that is not JSON.
    for (const std::string& damaged : {std::string(), std::string("\x04!!!!"), good.substr(0, 9),
                                       file("other", R"({"paid":true})"), file(kPassPhrase, "paid")}) {
        SaveRun run("File");
        Wallet::coins = 99;
        // Quitting saves, so the damage must be written afterwards or it would be overwritten. The
        // same save stores the 99 that has to load beside it.
        run.Quit();
        WriteWholeFile(run.DataFolder() / "Wedding.bin", damaged);

        run.Restart();
        EXPECT_EQ(*Wallet::coins, 99);
        // The copy must also outlast the save at this second quit.
        run.Quit();

        ASSERT_TRUE(std::filesystem::exists(run.DataFolder() / "Wedding.bin.damaged"));
        EXPECT_EQ(ReadWholeFile(run.DataFolder() / "Wedding.bin.damaged"), damaged);
    }
}

TEST(SaveManager, AnUnreadableTextIsSetAsideAndChangesNoField) {
    SaveRun run("PlayerPrefs");
    // The good value comes before the bad one, so a reader that assigned fields as it went would
    // leave paid true.
    const std::string damaged = R"({"paid":true,"witness":{"course":"Fish"}})";
    Preferences::SetString("Wedding", damaged);
    ExpectLoggedError(R"("Fish" is not a member of Course)");

    SaveManager::LoadAllClasses();
    run.Restart();

    EXPECT_FALSE(*Wedding::paid);
    EXPECT_EQ(Preferences::GetString("Wedding.damaged"), damaged);
}

TEST(SaveManager, AMoveToFilesThatFailsLosesNothing) {
    SaveRun run("PlayerPrefs");
    Wallet::coins = 99;
    // A folder with the name of the temporary file keeps the new file from being written.
    std::filesystem::create_directory(run.DataFolder() / "Wallet.bin.tmp");
    ExpectLoggedError("Wallet class could not be saved");

    run.RestartWith("File");
    // The second restart shows that the failed move did not drop the value from where it was.
    run.Restart();

    EXPECT_EQ(*Wallet::coins, 99);
}

TEST(SaveManager, SavesOnlyOnTheChosenOccasions) {
    SaveRun run("PlayerPrefs");
    // With Focus alone, losing the focus stores 1, while neither the pause nor the quit stores 2.
    run.RestartWith("PlayerPrefs", R"(, "autoSaveMode": ["Focus"])");
    Wallet::coins = 1;
    run.engine->SetFocused(false);
    Wallet::coins = 2;
    run.engine->SetPaused(true);
    run.Restart();

    EXPECT_EQ(*Wallet::coins, 1);
}

TEST(SaveManager, IsKeptForTheRunAcrossSceneLoadsAndSavesAtPauseAndQuit) {
    std::map<std::string, std::string> files = SaveRun::Files("PlayerPrefs");
    files["scenes/ab_test.json"] = R"({"children": {"First": {}}})";
    files["scenes/game.json"] = R"({"children": {"Second": {}}})";
    files["resources/BotNameDatabase.txt"] = "Bo";
    TestRun run({.registerTypes = SaveRun::Register, .files = files, .scene = 0, .gameContent = false});
    run.Step();
    Wallet::coins = 7;
    run.engine->SetPaused(true);
    EXPECT_EQ(Preferences::GetString("Wallet"), R"({"coins":7,"spent":0})");

    run.engine->SetPaused(false);
    engine::Scene::Load(1);
    run.Step();
    // Proves that the scene really changed, so the next save comes from a manager that outlived
    // the first scene.
    ASSERT_NE(engine::Scene::FindObject("Second"), nullptr);
    Wallet::coins = 8;
    run.engine->SetPaused(true);
    EXPECT_EQ(Preferences::GetString("Wallet"), R"({"coins":8,"spent":0})");

    Wallet::coins = 9;
    run.Restart();
    EXPECT_EQ(*Wallet::coins, 9);
    EXPECT_EQ(engine::Scene::FindAll<SaveManager>().size(), 1u);
}

TEST(SaveManager, DeletingResetsThePublicFields) {
    SaveRun run("PlayerPrefs");
    const engine::Tracked listener;
    int deleted = 0;
    SaveManager::OnSaveClassDeleted->Subscribe(&listener, [&](const auto&) { ++deleted; });
    Wallet::spent = 3;
    SaveManager::SaveAllClasses();

    SaveManager::DeleteAllSaveClasses();
    // One call for each marked class, Wedding and Wallet.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Preferences::GetString("Wallet", "missing"), "");
    // The reset gives 0, not the 10 that coins starts with. Once defaults are cached, it goes back
    // to the cached 5 instead.
    EXPECT_EQ(*Wallet::coins, 0);
    EXPECT_EQ(*Wallet::spent, 3);

    Wallet::coins = 5;
    SaveManager::CacheSaveClassDefaults();
    Wallet::coins = 6;
    SaveManager::ResetSaveClass(TypeOf<Wallet>());
    EXPECT_EQ(*Wallet::coins, 5);
}

TEST(SaveManager, WithoutMarkedClassesItStoresNothing) {
    // Wallet is not registered here, so the manager finds no marked class and refuses it.
    TestRun run({.registerTypes = RegisterTypes});
    ExpectLoggedError("Destroying second instance that is attached to : Twin");
    ExpectLoggedError("Wallet class is can not be saved this type.");
    run.Build(R"({"name": "Twin", "SaveManager": {}})");
    EXPECT_FALSE(SaveManager::SaveClass(TypeOf<Wallet>()));
    run.Quit();

    // Counted after Quit, so that whatever closing logs or writes is included.
    EXPECT_EQ(CountLogged("Could not find any class with SaveDefinitionClass attribute."), 2);
    EXPECT_TRUE(std::filesystem::is_empty(run.DataFolder()));
}

TEST(SaveSystemDeserializer, TakesWhatEarlierVersionsStored) {
    // Trailing commas, unknown entries and enum names in any case are accepted, and numbers and
    // strings turn into each other. A value that cannot fit leaves the default: 3000000000 is
    // beyond a 32-bit int, so age stays 30.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"age":1, })", R"({"name":"","age":1,"course":0})"},
        {R"({"course":"cAKE","unknown":{"a":1,},})", R"({"name":"","age":30,"course":5})"},
        {R"({"name":12,"age":"8","partner":null})", R"({"name":"12","age":8,"course":0})"},
        {R"({"age":3000000000,"partner":[]})", R"({"name":"","age":30,"course":0})"},
    };
    for (const auto& [stored, read] : cases) EXPECT_EQ(Serialize(Deserialize<Guest>(stored)), read);

    // Channels that are not stored become 0, alpha too.
    EXPECT_EQ(Deserialize<engine::Color>(R"({"g":1})"), (engine::Color{0, 1, 0, 0}));
    EXPECT_EQ(Deserialize<float>(Serialize(-INFINITY)), -INFINITY);
    // The byte FF never occurs in UTF-8, so it is stored as the replacement character.
    EXPECT_EQ(Deserialize<std::string>(Serialize(std::string("a\xFF"))), "a\uFFFD");
    EXPECT_THROW(Deserialize<Guest>(R"({"age":)"), std::invalid_argument);
}

TEST(SaveSystemDeserializer, AListKeepsNothingOfTheElementsItReplaces) {
    std::vector<Guest> guests{{.name = "Ann", .partner = "Bo"}};
    // Reading into the old element would leave Ann's partner with Cy.
    SaveSystemDeserializer::DeserializeObject(R"([{"name":"Cy"}])", engine::ValueTypeOf<std::vector<Guest>>(), &guests);
    EXPECT_EQ(Serialize(guests), R"([{"name":"Cy","age":30,"course":0}])");
}

TEST(SaveSystemDeserializer, APrimitiveNeedsANodeThatFitsIt) {
    using namespace SaveSystemDeserializer;
    // Text may stand for a number in range, but 256 is too big for a byte, 2.5 is not whole, and
    // neither text for a bool nor a list for a vector is taken. A misfit gives an empty result.
    EXPECT_EQ(DeserializeToByte(Node("255")), 255);
    EXPECT_FALSE(DeserializeToByte(Node(256)));
    EXPECT_FALSE(DeserializeToInt(Node(2.5)));
    EXPECT_FALSE(DeserializeToBool(Node("true")));
    EXPECT_FALSE(DeserializeVector2(Node::array()));
}

struct Waiter {
    static void Describe(engine::Fields<Waiter>& fields) { ENGINE_FIELDS(fields, name, age); }

    std::string name;
    // Guest has an int of this name, so the copy passes it over and 1 remains, not 30.
    float age = 1;
};

TEST(SaveManager, CopiesTheFieldsThatAgreeInNameAndType) {
    const Guest guest{.name = "Ann"};
    Waiter waiter;
    SaveManager::CopyObject(TypeOf<Guest>(), &guest, TypeOf<Waiter>(), &waiter);
    EXPECT_EQ(Serialize(waiter), R"({"name":"Ann","age":1})");
}

}  // namespace
}  // namespace Vornic::Utility::GenericUtilities
