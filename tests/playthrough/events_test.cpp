/*
 * Plays the game in a child process against a local stream backend and checks the events that
 * arrive there. Two runs share one data folder, so the second is a returning player's session. The
 * records are then sorted by event name with repeats dropped, and the checks read them in order of
 * arrival.
 */
#include <set>
#include <thread>

#include "tests/servers/stream_backend.h"
#include "tests/support/playtest_program.h"
#include "tests/support/test_run.h"

using Json = nlohmann::ordered_json;
using testing::IsSupersetOf;

namespace {

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

}  // namespace

TEST(Playthrough, TheGamesEventsReachTheStream) {
    StreamBackend backend;
    const TempFolder data, settings;
    WriteWholeFile(settings.Path() / "servers.json", backend.Settings());
    // The test's settings are a JSON text inside a JSON string, hence the escaped quotes. The name
    // "doors" is looked for again in the second session.
    WriteWholeFile(settings.Path() / "web.json", R"({
        "MarketingSettings": {"GDPRPlatformTypeName": "Vornic.MarketingSDK.Production.DataCollection.VornicGDPRPlatform"},
        "LocalServices": {"remoteValues": {"ABTestConfig1":
            "{\"is_for_new_user\":true,\"test_id\":3,\"test_name\":\"doors\",\"test_variant\":\"b\"}"}}})");
    const auto playAndDrain = [&](int levels) {
        ChildProcess game(
            PlaytestCommand({"--data", data.Path(), "--seed", "1", "--levels", std::to_string(levels), "--linger",
                             "600", "--settings", SourceFolder() / "examples/local-services.json", "--settings",
                             settings.Path() / "servers.json", "--settings", settings.Path() / "web.json"}));
        for (int level = 0; level < levels; ++level)
            ASSERT_THAT(game.ReadLine(), testing::Optional(testing::HasSubstr("won")));
        // Settled means that no cached event is left to send and that the sign-up is stored.
        // Without the stored sign-up the next run could sign up again, and the count of one below
        // would fail.
        const auto isSettled = [&] {
            const std::string stored = ReadWholeFile(data.Path() / "preferences.json");
            return std::filesystem::is_empty(data.Path() / "QuenfelCache/Events") &&
                   stored.find("Quenfel_IsSignedUpKey") != stored.npos;
        };
        // Waits up to 600 times 100 ms, a minute. Running out is no failure here; the checks on
        // the records show what did not arrive.
        for (int tries = 0; tries < 600 && !isSettled(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    playAndDrain(10);
    playAndDrain(1);

    std::map<std::string, std::vector<Json>> byName;
    std::set<std::string> seen;
    for (const auto& [id, event] : backend.Records()) {
        // A record that was delivered twice has the same id and counts once, so the exact counts
        // below hold.
        if (seen.insert(id).second) byName[event["event_name"]].push_back(event);
    }
    // Asking for a name that never came makes an empty list, and at(0) then throws instead of
    // reading past its end.
    const auto firstData = [&](const std::string& name) { return byName[name].at(0)["event_data"]; };

    EXPECT_EQ(byName["sign_up"].size(), 1u);
    EXPECT_EQ(firstData("sign_up")["client_ip"], "203.0.113.7");
    // Asserted, because the next lines index the second session.
    ASSERT_EQ(byName["session"].size(), 2u);
    EXPECT_EQ(byName["session"][1]["session_id"], 2);
    EXPECT_EQ(byName["session"][1]["event_data"]["country"], "de");
    EXPECT_EQ(byName["session"][1]["ab_test_obj"]["ab_test_1"]["test_name"], "doors");
    EXPECT_TRUE(std::ranges::any_of(byName["consent"], [](const Json& event) {
        return event["event_data"]["type"] == "gdpr" && event["event_data"]["action"] == "accept" &&
               event["event_data"]["is_gdpr_country"];
    }));

    // Ten levels and one more make 11, each with a start and a finish: 22.
    ASSERT_EQ(byName["level"].size(), 22u);
    // Compared as text, so the order of the members counts too, which ordered_json keeps as
    // received.
    EXPECT_EQ(firstData("level").dump(),
              R"({"old_level":0,"new_level":1,"progress_type":"start","progress_detail":"experience",)"
              R"("level_id":"GirlDress","level_time":0.0,"network_reachability":"wifi",)"
              R"("level":{"property_name":"level","property_amount":1}})");
    EXPECT_EQ(byName["level"][1]["event_data"]["progress_type"], "finish");
    EXPECT_GT(byName["level"][1]["event_data"]["level_time"], 10);
    EXPECT_THAT(KeysOf(firstData("ad_impression")),
                IsSupersetOf({"ad_name", "ad_type", "placement_id", "cpm", "cpm_currency", "network", "screen_name"}));

    // Searches by the log type of each event, since other kinds of log may come before this one.
    const auto house = std::ranges::find(byName["log"], "house_complete", [](const Json& event) {
        return event["event_data"]["log_type"].get<std::string>();
    });
    ASSERT_NE(house, byName["log"].end());
    EXPECT_EQ((*house)["event_data"]["message"]["house_id"], 0);
    EXPECT_GT((*house)["event_data"]["message"]["progress_index"], 1);
}
