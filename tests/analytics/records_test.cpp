/*
 * Checks analytics records from a single value up to the event on disk. Some tests send through a
 * running client and read the event back from its cache; others call the records, converters and
 * event builder directly. In both, a record states its keys, the builder lifts the event's name
 * and version out of them and merges the user data into the event's own, and a value that breaks a
 * rule stops that one event. The last tests cover name forms, device facts and the counting of
 * sessions and launches.
 */
#include <fmt/format.h>

#include "analytics/core/extensions.h"
#include "analytics/events/event_builder.h"
#include "analytics/events/unions.h"
#include "analytics/utilities/device_utils.h"
#include "analytics/utilities/text_conversion_extensions.h"
#include "engine/storage/preferences.h"
#include "tests/analytics/client_run.h"

using namespace Vornic::Quenfel::Events;
using namespace Vornic::Quenfel::Events::Data;
using std::nullopt;
using testing::ElementsAre;
using Vornic::Quenfel::Json;
using Client = Vornic::Quenfel::Core::Quenfel;

namespace {

// Gives the text of the exception that the work throws, or an empty string if it throws none. An
// empty text in a table of cases therefore means that the work has to succeed.
std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// Varies the address alone and keeps the other values valid, so that a failure can come from
// nothing but the address.
SessionData SessionFrom(const std::string& clientIp) {
    return {clientIp, {}, false, "", "DEU", "Android API 33", true, false, true, ATTStatus::Denied, nullopt, nullopt};
}

}  // namespace

TEST(AnalyticsRecords, EachSenderWritesItsRecordWithTheUserDataItTakes) {
    ClientRun run;
    const std::vector<IAPItemData> items{{2, 9, "gem"}};
    const Identifications ids(AttributionInfo{AppTrackingPlatform::Adjust, "a", "net"}, "", nullopt,
                              MediationInfo{AdMediationPlatform::ApplovinMax, "m"}, "f", nullopt);
    struct Case {
        std::function<void()> send;
        const char* name;
        bool isLite;
        // The event's own data, without the two keys that the user data adds; the loop below puts
        // those in.
        const char* data;
    };
    // The arguments differ from each other so that a mix-up shows: in the game event, 5 is the
    // total of missions and 4 the claimed ones, though the JSON has them the other way round. An
    // optional given as nullopt leaves its key out, while an empty string is written, as with
    // "facebook_id".
    const Case cases[] = {
        {[] { Client::SendLevelEvent(0, 1, ProgressType::Start); }, "level", true,
         R"({"old_level":0,"new_level":1,"progress_type":"start"})"},
        {[] { Client::SendAdImpressionEvent("a", AdType::Rewarded, 0.5, "usd", "n", "p", "s"); }, "ad_impression", true,
         R"({"ad_name":"a","ad_type":"rewarded","placement_id":"p","cpm":0.5,"cpm_currency":"usd","network":"n","screen_name":"s"})"},
        {[] { Client::SendClickEvent("s", "b"); }, "click", true, R"({"screen_name":"s","button_name":"b"})"},
        {[] { Client::SendConsentEvent(true, false, "reject", "gdpr", "s"); }, "consent", true,
         R"({"is_gdpr_country":true,"gdpr":false,"notifications_enabled":true,"att_status":"not_determined",
             "action":"reject","type":"gdpr","screen":"s"})"},
        {[] { Client::SendDiffEvent("i", "it", 3, "r", "ra", 8, DiffType::Source, nullopt, 2, "u", nullopt); }, "diff",
         false,
         R"({"diff_type":"source","item_id":"i","item_type":"it","item_amount":3,"reason":"r","reason_action":"ra",
             "reason_step":2,"reason_event_uuid":"u","last_value":8})"},
        {[] { Client::SendGameEventEvent(1, "e", 2, "j", 3, "s", "m", 5, 4); }, "event", false,
         R"({"event_id":1,"event_type":"e","join_type":"j","mission_id":3,"mission_type":"m","claimed_missions":4,
             "total_missions":5,"mission_status":"s","join_count":2})"},
        {[] { Client::SendEventJoinEvent(1, "j", "e"); }, "event_join", true,
         R"({"event_id":1,"event_type":"e","join_type":"j"})"},
        {[&] { Client::SendSessionEvent(ids, false, "", true, false, "", "ann", ""); }, "session", false,
         R"({"client_ip":"0.0.0.0","identifications":{"attribution_id":[{"name":"adjust","id":"a","network_name":"net",
             "campaign_name":"","ad_set_name":"","ad_name":"","is_organic":false}],"facebook_id":"",
             "firebase_installation_uuid":"f","mediation_id":[{"name":"applovinmax","id":"m"}]},
             "is_notification_login":false,"notification_id":"","country":"us","os_version":"Android API 33",
             "notifications_enabled":true,"is_gdpr_country":true,"gdpr":false,"att_status":"not_determined",
             "username":"ann","install_source":""})"},
        {[] { Client::SendSignUpEvent(true, "t"); }, "sign_up", true,
         R"({"client_ip":"0.0.0.0","is_referred":true,"reference_token":"t"})"},
        {[] { Client::SendSocialEvent("t", "a", "r", nullopt); }, "social", false,
         R"({"type":"t","action":"a","reason":"r"})"},
        {[] { Client::SendTutorialEvent(1, "s", "t"); }, "tutorial", false,
         R"({"step":1,"step_name":"s","tutorial_name":"t"})"},
        {[] { Client::SendUpgradeEvent("p", 1, 2, UpgradeType::DetectedFromData); }, "upgrade", false,
         R"({"progression_type":"p","progression_id":1,"progression_level":2,"upgrade_type":"detected_from_data"})"},
        {[] {
             Client::SendAdErrorEvent("ad_error", {"e", 1, AdType::Banner, "a", nullopt, "p"});
         },
         "log", true,
         R"({"log_type":"ad_error","message":{"ad_error_name":"e","ad_error_code":1,"ad_type":"banner","ad_name":"a","placement_id":"p"}})"},
        {[] {
             Client::SendErrorEvent("l", {"t", 4, "s", nullopt, "d"});
         },
         "log", true,
         R"({"log_type":"l","message":{"error_type":"t","error_code":4,"error_detail":"d","screen_name":"s"}})"},
        {[] { Client::SendIAPEvent("n", "i", "t", 1.5, "r", "eur", nullopt, true, nullopt); }, "iap", false,
         R"({"product_name":"n","product_id":"i","product_type":"t","price":1.5,"local_currency":"eur","receipt_info":"r","duplicate_receipt":true})"},
        {[&] { Client::SendBundleJoinEvent("i", "t", "n", "s", items); }, "bundle_join", false,
         R"({"bundle_id":"i","bundle_type":"t","bundle_name":"n","screen_name":"s","items":[{"item_amount":2,"item_id":9,"item_type":"gem"}]})"},
    };
    for (const auto& [send, name, isLite, data] : cases) {
        send();

        // The newest event is the last one, since the cache is read oldest first and earlier cases
        // have left their events there.
        const Json event = run.Cached().back();
        Json expected = Json::parse(data);
        // Both kinds of user data put these two keys after the event's own. The 7 is the level
        // that ClientRun sets.
        expected["network_reachability"] = "wifi";
        expected["level"] = {{"property_name", "level"}, {"property_amount", 7}};
        EXPECT_EQ(event["event_name"], name);
        EXPECT_EQ(event["user_data_app_name"], isLite ? "hyper_casual_lite" : "hyper_casual") << name;
        // Compares text because Json's own comparison takes 1 and 1.0 as equal, and the number's
        // form matters here.
        EXPECT_EQ(event["event_data"].dump(), expected.dump());
    }
}

TEST(AnalyticsRecords, TheDevicesNewAnswersReachOnlyTheEventsAfterTheOneThatAsked) {
    ClientRun run;
    run.host.device.Edit().advertisingId = "3f2c8a4e-1b7d-4c9a-8e5f-0a6b2d9c7e11";
    run.host.device.Edit().notificationsEnabled = false;

    // Goes out with the answers known so far and sets off the question to the device. The step
    // below lets the new answers arrive, so the second event is the first to carry them.
    Client::SendConsentEvent(true, false, "reject", "gdpr", "s");
    run.Step();
    Client::SendConsentEvent(true, false, "reject", "gdpr", "s");

    const std::vector<Json> events = run.Cached();
    // Guards the index below, which would wrap around with fewer than two events. Counting from
    // the end leaves room for events that the client sent earlier.
    ASSERT_GE(events.size(), 2U);
    const Json& asked = events[events.size() - 2];
    const Json& after = events.back();
    EXPECT_EQ(asked["event_data"]["notifications_enabled"], true);
    EXPECT_NE(asked["idfa_gps_adid"], "3f2c8a4e-1b7d-4c9a-8e5f-0a6b2d9c7e11");
    EXPECT_EQ(after["event_data"]["notifications_enabled"], false);
    EXPECT_EQ(after["idfa_gps_adid"], "3f2c8a4e-1b7d-4c9a-8e5f-0a6b2d9c7e11");
}

TEST(AnalyticsRecords, AValueThatBreaksItsRuleFailsWithItsFixedText) {
    // Takes a copy of the record and puts off ToJson until FailureOf runs it. The constructor runs
    // while the table is being built, outside any try block, so the rules have to be checked on
    // writing.
    const auto write = [](auto record) { return [record] { record.ToJson(); }; };
    const auto readTest = [](const char* json) { return [json] { ABTestData::FromJson(json); }; };
    // Some of these sit right at a limit. An empty string is not the same as nullopt and fails
    // where text is optional. A currency has three characters, not bytes: "euro" fails, while
    // three euro signs pass with nine bytes. Text must be valid UTF-8: 0xC3 needs a continuation
    // byte after it, which "(" is not, and ED A0 80 encodes a surrogate. Of the addresses, "::1"
    // passes as IPv6 and "0.0.0" lacks a group. Names of enum values are read case-sensitively, so
    // "Start" is not "start".
    const std::pair<std::function<void()>, const char*> cases[] = {
        {write(LevelData(-1, 1, ProgressType::Start, nullopt)), "Cannot marshal type long"},
        {write(LevelData(0, 1, ProgressType{4}, nullopt)), "Cannot marshal type ProgressType"},
        {write(LevelData(0, 1, ProgressType::Skip, "")), "Cannot marshal type string"},
        {write(AdImpressionData("a", {}, -0.1, "usd", "n", "", "")), "Cannot marshal type double"},
        {write(AdImpressionData("a", {}, 0, "euro", "n", "", "")), "Cannot marshal type string"},
        {write(AdImpressionData("a", {}, 0, "€€€", "n", "", "")), ""},
        {write(TutorialData(1, "\xC3(", "t")), "Cannot marshal type string"},
        {write(TutorialData(1, "\xED\xA0\x80", "t")), "Cannot marshal type string"},
        {write(SessionFrom("::1")), ""},
        {write(SessionFrom("0.0.0")), "Cannot marshal type ipv4 or ipv6"},
        {write(UserData()), "Cannot marshal type null"},
        {readTest(R"({"is_for_new_user":true,"test_id":-1,"test_name":"","test_variant":""})"),
         "Cannot unmarshal type long"},
        {readTest(R"({"is_for_new_user":true,"test_id":1,"test_name":""})"),
         "Required property 'test_variant' not found in JSON"},
        {[] { FromJson<LevelData>(R"({"old_level":0,"new_level":1,"progress_type":"Start"})"); },
         "Cannot unmarshal type ProgressType"},
    };
    for (const auto& [work, failure] : cases) EXPECT_EQ(FailureOf(work), failure);
}

TEST(AnalyticsRecords, AUnionTakesARecordOrAnyPlainValueAndGivesItBack) {
    for (const std::string& text :
         {SessionFrom("::1").ToJson(), {"null"}, {"[1,\"a\"]"}, {"true"}, {"2"}, {"2.5"}, {"\"x\""}}) {
        const SessionDataUnion value = SessionConverter.ReadJson(Json::parse(text));
        EXPECT_EQ(value.IsNull(), text == "null");
        // The text must come back unchanged, so 2 has to stay an integer and 2.5 a fraction
        // instead of both ending up as one number type.
        EXPECT_EQ(SessionConverter.WriteJson(value).dump(), text);
    }
    // A binary value has no counterpart in JSON text, so it matches none of the union's kinds.
    EXPECT_EQ(FailureOf([] { IAPDataUnionConverter.ReadJson(Json::binary({})); }),
              "Cannot unmarshal type IapDataUnion");
}

TEST(EventBuilder, LiftsTheNamesToTheContainerAndGivesNothingOnceReset) {
    const ClickData click("menu", "start");
    // A container without keys of its own, so the result shows nothing but what the builder lifts
    // out of the event.
    struct Empty : IAnalyticData {
        void Describe(Keys&) override {}
    } container;
    EventBuilder builder;
    // The data is added before the container here and after it in the next test; the builder takes
    // either order.
    builder.AddEventData(click).SetContainerData(&container);
    EXPECT_EQ(builder.ToString(), R"({"event_name":"click","event_schema_version":1,)"
                                  R"("event_data":{"screen_name":"menu","button_name":"start"}})");
    builder.Reset();
    EXPECT_EQ(builder.ToString(), "");
}

TEST(EventBuilder, WritesStraightToTheBytesThatItsTreeGives) {
    const TestRun run({.gameContent = false});
    // The quote and the backslash in the app name have to be escaped, which the direct writer must
    // do just as the tree does.
    GlobalValues values{.UserId = "8f14e45f-ceea-4e7a-9f1b-2c3d4e5f6a7b",
                        .SessionId = 12,
                        .EventUUID = "0b7c2d3e-4f50-4a61-8b72-93a4b5c6d7e8",
                        .AppName = "Pel\"lory\\",
                        .AppId = "com.example.pellory",
                        .OsName = "Android",
                        .DeviceLanguage = "EN",
                        .IdfaGpsAdid = "00000000-0000-0000-0000-000000000000",
                        .AppVersion = 41,
                        .ServerRegion = "eu-west-1",
                        .SessionTime = 95,
                        .AbTestObj = std::make_shared<ABTestMap>()};
    values.AbTestObj->AddOrUpdate({true, 3, "bonus\tlevel", "B"});
    // Holds two-byte characters and one beyond the 16-bit range, next to an empty variant.
    values.AbTestObj->AddOrUpdate({false, 9, "\u00e9t\u00e9 \U0001F600", ""});
    const GlobalData global(values);
    HyperCasualLiteUserData lite(7);
    HyperCasualUserData full(-3);
    // Leaves the full user data without this optional value, so the loop covers user data both
    // with the key and without it.
    full.NetworkReachability.reset();
    /// Has a key of the user data's own, which the tree merges in place.
    struct Clashing : LevelData {
        Clashing() : LevelData(1, 2, ProgressType::Start, std::nullopt) {}
        void DescribeValues(Keys& keys) override {
            // Comes ahead of the level data's own keys, so the user data's "level" meets a key at
            // the front of the object, where the direct writer cannot simply add it at the end.
            keys.Always("level", level);
            LevelData::DescribeValues(keys);
        }
        UserProperties level{"stage", 4};
    };
    const Identifications ids(AttributionInfo{AppTrackingPlatform::Appsflyer, "a\x01", "net"}, "\x7f", nullopt,
                              MediationInfo{AdMediationPlatform::IronSource, "m"}, "f", "\x1f");

    // Each record goes for a spot where directly written text could part from the tree: escapes
    // and control characters, fractions such as 0.1 and 1/3, the exponent of 1e21, 3.0 as against
    // 3, left-out optionals, a nested message, and lists with two items and with none.
    const std::vector<std::shared_ptr<IAnalyticData>> records{
        std::make_shared<LevelData>(6, 7, ProgressType::Finish, "a \"b\" \\ \b\f\n\r\t / \x7f \u00e9"),
        std::make_shared<AdImpressionData>("a", AdType::Rewarded, 0.1, "usd", "n", "p", "s"),
        std::make_shared<AdImpressionData>("a", AdType::Banner, 1e21, "usd", "n", "", ""),
        std::make_shared<IAPData>("n", "i", "t", 3.0, "r", "eur", 1.0 / 3, true, nullopt),
        std::make_shared<SessionData>("::1", ids, true, "", "DE", "Android 14", false, true, false,
                                      ATTStatus::Authorized, "ann", nullopt),
        std::make_shared<LogData>(
            "ad_error", std::make_shared<AdErrorMessageData>("e", -1, AdType::Interstitial, "a", nullopt, "p")),
        std::make_shared<BundleJoinData>("i", "t", "n", "s", std::vector<IAPItemData>{{2, 9, "gem"}, {1, 3, "c"}}),
        std::make_shared<BundleJoinData>("i", "t", "n", "s", std::vector<IAPItemData>{}),
        std::make_shared<Clashing>(),
    };
    for (const auto& record : records) {
        // Nine records with three choices of user data make 27 events. The null pointer stands for
        // an event without user data.
        for (const UserData* user : std::initializer_list<const UserData*>{&lite, &full, nullptr}) {
            EventBuilder builder;
            builder.SetContainerData(&global);
            builder.AddEventData(*record);
            if (user) builder.AddEventData(*user);
            const std::string tree = builder.ToString();
            SCOPED_TRACE(tree);
            // Text already there has to survive, as AppendTo adds to the string and does not
            // replace it.
            std::string text = "kept";

            ASSERT_TRUE(builder.AppendTo(text));

            EXPECT_EQ(text, "kept" + tree);
        }
    }
    std::string text;
    // With nothing added there is no event: the call says so by its result and leaves the text
    // alone.
    EXPECT_FALSE(EventBuilder().AppendTo(text));
    EXPECT_EQ(text, "");
}

TEST(AnalyticsRecords, ABrokenRuleOrMissingUserDataDropsThatEventAlone) {
    ClientRun run;
    ExpectLoggedError("Cannot marshal type string | GenerateEvent");
    ExpectLoggedError("needs user data");
    ExpectLoggedError("Coundn't save event because generated event is null | SendEvent");

    // The byte 0xFF occurs nowhere in valid UTF-8, so writing the button name fails and no event
    // comes of it. The next click is sent as usual, which shows that the failure leaves nothing
    // behind in the client.
    Client::SendClickEvent("menu", "\xFF");
    Client::SendClickEvent("menu", "start");
    // A click takes the lite data; with both kinds gone, the last click has none to use and is
    // dropped.
    Client::SetUserData(nullptr, nullptr);
    Client::SendClickEvent("menu", "late");

    EXPECT_EQ(run.Cached().size(), 1u);
}

TEST(AnalyticsRecords, AStoredUserIdOfAnotherFormIsReplacedOnceAndSilencesNoEvent) {
    const std::string guid = "0b3a4f1e-2c7d-4e8a-9f01-23456789abcd";
    struct Case {
        std::string preferences;
        // The id that must stay in use, or nullopt if the stored one has to be replaced.
        std::optional<std::string> kept;
    };
    // The third id has the right shape but a 1 where a version 4 GUID has its 4, so it is
    // replaced. The fourth is in upper case and is kept letter for letter. The last one is found
    // under the other key, which counts as well when its value is a GUID.
    for (const auto& [preferences, kept] :
         {Case{R"({"MarketingSDK_UserID": "player-1"})", nullopt},
          {R"({"QUENFEL_USERID": "old"})", nullopt},
          {R"({"MarketingSDK_UserID": "0b3a4f1e-2c7d-1e8a-9f01-23456789abcd"})", nullopt},
          {R"({"MarketingSDK_UserID": "0B3A4F1E-2C7D-4E8A-9F01-23456789ABCD"})",
           "0B3A4F1E-2C7D-4E8A-9F01-23456789ABCD"},
          {fmt::format(R"({{"QUENFEL_USERID": "{}"}})", guid), guid}}) {
        SCOPED_TRACE(preferences);
        const int warnings = CountLogged("is no GUID");
        ClientRun run(R"({"MarketingSettings": {"isActiveQuenfel": true}})", preferences);
        Client::SendClickEvent("menu", "start");
        const std::string id = Client::UserId();
        if (kept) {
            EXPECT_EQ(id, *kept);
        }
        // The second launch must find the id that the first one used, and with it no cause for a
        // further warning.
        run.Relaunch();
        Client::SendClickEvent("menu", "again");

        const std::vector<Json> cached = run.Cached();
        ASSERT_EQ(cached.size(), 2u);
        EXPECT_EQ(cached[0]["user_id"], id);
        EXPECT_EQ(cached[1]["user_id"], id);
        // Counted from the number before this case, since the log carries on from case to case.
        // Two launches add one warning for a replaced id and none for a kept one.
        EXPECT_EQ(CountLogged("is no GUID"), warnings + (kept ? 0 : 1));
    }
}

TEST(AnalyticsRecords, TheGlobalKeysFollowTheDeviceAndTheTests) {
    ClientRun run(R"({"MarketingSettings": {"isActiveQuenfel": true},
                      "DeviceSettings": {"installerPackage": "com.huawei.appmarket", "locale": "FIL_PH"}})");
    // Three calls but two test ids: the second entry for id 5 replaces the first in its place, so
    // "ab_test_1" ends up with variant "z" and the map holds two entries.
    for (const ABTestData& test : {ABTestData(true, 5, "a", "x"), {false, 6, "b", "y"}, {false, 5, "a", "z"}})
        Client::AddOrUpdateABTestData(test);
    run.host.device.Edit().reachability = engine::Reachability::carrier;

    Client::SendClickEvent("menu", "start");

    const Json event = run.Cached().at(0);
    EXPECT_EQ(event["market_name"], "huawei_app_gallery");
    // The stored name keeps its capitals; the event carries the same name in snake case.
    EXPECT_EQ(engine::Preferences::GetString("QUENFEL_STORENAME"), "HuaweiAppGallery");
    // From the locale FIL_PH only the first two letters are taken, in lower case.
    EXPECT_EQ(event["device_language"], "fi");
    EXPECT_EQ(event["event_data"]["network_reachability"], "carrier");
    EXPECT_EQ(event["ab_test_obj"].size(), 2u);
    EXPECT_EQ(event["ab_test_obj"]["ab_test_1"].dump(),
              R"({"is_for_new_user":false,"test_id":5,"test_name":"a","test_variant":"z"})");
    // Reads the whole event back as a record and checks that the map of tests survives the round
    // trip.
    EXPECT_EQ(FromJson<GlobalLiteData>(event.dump()).AbTestObj->ToJsonObject(), event["ab_test_obj"]);
}

TEST(AnalyticsFacts, NamesAndCodesTakeTheirWireForms) {
    using namespace Vornic::Quenfel::Utilities;
    using Vornic::Quenfel::Core::Extensions::ToSnakeCase;
    // Each capital gets an underscore before it, even after an existing one, so "Panel_Retry"
    // gives two in a row. The underscore is left out at the start, where "ABCError" begins with a
    // plain "a", and a run of spaces becomes a single one.
    const std::pair<const char*, const char*> names[] = {{"level_finish", "level_finish"},
                                                         {"FinishFailPanel_Retry", "finish_fail_panel__retry"},
                                                         {"ad not ready", "ad_not_ready"},
                                                         {"ABCError", "a_b_c_error"},
                                                         {"_abc", "abc"},
                                                         {"a  b", "a_b"}};
    for (const auto& [name, snake] : names) EXPECT_EQ(ToSnakeCase(name), snake);
    EXPECT_EQ(ToSnakeCase(""), nullopt);
    // Takes the first two characters in lower case, or "zz" if there are fewer. Characters count,
    // not bytes: "é" has two bytes and still gives "zz", while "Nöd" gives "nö".
    for (const auto& [given, code] : {std::pair{"EN", "en"}, {"e", "zz"}, {"é", "zz"}, {"Nöd", "nö"}})
        EXPECT_EQ(TwoLetterCode(given), code);
    EXPECT_THAT(TextConversionExtensions::StringToBytes("é"), ElementsAre(0xC3, 0xA9));
    EXPECT_EQ(TextConversionExtensions::ConvertByteToString({{0xC3, 0xA9}}), "é");
    for (const auto& [language, code] : {std::pair{10, "EN"}, {39, "VI"}, {40, "CN"}, {43, "EN"}})
        EXPECT_EQ(LanguageHelper::Get2LetterISOCode(language), code);

    // Started here because the checks below ask the running device; those above need no run.
    const TestRun run;
    EXPECT_EQ(DeviceUtils::GetResolution(), "960x540");
    EXPECT_EQ(DeviceUtils::GetConnectivity(), "Wifi");
    EXPECT_EQ(DeviceUtils::StoreName(), "Unknown");
}

TEST(AnalyticsSessions, OnlyAPauseBeyondTheTimeoutStartsANewOneAndTimeNeverGoesBelowZero) {
    ClientRun run(R"({"MarketingSettings": {"isActiveQuenfel": true}})", R"({"QUENFEL_LAUNCHCOUNT": 4})");
    // Moves the clock while the engine is paused, so the seconds count as time away. The 2.5
    // seconds after it are play time, and the result is the session's number and its whole
    // seconds.
    const auto pauseAndSend = [&run](double seconds) {
        run.engine->SetPaused(true);
        run.host.SetUtcNow(engine::DateTime::UtcNow() + engine::SpanFromSeconds(seconds));
        run.engine->SetPaused(false);
        run.Wait(2.5);
        Client::SendClickEvent("menu", "start");
        const Json event = run.Cached().back();
        return std::vector<int>{event["session_id"], event["session_time"]};
    };

    // The stored launch count is 4, so this launch and its first session are number 5. A pause of
    // exactly 60 seconds keeps the session and is not added to its time: 2.5 seconds of play give
    // 2.
    EXPECT_THAT(pauseAndSend(60), ElementsAre(5, 2));
    // One second more starts session 6, whose time begins again; without the restart it would
    // include the play before the pause.
    EXPECT_THAT(pauseAndSend(61), ElementsAre(6, 2));
    run.host.SetUtcNow(engine::DateTime::UtcNow() - std::chrono::hours(1));
    // With the clock an hour back the elapsed time would be negative; it is held at 0 and the
    // session goes on.
    EXPECT_THAT(pauseAndSend(0), ElementsAre(6, 0));
    run.Relaunch();
    EXPECT_THAT(pauseAndSend(0), ElementsAre(7, 2));
    // Launches and sessions are counted apart: 4 stored and two launches make 6, while the long
    // pause has brought the sessions to 7.
    EXPECT_EQ(engine::Preferences::GetInt("QUENFEL_LAUNCHCOUNT"), 6);
}

TEST(AnalyticsSessions, ASecondClientCountsALaunchAndDestroysItself) {
    ClientRun run;
    ExpectLoggedError("Can only have one Quenfel SDK component at a time!");
    const engine::Ref<engine::Object> second = run.Build(R"({"Quenfel": {}})");
    // The reference turns false once its object is destroyed, which has happened by the time Build
    // returns.
    EXPECT_FALSE(second);
    // The first client has counted 1, and the second adds its own launch before it goes.
    EXPECT_EQ(engine::Preferences::GetInt("QUENFEL_LAUNCHCOUNT"), 2);
}
