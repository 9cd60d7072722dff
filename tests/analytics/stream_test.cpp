/*
 * Runs the analytics client against a scripted server and checks which events arrive there, how
 * often and in what order. The usual path is to start a ClientRun with the backend's settings,
 * send numbered clicks, step the run in real time until its cache is empty and then compare the
 * backend's records with the clicks. A meddler set on the backend replaces the answer to a
 * request, or returns nothing to let the request through as it is. The backend outlives the runs
 * of a test, so its records add up over runs and relaunches, and expectations have to allow for
 * the earlier ones.
 */
#include <fmt/format.h>
#include <future>
#include <random>
#include <stdexcept>
#include <thread>

#include "analytics/client/client.h"
#include "engine/core/random.h"
#include "tests/analytics/client_run.h"
#include "tests/servers/stream_backend.h"
#include "tests/support/child_process.h"

using nlohmann::json;
using testing::ElementsAre;
using Answer = StreamBackend::Answer;
using Client = Vornic::Quenfel::Core::Quenfel;
using namespace std::chrono_literals;

namespace {

class EventStream : public testing::Test {
protected:
    // Names go on counting through the whole test, so no two clicks share one: Click(2) after
    // Click(1) returns "2" and "3". That is what lets a test tell a repeated event from a new one.
    std::vector<std::string> Click(int count) {
        std::vector<std::string> buttons;
        while (count-- > 0) Client::SendClickEvent("menu", buttons.emplace_back(std::to_string(++clicks)));
        return buttons;
    }

    // Returns the records of the whole test, not just those since the last call. A cache that does
    // not empty in time fails the test but does not end it, so the caller's comparison still shows
    // what did arrive.
    std::vector<std::string> ArrivedOnceDrained(ClientRun& run) {
        EXPECT_TRUE(run.StepUntilInRealTime([&] { return run.CacheIsEmpty(); }, 120));
        std::vector<std::string> buttons;
        for (const auto& record : backend.Records()) buttons.push_back(record.event["event_data"]["button_name"]);
        return buttons;
    }

    void Configure(const char* key, json value) {
        json config = backend.Config();
        config[key] = std::move(value);
        backend.SetConfigAnswers({{200, config.dump()}});
    }

    // As a member of the fixture it is destroyed after the ClientRun that a test body holds as a
    // local, so the server is still there while a run shuts down.
    StreamBackend backend;
    int clicks = 0;
};

}  // namespace

// Logs at Debug, so that the search for secrets covers the lines of that level too. The check that
// such lines exist gives the later count of 0 its meaning.
TEST_F(EventStream, AnEventArrivesWithItsKeysAndItsIdAsPartitionKeyAndNoSecretIsLogged) {
    ClientRun run(backend.Settings("Debug"));
    ASSERT_TRUE(run.Connect());
    Click(1);
    ASSERT_THAT(ArrivedOnceDrained(run), ElementsAre("1"));

    const auto [partitionKey, event] = backend.Records().at(0);
    std::vector<std::string> keys;
    // ElementsAre compares the order as well, so the event must be held in a JSON type that keeps
    // its members as they were sent; a sorting one would put "app_id" ahead of "user_id".
    for (const auto& member : event.items()) keys.push_back(member.key());
    EXPECT_THAT(keys, ElementsAre("ab_test_obj", "user_id", "session_id", "event_uuid", "app_name", "app_id",
                                  "market_name", "event_ts", "global_schema_version", "is_admin", "os_name",
                                  "device_language", "idfa_gps_adid", "idfv", "app_version", "game_type",
                                  "server_region", "session_time", "user_data_app_name", "user_data_version",
                                  "event_name", "event_schema_version", "event_data"));
    EXPECT_EQ(event["event_uuid"], partitionKey);
    EXPECT_EQ(event["user_id"], Client::UserId());
    EXPECT_EQ(event["server_region"], "region-2");

    const std::string authorization = backend.StreamHeader("Authorization");
    EXPECT_THAT(
        authorization,
        testing::MatchesRegex("AWS4-HMAC-SHA256 Credential=made-up-key-id/[0-9]+/region-2/kinesis/aws4_request,.*"));
    EXPECT_EQ(backend.StreamHeader("X-Amz-Security-Token"), StreamBackend::kSessionToken);
    EXPECT_GT(CountLogged("[Quenfel-DEBUG]"), 0);
    // The text from the last '=' on is the signature, which ends the header. Neither count can be
    // negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(CountLogged("made-up") + CountLogged(authorization.substr(authorization.rfind('='))), 0);
}

// The meddler answers without forwarding, so the backend stores nothing until it is lifted. A
// client that took one of these answers for a success would drop its two clicks, and they would be
// absent from the final comparison.
TEST_F(EventStream, NothingIsLostToAnAnswerThatConfirmsNothing) {
    const std::string taken = R"({"ShardId": "s"})";
    // The last two answers contradict themselves: one reports a failure beside two good results,
    // the other reports none but has one result for two records. The 400 quotes the session token
    // back, as material for the log check at the end.
    const Answer answers[] = {
        {500, ""},
        {400,
         fmt::format(R"({{"__type": "InvalidSignatureException", "message": "{}"}})", StreamBackend::kSessionToken)},
        {200, "<html>"},
        {200, "{}"},
        {200, fmt::format(R"({{"FailedRecordCount": 1, "Records": [{0}, {0}]}})", taken)},
        {200, fmt::format(R"({{"FailedRecordCount": 0, "Records": [{0}]}})", taken)},
    };
    std::vector<std::string> sent;
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body);
        backend.SetMeddler([answer](const json&, const auto&) { return answer; });
        ClientRun run(backend.Settings("Warning"));
        for (const std::string& button : Click(2)) sent.push_back(button);
        // Counted before Connect, because the log may still hold failures of earlier rounds; the
        // wait below needs one more than this.
        const int failures = CountLogged("Failed Records Sent");
        ASSERT_TRUE(run.Connect());
        ASSERT_TRUE(run.StepUntilInRealTime([&] { return CountLogged("Failed Records Sent") > failures; }));

        // The same run goes on, so it has to send the refused clicks again by itself. `sent` grows
        // by two each round, as the backend's records do, and equality also rules out repeats and
        // a changed order.
        backend.SetMeddler(nullptr);
        EXPECT_EQ(ArrivedOnceDrained(run), sent);
    }
    EXPECT_EQ(CountLogged("made-up"), 0);
}

TEST_F(EventStream, AnAnswerLostAfterTheRecordsWereStoredBringsEachOfThatRequestTwiceAndNoOtherAgain) {
    enum Loss { HangUp, ServerError, NoJson, OneResultTooFew };
    for (const Loss loss : {HangUp, ServerError, NoJson, OneResultTooFew}) {
        SCOPED_TRACE(loss);
        // Only the first request of a round is tampered with: exchange returns false once and true
        // from then on. The flag is shared so that copies of the lambda agree on it.
        backend.SetMeddler([loss, lost = std::make_shared<std::atomic<bool>>()](
                               const json& request, const auto& forward) -> std::optional<Answer> {
            if (lost->exchange(true)) return std::nullopt;
            // Forwarding comes first, so the records are stored whatever the client is then told.
            // This is what makes a repeat unavoidable: the client cannot tell this loss from a
            // request that never got through.
            Answer stored = forward(request);
            EXPECT_EQ(stored.status, 200) << stored.body;
            json results = json::parse(stored.body);
            // Leaves two results for three records, which is used by OneResultTooFew alone.
            results["Records"].erase(0);
            switch (loss) {
                case HangUp: return Answer{StreamBackend::kHangUp};
                case ServerError: return Answer{500, R"({"__type": "InternalFailure"})"};
                case NoJson: return Answer{200, "<html>"};
                case OneResultTooFew: return Answer{200, results.dump()};
            }
            return std::nullopt;
        });
        // Marks where this round's records begin, since those of earlier rounds stay in the
        // backend.
        const std::size_t before = backend.Records().size();
        ClientRun run(backend.Settings("Warning"));
        // The three clicks are waiting before Connect and are expected to share the request whose
        // answer is lost. Draining before the next Click keeps the later two out of it.
        const std::vector<std::string> first = Click(3);
        ASSERT_TRUE(run.Connect());
        ArrivedOnceDrained(run);
        const std::vector<std::string> later = Click(2);
        const std::vector<std::string> arrived = ArrivedOnceDrained(run);

        // In the first round `times` must be 1, 2 and 3 twice each and 4 and 5 once each, so eight
        // records arrive and the next round starts at index 8. Comparing whole maps also rejects a
        // name that was not sent.
        std::map<std::string, int> times, expected;
        for (auto button = arrived.begin() + static_cast<std::ptrdiff_t>(before); button != arrived.end(); ++button)
            ++times[*button];
        for (const std::string& button : first) expected[button] = 2;
        for (const std::string& button : later) expected[button] = 1;
        EXPECT_EQ(times, expected);
    }
}

TEST_F(EventStream, WhatAStreamThatIsDownCouldNotTakeArrivesInTheNextRun) {
    json settings = json::parse(backend.Settings("Warning"));
    // Just the stream's address is changed, so the configuration can still be fetched and Connect
    // succeeds while each put fails.
    settings["AnalyticsClientSettings"]["streamEndpoint"] = "http://127.0.0.1:1/";
    ClientRun run(settings.dump());
    const std::vector<std::string> sent = Click(15);
    ASSERT_TRUE(run.Connect());
    ASSERT_TRUE(run.StepUntilInRealTime([&] { return CountLogged("Failed Records Sent") > 0; }));

    // Set before Relaunch, so that the next life starts with the address that works. The 15 clicks
    // must then come out of what the first life kept, in their old order.
    run.options.settings = backend.Settings();
    run.Relaunch();
    ASSERT_TRUE(run.Connect());
    EXPECT_EQ(ArrivedOnceDrained(run), sent);
}

TEST_F(EventStream, ThrottledRecordsAreSentAgainAloneWhileMoreEventsCome) {
    // Takes the request by value because it is edited before it is forwarded. Of records A, B and
    // C the backend stores A and C, and the client reads the results as good, throttled, good. The
    // error has to go back in at index 1, since a result belongs to the record at the same
    // position.
    backend.SetMeddler([](json request, const auto& forward) -> std::optional<Answer> {
        // A lone record passes untouched. It has no index 1 to erase, and this is how a throttled
        // record sent again by itself gets through.
        if (request["Records"].size() < 2) return std::nullopt;
        request["Records"].erase(1);
        json answer = json::parse(forward(request).body);
        answer["Records"].insert(answer["Records"].begin() + 1,
                                 json{{"ErrorCode", "ProvisionedThroughputExceededException"}});
        answer["FailedRecordCount"] = 1;
        return Answer{200, answer.dump()};
    });
    ClientRun run(backend.Settings());
    std::vector<std::string> sent = Click(3);
    ASSERT_TRUE(run.Connect());

    // Adds 297 clicks, at least a millisecond apart, without stepping the run. Retries may
    // overtake newer events, so the comparison below ignores order but still fails on a lost or
    // repeated click.
    while (sent.size() < 300) {
        sent.push_back(Click(1).front());
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_THAT(ArrivedOnceDrained(run), testing::UnorderedElementsAreArray(sent));
}

TEST_F(EventStream, QuitDoesNotWaitForADeadServerAndTheNextRunSendsWhatWasLeft) {
    std::promise<void> hasQuit;
    // Holds each request until hasQuit is set, so the server accepts it but gives no answer.
    backend.SetMeddler([released = hasQuit.get_future().share()](const json&, const auto&) {
        released.wait();
        return Answer{500};
    });
    ClientRun run(backend.Settings());
    Click(2);
    // EXPECT rather than ASSERT up to set_value: a return here would skip it and tear down the run
    // while its request is still held.
    EXPECT_TRUE(run.Connect());
    EXPECT_TRUE(run.StepUntilInRealTime([&] { return backend.RequestCount("PutRecords") > 0; }));

    const auto start = std::chrono::steady_clock::now();
    run.Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << "it sat out the request's time-out";
    // Releases the held request before the meddler is replaced. Its 500 confirms nothing, so both
    // clicks are still due in the next run.
    hasQuit.set_value();

    backend.SetMeddler(nullptr);
    run.Relaunch();
    ASSERT_TRUE(run.Connect());
    EXPECT_THAT(ArrivedOnceDrained(run), ElementsAre("1", "2"));
}

/// The victim of the test below: it sends events and names each, until it is killed.
TEST(EventStreamVictim, DISABLED_SendsForEver) {
    const std::filesystem::path shared = std::getenv("TMPDIR");
    // Links the parent's data folder in place of this run's own, so that each victim goes on with
    // the cache the last one left, and the parent can send the rest.
    ClientRun run(ReadWholeFile(shared / "settings.json"), "",
                  [&](TestRun& own) { create_directory_symlink(shared / "data", own.DataFolder()); });
    run.Connect();
    for (int n = 0;; ++n) {
        const std::string button = fmt::format("sent {} {}", getpid(), n);
        Client::SendClickEvent("menu", button);
        // Printed only after the send has returned and flushed at once, because output to a pipe
        // is otherwise held back. A line the parent reads therefore proves a finished send; a kill
        // between send and print leaves an event nobody named.
        fmt::print("{}\n", button);
        std::fflush(stdout);
        std::this_thread::sleep_for(500us);
    }
}

TEST_F(EventStream, EveryEventWhoseSendReturnedArrivesHoweverOftenTheProcessIsKilled) {
    ClientRun run(backend.Settings());
    // Lets go of the data folder before the victims use it, while the folder itself stays for
    // Relaunch.
    run.Quit();
    backend.SetMeddler([calls = std::make_shared<std::atomic<int>>()](const json&, const auto&) {
        return ++*calls % 2 == 0 ? std::optional(Answer{400}) : std::nullopt;  // so that kills fall into rewrites too
    });
    engine::RandomGenerator random(std::random_device{}());
    std::vector<std::string> sent;
    for (int life = 0; life < 8; ++life) {
        ChildProcess victim({"env", "TMPDIR=" + run.folder.Path().string(),
                             std::filesystem::read_symlink("/proc/self/exe"), "--gtest_also_run_disabled_tests",
                             "--gtest_filter=EventStreamVictim.*"});
        // Counts from what earlier lives sent, so each victim gets at least one event out before
        // it is killed.
        const std::size_t killAt = sent.size() + static_cast<std::size_t>(random.Range(1, 150));
        // Reading goes on after the kill until the pipe is empty, since lines still in it stand
        // for sends that returned. `sent` may thus end above killAt, but below it only if the
        // victim ended by itself. The filter on "sent" skips the test framework's own output.
        while (const std::optional<std::string> line = victim.ReadLine()) {
            if (line->starts_with("sent")) sent.push_back(*line);
            if (sent.size() == killAt) victim.Kill();
        }
        ASSERT_GE(sent.size(), killAt);
    }

    backend.SetMeddler(nullptr);
    run.Relaunch();
    ASSERT_TRUE(run.Connect());
    const std::vector<std::string> arrived = ArrivedOnceDrained(run);
    // Looks for each name instead of comparing lists: a kill may cause a repeat, or fall after a
    // send whose name was never printed.
    for (const std::string& button : sent) EXPECT_THAT(arrived, testing::Contains(button));
}

TEST_F(EventStream, CredentialsAreKeptUntilTheyAreAboutToExpire) {
    // Credentials that live 3600 serve both passes, while those that live 60 already count as
    // about to expire and are fetched for each pass. Draining between the clicks is what makes two
    // separate requests of them.
    for (const auto& [lifetime, fetches] : {std::pair{3600, 1}, {60, 2}}) {
        backend.SetCredentialLifetime(lifetime);
        const int before = backend.RequestCount("GetCredentialsForIdentity");
        ClientRun run(backend.Settings());
        ASSERT_TRUE(run.Connect());
        for (int pass = 0; pass < 2; ++pass) {
            Click(1);
            ArrivedOnceDrained(run);
        }
        EXPECT_EQ(backend.RequestCount("GetCredentialsForIdentity") - before, fetches);
    }
    // One for each of the two runs, although credentials were fetched three times: a renewal does
    // not ask for the identity again.
    EXPECT_EQ(backend.RequestCount("GetId"), 2);
}

TEST_F(EventStream, TheFastestRegionIsChosenUnlessOneBeforeItFails) {
    json dead = backend.Region(9);
    dead["cloudPing"] = "127.0.0.9:1";
    // The characters '/', '?' and '#' end the host part of a URL. An entry with one of them in its
    // name or host is left out altogether, unlike `dead`, which is well formed and counts as a
    // region that fails.
    json badName = backend.Region(7);
    badName["region"] = "evil.example/#";
    json badHost = backend.Region(8);
    badHost["cloudPing"] = "127.0.0.8/steal?";
    // In the first case region 4 wins from second place. In the next two a region listed ahead of
    // it fails and is chosen in its stead. In the last the two malformed entries come first and
    // still region 6 is chosen, as they do not take part.
    const std::pair<json, const char*> cases[] = {
        {{backend.Region(3, 0.4), backend.Region(4), backend.Region(5, 0.6)}, "region-4"},
        {{backend.Region(3, 1.5), backend.Region(4)}, "region-3"},
        {{dead, backend.Region(4, 0.3)}, "region-9"},
        {{badName, badHost, backend.Region(6, 0.1)}, "region-6"},
    };
    for (const auto& [regions, chosen] : cases) {
        Configure("regions", regions);
        ClientRun run(backend.Settings());
        ASSERT_TRUE(run.Connect());
        Click(1);
        ArrivedOnceDrained(run);
        EXPECT_EQ(backend.Records().back().event["server_region"], chosen);
    }
}

TEST_F(EventStream, TheConfigurationIsAskedForAgainOnlyAfterARefusal) {
    const Answer good{200, backend.Config().dump()};
    struct Case {
        std::vector<Answer> answers;
        int requests;
        bool succeeds;
    };
    // Error statuses are retried within one Connect, so the first case takes three requests. An
    // answer with 200 is final even if it is useless: the good one queued behind "<html>" is never
    // fetched, not even by the second Connect.
    for (const auto& [answers, requests, succeeds] : {Case{{{503}, {404}, good}, 3, true},
                                                      {{{200, "<html>"}, good}, 1, false},
                                                      {{{200, R"({"regions": []})"}}, 1, false}}) {
        backend.SetConfigAnswers(answers);
        ClientRun run(backend.Settings());
        EXPECT_EQ(run.Connect(), succeeds);
        EXPECT_EQ(run.Connect(), succeeds);
        // Compared with the count itself, which has to start afresh for each case: 1 is expected
        // right after a case that made 3.
        EXPECT_EQ(backend.RequestCount("config"), requests);
    }
}

TEST_F(EventStream, AStartInProgressNeverCallsBackAndAFinishedOneCallsBackAtOnce) {
    backend.SetConfigAnswers({{503}, {200, backend.Config().dump()}});
    ClientRun run(backend.Settings("Info"));
    std::vector<std::string> calls;
    Client::Initialize([&](bool success) { calls.push_back(fmt::format("first {}", success)); });
    // The 503 keeps the start unfinished after its first request, so the second Initialize surely
    // falls into it.
    ASSERT_TRUE(run.StepUntilInRealTime([&] { return backend.RequestCount("config") == 1; }));
    Client::Initialize([&](bool success) { calls.push_back(fmt::format("second {}", success)); });
    EXPECT_EQ(CountLogged("Initialization in progress | Initialize"), 1);

    ASSERT_TRUE(run.StepUntilInRealTime([&] { return !calls.empty(); }));
    // Gives a late call of the second callback time to show up. The third must have run by the
    // time Initialize returns, as nothing steps the run after it.
    run.Wait(1);
    Client::Initialize([&](bool success) { calls.push_back(fmt::format("third {}", success)); });
    EXPECT_THAT(calls, ElementsAre("first true", "third true"));
    EXPECT_EQ(CountLogged("SDK successfully initialized | Initialize"), 1);
    EXPECT_EQ(backend.RequestCount("config"), 2);
}

TEST_F(EventStream, OnlyARealAddressBecomesTheClientsAndAPauseIsNeverZero) {
    for (const auto& [given, used] :
         {std::pair<json, std::string>{"2001:db8::1", "2001:db8::1"}, {"localhost", "0.0.0.0"}, {nullptr, "0.0.0.0"}}) {
        Configure("requestIp", given);
        ClientRun run(backend.Settings());
        ASSERT_TRUE(run.Connect());
        Client::SendSessionEvent({}, false, "", false, true, "DE", std::nullopt, std::nullopt);
        ASSERT_TRUE(run.StepUntilInRealTime([&] { return run.CacheIsEmpty(); }));
        EXPECT_EQ(backend.Records().back().event["event_data"]["client_ip"], used);
    }
    EXPECT_EQ(
        Vornic::Quenfel::Client::AnalyticsConfig::Parse(R"({"config": {"batchTimeoutMs": 0}})")->config.batchTimeoutMs,
        2000);
    // A number too large for its field is no configuration, as a wrong type is none, and is asked for again.
    for (const char* answer :
         {R"({"config": {"batchSize": 21111111111111111111111111110}})", R"({"config": {"batchSize": 2.5e28}})",
          R"({"config": {"sessionIdleTimeout": -3000000000}})"}) {
        // Each is a valid JSON number outside the range of a 32-bit int, the last one by being
        // below -2147483648. The check after the loop shows that the largest int itself is still
        // accepted.
        EXPECT_THROW(Vornic::Quenfel::Client::AnalyticsConfig::Parse(answer), std::out_of_range) << answer;
    }
    EXPECT_EQ(
        Vornic::Quenfel::Client::AnalyticsConfig::Parse(R"({"config": {"batchSize": 2147483647}})")->config.batchSize,
        2147483647);
}

TEST_F(EventStream, NothingIsAskedWhileOfflineAndASingleRecordCanBePut) {
    using namespace Vornic::Quenfel;
    ClientRun run(backend.Settings());
    run.host.device.Edit().reachability = engine::Reachability::none;
    Core::Quenfel::Initialize(nullptr);
    // Time enough for a request to be made if being offline did not hold it back. The same
    // Initialize then goes on once there is a connection, without a second call.
    run.Wait(10);
    EXPECT_EQ(backend.RequestCount("config"), 0);
    run.host.device.Edit().reachability = engine::Reachability::wifi;
    EXPECT_TRUE(run.StepUntilInRealTime(Core::Quenfel::Initialized));

    Vornic::Quenfel::Client::Events events({.region = "region-2", .poolId = "pool", .streamName = "events"},
                                           Core::AnalyticsClientSettings::Load());
    EXPECT_TRUE(events.SendEvent({{"event_uuid", "one"}}, {}));
    // The record is put directly, without a cache or a started run's batch, and its key is taken
    // from the event's "event_uuid".
    EXPECT_EQ(backend.Records().at(0).partitionKey, "one");
}
