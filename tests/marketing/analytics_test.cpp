/*
 * Checks how the analytics manager passes each report on to its platforms and what each service
 * receives. Reports made before a platform has started are held and replayed; later ones go
 * straight through. The tests either register a small platform that records what it hears, or use
 * Facebook, Firebase and GameAnalytics and compare their recorded calls as text. The last tests
 * cover the start itself: failures, callbacks waiting for Firebase, and what is written to the
 * log.
 */
#include <fmt/ranges.h>

#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/production/firebase/firebase_sdk_controller.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/firebase_sdk.h"
#include "services/sdk/game_analytics_sdk.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using namespace marketing::Analytics;
using marketing::Ads::AdFailReason;
using marketing::Ads::AdType;
using services::FacebookSdk;
using services::FirebaseSdk;
using services::GameAnalyticsSdk;

AnalyticsManager& Reports() {
    return *MarketingSDK::Analytics();
}

// Joins all calls since the last look with "; " and empties the record, so a service that got
// nothing gives an empty string.
template <class Sdk>
std::string Received() {
    return fmt::format("{}", fmt::join(TakeCalls<Sdk>(), "; "));
}

/// A run whose platforms have started, and whose stand-ins have forgotten that.
struct StartedRun : MarketingRun {
    // The base has been built by now, so the run can settle here. Without dropping the calls of
    // the start, the first comparison in each test would find them too.
    StartedRun() {
        Settle();
        TakeCalls<FacebookSdk>();
        TakeCalls<FirebaseSdk>();
        TakeCalls<GameAnalyticsSdk>();
    }
};

TEST(AnalyticsFanOut, ReplaysEarlyReportsInOrderUpToTheBound) {
    // Its name has to be the same in the settings, in the factory and in the constructor, as the
    // platform is created and found by it. Events and property names go into one list, which keeps
    // their order among each other.
    struct Listener : AnalyticsPlatformBase {
        Listener(engine::Component& facade, marketing::Settings& all)
            : AnalyticsPlatformBase(facade, all, "Listener") {}
        // Declares itself started at once, but only when it is initialized, which the test leaves
        // to Settle. Until then the manager has to hold the reports.
        void Initialize(bool) override { InitializeFinished(); }
        void LogGenericEvent(Text key) override { heard.push_back(key); }
        void SetUserProperty(Text name, Text) override { heard.push_back(name); }
        Lines heard;
    };
    MarketingRun run(
        {.platforms = MarketingRun::Platforms::DoNothing,
         .marketing = R"({"AnalyticsPlatformTypeName": ["Listener"]})",
         .moreTypes = [](engine::Registry& registry) {
             registry.AddFactory<Listener, AnalyticsPlatformBase, engine::Component&, marketing::Settings&>("Listener");
         }});
    // The cast to a reference throws if the name led to another type. The platform belongs to the
    // run, so the list stays valid and fills up while the test goes on.
    const Lines& heard = dynamic_cast<Listener&>(*Reports().GetAnalyticsPlatform("Listener")).heard;
    Lines expected;
    // emplace_back returns the new string, so the text that is reported and the text that is
    // expected are the same.
    for (int i = 0; i < 8192; ++i) Reports().LogGenericEvent(expected.emplace_back(std::to_string(i)));
    Reports().LogGenericEvent("one too many");
    EXPECT_THAT(heard, IsEmpty());

    run.Settle();
    Reports().LogGenericEvent("later");

    // The session reports of the start come after all 8192 held ones, and the report beyond the
    // bound is missing altogether.
    expected.insert(expected.end(), {"FirstSession", "FirstSessionTime", "later"});
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(CountLogged("Max record count reached at 8192, discarding analytic event for method : LogGenericEvent"),
              1);
}

TEST(AnalyticsPlatform, TakesTheAdOperationsByNameAndKeepsAUserId) {
    struct Listener : AnalyticsPlatformBase {
        Listener(engine::Component& facade, marketing::Settings& all)
            : AnalyticsPlatformBase(facade, all, "Listener") {}
        // Never reports that it has started. The test calls the platform directly and not through
        // the manager, so nothing is held back.
        void Initialize(bool) override {}
        void LogAdEvent(const AdReport& report) override { heard.push_back(report); }
        std::vector<AdReport> heard;
    };
    MarketingRun run(
        {.platforms = MarketingRun::Platforms::DoNothing,
         .marketing = R"({"AnalyticsPlatformTypeName": ["Listener"]})",
         .moreTypes = [](engine::Registry& registry) {
             registry.AddFactory<Listener, AnalyticsPlatformBase, engine::Component&, marketing::Settings&>("Listener");
         }});
    AnalyticsPlatformBase& base = *Reports().GetAnalyticsPlatform("Listener");
    const auto& platform = dynamic_cast<Listener&>(base);
    base.LogRewardedAdShowFailedEvent("max", "unit", "chest", "menu", AdFailReason::NotReady);
    base.LogBannerAdImpressionEvent("max", "banner", "menu", {.AdUnitID = "banner", .Revenue = 0.25});
    ASSERT_EQ(platform.heard.size(), 2u);
    EXPECT_EQ(platform.heard[0].EventName(), "RewardedAdShowFailed");
    // Joining the two checks both at once: swapped fields would give "menuchest".
    EXPECT_EQ(platform.heard[0].origin + platform.heard[0].gameScreen, "chestmenu");
    EXPECT_EQ(platform.heard[0].failReason, AdFailReason::NotReady);
    EXPECT_EQ(platform.heard[1].EventName(), "BannerAdImpression");
    EXPECT_EQ(platform.heard[1].info.Revenue, 0.25);

    base.UserId("bride-7");
    EXPECT_EQ(base.GetUserId().second, "bride-7");
}

TEST(AnalyticsFanOut, SendsEachOperationToEachServiceInItsOwnForm) {
    // Comes from the case with an empty parameter list, which no service receives.
    ExpectLoggedError("no parameters found to send with event");
    struct Case {
        std::function<void()> report;
        const char *facebook, *firebase, *gameAnalytics;
    };
    // Where the services differ: with the key "a" given twice, Facebook and GameAnalytics keep the
    // first value and Firebase gets both. GameAnalytics gets true as 1. Its design event ids have
    // at most five parts, so after "K" there is room for four values and the fifth, 5, is dropped.
    // A level start is a progression event only, while a success adds a design event with the
    // time.
    const std::vector<Case> cases{
        {[] { Reports().SetUserId("me"); }, "", "SetUserId me", "SetCustomId me"},
        {[] { Reports().SetUserProperty("a", "b"); }, "", "SetUserProperty a='b'", ""},
        {[] { Reports().LogGenericEvent("K"); }, "LogEvent K", "LogEvent K", "DesignEvent K"},
        {[] { Reports().LogGenericEventWithValue("K", 2); }, "", "LogEvent K value=2.0", "DesignEvent K 2"},
        {[] {
             Reports().LogGenericEventWithValue("K", 2, Parameters{{"a", true}, {"a", 5}});
         },
         "LogEvent K 2 a='True'", "LogEvent K a='True' a=5 value=2.0", "DesignEvent K 2 a=1"},
        {[] { Reports().LogGenericEventWithParams("K", {}); }, "", "", ""},
        {[] {
             Reports().LogGenericEventWithParams("K", {{"a", 1}, {"b", 0.5}, {"c", "x"}, {"d", false}, {"e", 5}});
         },
         "LogEvent K a=1 b=0.5 c='x' d='False' e=5", "LogEvent K a=1 b=0.5 c='x' d='False' e=5",
         "DesignEvent K:1:0.5:x:False"},
        {[] { Reports().LogLevelEvent(3, "Pool", LevelStatus::Start, 0.0f); },
         "LogEvent LevelEvent LevelProgressIndex=3 LevelID='Pool' LevelStatus='Start' LevelTime=0.0",
         "LogEvent LevelEvent LevelProgressIndex=3 LevelID='Pool' LevelStatus='Start' LevelTime=0.0",
         "ProgressionEvent Start 3"},
        {[] {
             Reports().LogLevelEvent(3, "Pool", LevelStatus::Success, 1.5f, Parameters{{"x", 1}});
         },
         "LogEvent LevelEvent LevelProgressIndex=3 LevelID='Pool' LevelStatus='Success' LevelTime=1.5 x=1",
         "LogEvent LevelEvent LevelProgressIndex=3 LevelID='Pool' LevelStatus='Success' LevelTime=1.5 x=1",
         "ProgressionEvent Complete 3; DesignEvent LevelEvent:3:Pool:Complete:1.5"}};

    // The cases above only hold functions, so Reports() is first called when there is a run. All
    // cases share it, and reading all three services after each one keeps them apart.
    StartedRun run;
    for (const Case& c : cases) {
        c.report();
        EXPECT_EQ(Received<FacebookSdk>(), c.facebook);
        EXPECT_EQ(Received<FirebaseSdk>(), c.firebase);
        EXPECT_EQ(Received<GameAnalyticsSdk>(), c.gameAnalytics);
    }
}

TEST(AnalyticsFanOut, SendsAdMomentsByTheirSharedNames) {
    using enum AdType;
    using enum AdMoment;
    struct Case {
        AdType type;
        AdMoment moment;
        std::string named, gameAnalytics;
    };
    StartedRun run;
    // Every row sends the same origin, screen and failure reason, so the texts show what each
    // moment keeps. Only a failed show carries the reason, and the origin appears for rewarded ads
    // but not for their Loaded moment. GameAnalytics puts that origin where it otherwise has the
    // network "max", and turns NotReady into NoFill. It has no action for a missed opportunity and
    // gets "Undefined" with a design event beside it.
    for (const Case& c :
         std::vector<Case>{{Banner, LoadRequested, "BannerAdLoadRequested", "Request Banner max unit"},
                           {Banner, Clicked, "BannerAdClicked", "Clicked Banner max unit"},
                           {Interstitial, Shown, "InterstitialAdShown", "Show Interstitial max unit"},
                           {Interstitial, ShowFailed, "InterstitialAdShowFailed AdFailReason='NotReady'",
                            "FailedShow Interstitial max unit NoFill"},
                           {Interstitial, MissedOpportunity, "InterstitialMissedOpportunity",
                            "Undefined Interstitial max unit; DesignEvent InterstitialMissedOpportunity"},
                           {Rewarded, Loaded, "RewardedAdLoaded", "Loaded RewardedVideo max unit"},
                           {Rewarded, Shown, "RewardedAdShown AdOrigin='chest'", "Show RewardedVideo chest unit"},
                           {Rewarded, ShowFailed, "RewardedAdShowFailed AdOrigin='chest' AdFailReason='NotReady'",
                            "FailedShow RewardedVideo chest unit NoFill"},
                           {Rewarded, RewardEarned, "RewardedAdRewardEarned AdOrigin='chest'",
                            "RewardReceived RewardedVideo chest unit"},
                           {Rewarded, MissedOpportunity, "RewardedMissedOpportunity AdOrigin='chest'",
                            "Undefined RewardedVideo chest unit; DesignEvent RewardedMissedOpportunity"}}) {
        Reports().LogAdEvent({c.type, c.moment, "max", "unit", "chest", "menu", AdFailReason::NotReady});
        EXPECT_EQ(Received<FacebookSdk>(), "LogEvent " + c.named);
        EXPECT_EQ(Received<FirebaseSdk>(), "LogEvent " + c.named);
        EXPECT_EQ(Received<GameAnalyticsSdk>(), "AdEvent " + c.gameAnalytics);
    }
    // Only the rewarded row may write this line; the interstitial one misses an opportunity too.
    EXPECT_EQ(CountLogged("Sending rewarded ad missed opportunity event. | LogRewardedMissedOpportunityEvent"), 1);

    // An impression goes to Firebase alone, under two event names with equal values. The negative
    // revenue is passed on unchanged.
    Reports().LogAdEvent({.type = Banner, .moment = Impression, .info = {"u", "f", "n", "", "", "", -0.5, "exact"}});
    const std::string values =
        " ad_platform='ApplovinMax' ad_source='n' ad_unit_name='u' ad_format='f' value=-0.5 currency='USD' "
        "precision='exact'";
    EXPECT_THAT(TakeCalls<FirebaseSdk>(),
                ElementsAre("LogEvent ad_impression" + values, "LogEvent ad_impression_custom" + values));
    // The joined text is empty only if both services got nothing.
    EXPECT_EQ(Received<FacebookSdk>() + Received<GameAnalyticsSdk>(), "");
}

TEST(AnalyticsFanOut, APlatformThatCannotStartHoldsNoOtherUp) {
    ExpectLoggedError("Facebook, failed to initialize SDK.");
    ExpectLoggedError("Could not resolve all Firebase dependencies: Unavailable");
    struct Case {
        const char *marketing, *services;
        std::vector<bool> started;
    };
    // The flags stand for Facebook, Firebase and GameAnalytics in this order. The last case starts
    // without the Facebook id and the GameAnalytics key, so only Firebase comes up.
    for (const Case& c :
         std::vector<Case>{{"{}", R"({"failures": ["FacebookStart"]})", {false, true, true}},
                           {"{}", R"({"failures": ["FirebaseDependencies"]})", {true, false, true}},
                           {R"({"SDKConfigs": {"FacebookAppId": "", "GameAnalyticsAndroidSecretKey": ""}})",
                            "{}",
                            {false, true, false}}}) {
        MarketingRun run({.marketing = c.marketing, .services = c.services});
        run.Wait(2);
        std::vector<bool> started;
        for (int i = 0; i < Reports().PlatformCount(); ++i) started.push_back(Reports().GetPlatformInitializeStatus(i));
        EXPECT_EQ(started, c.started) << c.marketing << c.services;
        // The dependencies are checked once in each run, even when that check fails.
        EXPECT_THAT(Only("CheckDependencies", TakeCalls<FirebaseSdk>()), SizeIs(1));
    }
}

TEST(FirebaseStart, CallsEachWaiterBackOnceAndLearnsTheInstallationIdAfterwards) {
    using Vornic::MarketingSDK::Production::FirebaseSDK::FirebaseSDKController;
    MarketingRun run({.platforms = MarketingRun::Platforms::DoNothing});
    engine::Tracked owner;
    Lines idsSeen;
    // Asks once without a callback and once with one, so a missing callback must neither fail nor
    // keep the other from being called.
    const auto ask = [&] {
        FirebaseSDKController::Initialize(true, &owner, nullptr);
        FirebaseSDKController::Initialize(true, &owner,
                                          [&] { idsSeen.push_back(*FirebaseSDKController::InstallationsId); });
    };
    // Two rounds wait at the same time before the start is finished, so both callbacks have to be
    // kept and not replaced by each other.
    ask();
    ask();
    EXPECT_THAT(idsSeen, IsEmpty());
    run.Settle();
    // No step follows, so a request after the start has to be answered within the call.
    ask();

    // Three callbacks leave three entries. The first two run as soon as Firebase is ready, when
    // the id is still empty; the third already finds it.
    EXPECT_THAT(idsSeen, ElementsAre("", "", Not(IsEmpty())));
}

TEST(ServiceLog, HoldsNoKeyOrTokenAndNamesEachStandInOnce) {
    MarketingRun run;
    run.Wait(2);

    // Proves that a token really came. Without that, finding no token text in the log would mean
    // nothing.
    ASSERT_EQ(CountLogged("registration token received"), 1);
    EXPECT_EQ(CountLogged("made-up-key"), 0);
    EXPECT_EQ(CountLogged("local-token"), 0);
    EXPECT_EQ(CountLogged("is a local stand-in"), 6);
}

}  // namespace
