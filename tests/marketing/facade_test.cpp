#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/dummy/dummy_platforms.h"
#include "marketing/core/register_types.h"
#include "marketing/core/ui/privacy_policy_panel.h"
#include "marketing/core/utilities/ab_test_controller.h"
#include "marketing/core/utilities/ab_test_settings.h"
#include "marketing/core/utilities/time_manager.h"
#include "marketing/core/utilities/user_utils.h"
#include "services/sdk/firebase_sdk.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using enum MarketingRun::Platforms;
using marketing::Utilities::TimeManager;
using marketing::Utilities::UserUtils;

TEST(MarketingFacade, StartsEachManagerAtItsMomentAndShowsANewPlayerNoDialog) {
    MarketingRun run({.platforms = DoNothing});
    // Maps each log line to the frame on which it must first appear.
    const std::map<std::string, int> startFrames{{"Initializing Ad Manager.", 2},
                                                 {"starting consent check", 2},
                                                 {"Initializing Analytics Manager.", 2},
                                                 {"Initializing Notification Manager.", 2},
                                                 {"Initializing App Tracking Manager.", 4}};
    for (int frame = 1; frame <= 59; ++frame) {
        run.Step();
        // The comparison turns into 0 or 1, so a line that is early, late or repeated fails. App
        // tracking must count 0 on frame 3 and 1 from frame 4 to 59.
        for (const auto& [line, start] : startFrames) ASSERT_EQ(CountLogged(line), frame >= start) << line << frame;
    }
    // The remote values take about a second: absent after 59 frames, there after 62.
    EXPECT_FALSE(MarketingSDK::RemoteConfig()->IsRemoteFetched());
    run.Step(3);
    EXPECT_TRUE(MarketingSDK::RemoteConfig()->IsRemoteFetched());
    EXPECT_FALSE(engine::Scene::Find<marketing::UI::PrivacyPolicyPanel>());
    EXPECT_EQ(CountLogged("[Vornic-INFO] [Fr:2] Initializing Ad Manager. | Initialize"), 1);
}

TEST(MarketingFacade, LooksForTheInternetOnceASecondAndHoldsNoManagerUp) {
    MarketingRun run({.platforms = DoNothing, .other = R"({"DeviceSettings": {"reachability": "none"}})"});
    run.Wait(2.5);
    // The analytics platform is up although every look for the internet has failed so far.
    EXPECT_TRUE(MarketingSDK::Analytics()->GetPlatformInitializeStatus(0));

    run.host.device.Edit().reachability = engine::Reachability::wifi;
    run.Wait(3);
    // Looks at about 0, 1 and 2 seconds fail within the first 2.5. The next one finds the wifi and
    // is the last: three more seconds add no second success line.
    EXPECT_EQ(CountLogged("No internet connection found"), 3);
    EXPECT_EQ(CountLogged("Internet connection exists."), 1);
}

TEST(MarketingFacade, StaysInertWithoutItsSettings) {
    ExpectLoggedError("Could not find Marketing Settings file");
    // Uses the plain TestRun because MarketingRun would supply the settings that have to be absent
    // here.
    TestRun run({.registerTypes = marketing::RegisterTypes, .gameContent = false});
    run.Build(R"({"MarketingSDK": {}})");
    run.Step(5);
    // Pausing reaches the facade while it has no managers, which it must survive.
    run.engine->SetPaused(true);

    EXPECT_FALSE(MarketingSDK::Settings());
    EXPECT_FALSE(MarketingSDK::Ads());
    EXPECT_FALSE(MarketingSDK::Analytics());
}

TEST(MarketingFacade, FallsBackToTheDoNothingPlatformOnAnUnknownNameOrOneOfAnotherKind) {
    // Three ways to miss: a name nobody registered, a name registered for ads but asked for as
    // analytics, and an empty name. The analytics array replaces the default list whole, so index
    // 0 below is the fallback.
    MarketingRun run({.marketing = R"({"AdPlatformTypeName": "No.Such.Platform",
        "AnalyticsPlatformTypeName": ["Vornic.MarketingSDK.Production.Ads.ApplovinMaxAdPlatform"],
        "GDPRPlatformTypeName": ""})"});
    run.Settle();

    EXPECT_TRUE(MarketingSDK::Ads()->IsDummy());
    EXPECT_EQ(MarketingSDK::Analytics()->GetPlatformID(0), "Dummy");
    // The fallback must also report itself as initialized, not merely take the slot.
    EXPECT_TRUE(MarketingSDK::Analytics()->GetPlatformInitializeStatus(0));
    EXPECT_EQ(CountLogged("There is no type named No.Such.Platform; "
                          "Vornic.MarketingSDK.Dummy.Ads.DummyAdPlatform serves in its place"),
              1);
    EXPECT_EQ(CountLogged("Vornic.MarketingSDK.Production.Ads.ApplovinMaxAdPlatform was registered as "
                          "Vornic.MarketingSDK.Core.Ads.AdPlatformBase("),
              1);
    EXPECT_EQ(CountLogged("There is no type named ;"), 0) << "an empty name asks for the do-nothing platform";
}

TEST(MarketingFacade, RemovesASecondOneAndKeepsTheFirst) {
    ExpectLoggedError("Can only have one Marketing SDK component");
    MarketingRun run({.platforms = DoNothing});
    const MarketingSDK* first = MarketingSDK::Instance();

    // The object itself stays, so the reference remains usable; only its facade component is
    // removed. The frames stepped next give the removal time to happen.
    engine::Object& second = run.Build(R"({"MarketingSDK": {}})");
    run.Settle();

    EXPECT_FALSE(second.Find<MarketingSDK>());
    EXPECT_EQ(MarketingSDK::Instance(), first);
}

TEST(MarketingFacade, ReportsTheFirstSessionOnceAndAnExperimentWhenItChanges) {
    MarketingRun run;
    // Plays one launch to the end of loading and returns its session and experiment events,
    // sessions first. The experiment is set before loading completes. Relaunching last leaves a
    // fresh launch for the next call.
    const auto eventsOfRun = [&run](const char* experiment) {
        MarketingSDK::RemoteConfig()->SetValue("ExperimentID", experiment);
        run.Settle();
        MarketingSDK::RemoteConfig()->SetLoadingCompleted();
        const Lines calls = TakeCalls<services::FirebaseSdk>();
        Lines events = Only("LogEvent FirstSession", calls);
        std::ranges::copy(Only("LogEvent Experiment_", calls), std::back_inserter(events));
        run.Relaunch();
        return events;
    };
    const std::string userId = UserUtils::UserId();

    // An empty experiment is still reported the first time. The second launch has nothing new, and
    // the third reports only the change to "B".
    EXPECT_THAT(eventsOfRun(""), ElementsAre("LogEvent FirstSession", "LogEvent Experiment_"));
    EXPECT_THAT(eventsOfRun(""), IsEmpty());
    EXPECT_THAT(eventsOfRun("B"), ElementsAre("LogEvent Experiment_B"));
    // Three relaunches later the id must be the one read at the beginning.
    EXPECT_EQ(UserUtils::UserId(), userId);
}

TEST(MarketingFacade, StampsTheFirstSessionWithTwoDigitsForEachPartOfTheTime) {
    MarketingRun run({.platforms = DoNothing});
    // Creating the run has already used up the first session, so the flag is removed to make the
    // relaunch count as one again. The clock has to be set before that relaunch.
    engine::Preferences::Delete("MarketingSDK_AnalyticsFirstSessionFlag");
    run.host.SetUtcNow(engine::DateTime::FromParts({2005, 1, 2, 3, 4}, engine::DateTime::Kind::Utc));
    run.Relaunch();

    // Year, month, day, hour and minute, two digits each: 2005-01-02 03:04 gives 05 01 02 03 04.
    EXPECT_EQ(engine::Preferences::GetString("MarketingSDK_FirstSessionTime"), "0501020304");
}

TEST(MarketingFacade, KeepsTheUserIdOfAnEarlierVersionWhereItIs) {
    const std::string old = "8f14e45f-ceea-467f-a0e6-6e5f2f0c2c7b";
    MarketingRun run({.platforms = DoNothing, .preferences = fmt::format(R"({{"QUENFEL_USERID": "{}"}})", old)});

    // Asking for the id comes first, so the next check also shows that the lookup does not copy it
    // to the newer key.
    EXPECT_EQ(UserUtils::UserId(), old);
    EXPECT_FALSE(engine::Preferences::Has("MarketingSDK_UserID"));
}

TEST(MarketingFacade, WritesNoLogLineAboveItsLevel) {
    // Overrides the Debug level that MarketingRun sets by default.
    MarketingRun run({.platforms = DoNothing, .marketing = R"({"LogLevel": "Warning"})"});
    run.Wait(11);

    EXPECT_EQ(CountLogged("Vornic-INFO"), 0);
    // Loading is never marked complete here, which brings this warning within the 11 seconds. It
    // shows that the log still works and that the zero above comes from the level.
    EXPECT_EQ(CountLogged("Loading completed flag not set for Remote Config Manager! | LoadingCompletedCheck"), 1);
}

TEST(MarketingFacade, RecordsTheLeaveTimeOnlyAfterLoading) {
    MarketingRun run({.platforms = DoNothing});
    // With a local clock two hours ahead, mixing local time and UTC would put the result 7200
    // seconds off instead of at 90.
    run.host.SetUtcOffset(std::chrono::hours(2));
    run.engine->SetPaused(true);
    run.engine->SetPaused(false);
    // Loading is not complete yet, so this pause must leave no trace.
    EXPECT_FALSE(engine::Preferences::Has("GameLeaveTime"));

    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    run.engine->SetPaused(true);
    run.host.Advance(90);
    EXPECT_NEAR(TimeManager::GetOfflinePassedSeconds(), 90, 0.01);
}

TEST(SharedStore, ListsItsKeysAfterALeadingEmptyOne) {
    MarketingRun run({.platforms = DoNothing});
    Vornic::MarketingSDK::Dummy::AppGroup::DummyAppGroupPlatform store(*MarketingSDK::Settings());
    // "a" is written twice but may be listed once. The leading empty key is part of the list and
    // stays after a removal.
    for (const char* key : {"a", "b", "a"}) store.SetValue(key, "1");
    EXPECT_THAT(store.GetKeys(), ElementsAre("", "a", "b"));

    store.Remove("a");
    EXPECT_THAT(store.GetKeys(), ElementsAre("", "b"));
    EXPECT_EQ(store.GetValue("a"), std::nullopt);
    EXPECT_EQ(store.GetValue("b"), "1");
}

// The names matter: the cohorts in the settings are matched against them.
ENGINE_ENUM(Cohort, Control, Red, Blue);

// The number only makes distinct types, so that two registered types can carry the same mark.
template <int>
struct CohortMarker {
    static void Describe(engine::Fields<CohortMarker>& fields) {
        fields.Mark(marketing::Utilities::ABTestEnumAttribute(Cohort::Control));
    }
};

// Chance plays no part: a share of 1 takes in everybody and 0 nobody, and Red is the only active
// cohort that the enumeration knows.
TEST(ABTestCohort, IsDrawnOnceForANewPlayerOfAnActiveCountry) {
    struct Case {
        const char *why, *country;
        int share;
        bool twoEnumerations;
        const char *preferences, *cohort;
    };
    for (const Case& c : std::vector<Case>{
             {"the only active cohort", "US", 1, false, "", "Red"},
             {"outside the share", "US", 0, false, "", ""},
             {"another country", "DE", 1, false, "", ""},
             {"two marked enumerations", "US", 1, true, "", ""},
             {"after an update", "US", 1, false,
              R"({"IsFirstAppLaunchABTest": 1, "ABTestPlayerCohort": "Red", "ABTestPlayerVersion": "0.1"})", ""}}) {
        SCOPED_TRACE(c.why);
        // Doubled braces come out of fmt as single ones; the only two gaps are the share and the
        // country. "Gone" is not a name of the enumeration.
        const std::string test = fmt::format(R"({{"ABTestSettings": {{"isActive": true,
            "abCohorts": [{{"cohortName": "Red", "isActiveOnAndroid": true}}, {{"cohortName": "Gone", "isActiveOnAndroid": true}}],
            "androidSettings": {{"userPercentForTest": {}, "activeCountryCodes": ["{}"]}}}}}})",
                                             c.share, c.country);
        MarketingRun run({.other = test, .preferences = c.preferences, .moreTypes = [&c](engine::Registry& registry) {
                              registry.Add<CohortMarker<0>>();
                              if (c.twoEnumerations) registry.Add<CohortMarker<1>>();
                          }});
        EXPECT_EQ(MarketingSDK::AbTestController()->CurrentCohort(), c.cohort);
        if (!c.twoEnumerations) {
            const auto settings = engine::Content::FindAsset<marketing::Utilities::ABTestSettings>("ABTestSettings");
            // The settings' list is brought in line with the enumeration, in its order: "Gone" is
            // dropped, Control and Blue are added. The debug list gets one extra entry in front.
            EXPECT_THAT(settings->abCohorts, ElementsAre(Field(&marketing::Utilities::ABCohort::cohortName, "Control"),
                                                         Field(&marketing::Utilities::ABCohort::cohortName, "Red"),
                                                         Field(&marketing::Utilities::ABCohort::cohortName, "Blue")));
            EXPECT_THAT(settings->cohortNamesForDebug, ElementsAre("No Debug", "Control", "Red", "Blue"));
        }

        run.Relaunch();
        run.Settle();
        // The relaunch must keep the result. A player without a cohort is reported too, with empty
        // text between the quotes.
        EXPECT_THAT(TakeCalls<services::FirebaseSdk>(),
                    Contains(fmt::format("SetUserProperty ABTestCohort='{}'", c.cohort)));
    }
}

}  // namespace
