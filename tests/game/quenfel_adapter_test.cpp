/*
 * Raises the marketing layer's events or calls the adapter directly, then reads back the JSON
 * events that the client has cached in the run's data folder. AdapterRun sets up both sides and
 * filters the cache by event name, so a check sees what would be sent, without a server. The last
 * test alone brings a backend, to make the start fail and to go through a pause and a second
 * launch on the same data folder.
 */
#include "game/analytics/quenfel_adapter.h"

#include <fmt/format.h>
#include <utility>

#include "app/register_types.h"
#include "engine/storage/preferences.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/data_collection/data_collection_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/notification/notification_manager.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "tests/analytics/client_run.h"
#include "tests/servers/stream_backend.h"

namespace {

using marketing::MarketingSDK;
using marketing::Analytics::LevelStatus;
using testing::ElementsAre;
using Vornic::Quenfel::Json;
using Vornic::Quenfel::Core::Quenfel;
using Texts = std::vector<std::string>;

/// The marketing layer, the client and its adapter, for a player at level 3. The client finds no configuration, so
/// all events stay in its cache.
struct AdapterRun : TestRun {
    explicit AdapterRun(std::string settings = R"({"MarketingSettings": {"isActiveQuenfel": true}})")
        : TestRun({.registerTypes = app::RegisterTypes, .settings = std::move(settings)}) {
        CreateFacade();
    }

    // Kept apart from the constructor because a run needs its facade built anew after Restart. The
    // level is raised before the step, so the client's first frame already knows level 3.
    void CreateFacade() {
        Build(R"({"MarketingSDK": {}})");
        MarketingSDK::Analytics()->OnLevelUpdated.Raise(3);
        Step();
    }

    // Reads the cache afresh on each call and keeps its order, so back() is the latest event of
    // that name. With no match the list is empty: at(0) then throws, but back() must not be
    // called.
    std::vector<Json> Sent(std::string_view eventName) const {
        std::vector<Json> events = CachedEvents(DataFolder());
        std::erase_if(events, [&](const Json& event) { return event["event_name"] != eventName; });
        return events;
    }
};

TEST(QuenfelAdapter, EachLevelStatusBecomesItsProgressType) {
    AdapterRun run;
    for (const auto& [status, progress] : {std::pair{LevelStatus::Fail, "fail"},
                                           {LevelStatus::Success, "finish"},
                                           {LevelStatus::Start, "start"},
                                           {LevelStatus::Skip, "skip"}}) {
        QuenfelAdapter::SendLevelEvent(3, status, "Cake", 41.2f);
        // Comparing the dumped text pins the order of the keys as well as their values. It also
        // pins how the time is written: 41.2f merely widened to double would print as
        // 41.20000076293945.
        EXPECT_EQ(run.Sent("level").back()["event_data"].dump(),
                  fmt::format(R"({{"old_level":2,"new_level":3,"progress_type":"{}","progress_detail":"experience",)"
                              R"("level_id":"Cake","level_time":41.2,"network_reachability":"wifi",)"
                              R"("level":{{"property_name":"level","property_amount":3}}}})",
                              progress));
    }
    QuenfelAdapter::SendLevelEvent(3, LevelStatus::Start, "Cake", std::nullopt);
    EXPECT_FALSE(run.Sent("level").back()["event_data"].contains("level_time"));
    // A status without a progress type has to throw instead of going out under another status's
    // name.
    EXPECT_THROW(QuenfelAdapter::SendLevelEvent(3, LevelStatus{4}, "Cake", 0), std::out_of_range);
}

TEST(QuenfelAdapter, ACasualGameSendsNoLevelsAndNoNotificationAnswers) {
    AdapterRun run(R"({"MarketingSettings": {"isActiveQuenfel": true, "GameType": "Casual"}})");
    QuenfelAdapter::SetHyperCasualUserData(3);  // so that nothing is dropped merely for want of user data
    // Counted after the user data is set, so that any event this call causes is not blamed on the
    // two below. The total is compared, whatever the names, so an event of another kind would fail
    // too.
    const std::size_t before = CachedEvents(run.DataFolder()).size();
    QuenfelAdapter::SendLevelEvent(3, LevelStatus::Start, "Cake", 0);
    MarketingSDK::NotificationManager()->OnPermissionChanged.Raise(marketing::Notification::PermissionStatus::Denied);
    EXPECT_EQ(CachedEvents(run.DataFolder()).size(), before);
}

TEST(QuenfelAdapter, AFinishedHouseIsALogRecord) {
    AdapterRun run;
    // The two numbers differ so that swapped arguments would show: the first is the progress
    // index, the second the house.
    QuenfelAdapter::SentHouseCompleteEvent(4, 2);
    const Json data = run.Sent("log").at(0)["event_data"];
    EXPECT_EQ(data["log_type"], "house_complete");
    EXPECT_EQ(data["message"].dump(), R"({"progress_index":4,"house_id":2})");
}

TEST(QuenfelAdapter, EachAnswerBecomesAConsentEvent) {
    using marketing::DataCollection::ConsentStatus;
    using marketing::Notification::PermissionStatus;
    AdapterRun run;
    // Starting up may already have cached consent events, so their number is noted and that many
    // answers are skipped in the final comparison.
    const std::size_t before = run.Sent("consent").size();
    auto& consent = *MarketingSDK::DataCollectionManager();
    consent.OnATTDialogResult.Raise(marketing::DataCollection::ATTStatus::Restricted);
    consent.OnConsentStatusChanged.Raise(ConsentStatus::Rejected);
    consent.OnConsentStatusChanged.Raise(ConsentStatus::Accepted);
    MarketingSDK::NotificationManager()->OnPermissionChanged.Raise(PermissionStatus::Authorized);
    // Only full authorization counts as accepted; a provisional one is expected as "reject". The
    // tracking status, by contrast, goes out under its own name.
    MarketingSDK::NotificationManager()->OnPermissionChanged.Raise(PermissionStatus::Provisional);

    Texts answers;
    for (const Json& event : run.Sent("consent")) {
        const Json& data = event["event_data"];
        answers.push_back(data["type"].get<std::string>() + " " + data["action"].get<std::string>());
        EXPECT_EQ(data["screen"], "sign_up");
    }
    EXPECT_THAT(Texts(answers.begin() + before, answers.end()),
                ElementsAre("att_status Restricted", "gdpr reject", "gdpr accept", "notification accept",
                            "notification reject"));
}

TEST(QuenfelAdapter, TheEndOfLoadingSendsASessionWithTheReadableRemoteTests) {
    using Vornic::Quenfel::ABRemoteConfigs;
    AdapterRun run;
    ExpectLoggedError("Given ABTestConfig json is not valid. Please check your configuration! -> ABTestConfig2-{");
    // Cut-off JSON is logged and left out without leaving a gap in the numbering: the cohort
    // becomes ab_test_1 and the tenth config becomes ab_test_2. Configs and cohort must be in
    // place before loading completes, because that is when the session is put together.
    ABRemoteConfigs::ABTestConfig2 = "{";
    ABRemoteConfigs::ABTestConfig10 = R"({"is_for_new_user":true,"test_id":8,"test_name":"veil","test_variant":"b"})";
    MarketingSDK::Analytics()->OnABTestDataUpdated.Raise("cohort", "Control");
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();

    const Json session = run.Sent("session").at(0);
    EXPECT_EQ(session["ab_test_obj"]["ab_test_1"]["test_variant"], "Control");
    EXPECT_EQ(session["ab_test_obj"]["ab_test_2"].dump(), *ABRemoteConfigs::ABTestConfig10);
    EXPECT_EQ(session["event_data"]["username"], Quenfel::UserId());
    const Json& ids = session["event_data"]["identifications"];
    EXPECT_EQ(ids["attribution_id"][0]["name"], "appsflyer");
    EXPECT_EQ(ids["attribution_id"][0]["is_organic"], true);
    EXPECT_EQ(ids["mediation_id"][0], (Json{{"name", "applovinmax"}, {"id", Quenfel::UserId()}}));
}

TEST(QuenfelAdapter, EvenAfterAFailedStartItSignsUpOncePerInstallAndReportsNewSessions) {
    StreamBackend backend;
    backend.SetConfigAnswers({{200, R"({"regions": []})"}});
    AdapterRun run(backend.Settings("Warning"));
    ASSERT_TRUE(run.StepUntilInRealTime([] { return CountLogged("Couldn't fetch AnalyticsConfig") == 1; }));
    EXPECT_EQ(engine::Preferences::GetInt(QuenfelAdapter::SignUpPrefKey), 1);

    Quenfel::SetUsername("ann");
    run.engine->SetPaused(true);
    // The clock moves while the game is paused, so on resuming the client finds it has been away
    // for two minutes and opens session 2. The name set before the pause must already be in it.
    run.host.SetUtcNow(engine::DateTime::UtcNow() + std::chrono::minutes(2));
    run.engine->SetPaused(false);
    const Json session = run.Sent("session").at(0);
    EXPECT_EQ(session["session_id"], 2);
    EXPECT_EQ(session["event_data"]["username"], "ann");

    // The second launch keeps the data folder, so both the sign-up mark and the cached events
    // survive. One sign_up in the cache therefore covers both launches, and the log count goes on
    // from 1 to 2.
    run.Restart();
    run.CreateFacade();
    ASSERT_TRUE(run.StepUntilInRealTime([] { return CountLogged("Couldn't fetch AnalyticsConfig") == 2; }));
    EXPECT_EQ(run.Sent("sign_up").size(), 1u);
}

}  // namespace
