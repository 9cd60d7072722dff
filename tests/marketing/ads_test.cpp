/*
 * Runs the ad manager and the attribution tracking against local ad and reporting services, and
 * compares the calls these record with the expected text. A test starts a MarketingRun, lets it
 * settle, usually drops the calls made during the start, then acts and takes the new calls. Taking
 * calls also empties the record, so each check sees only what happened since the one before. The
 * settings and the behaviour of the services come in as JSON, and some tests change the running
 * services through LocalServices::Current().
 */
#include <fmt/ranges.h>

#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/app_tracking/app_tracking_manager.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/ui/info_dialog_panel.h"
#include "services/sdk/appsflyer_sdk.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/firebase_sdk.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using enum MarketingRun::Platforms;
using services::AppsflyerSdk;
using services::FacebookSdk;
using services::MaxSdk;

constexpr const char* kNoCooldown = R"({"DiscardInterstitialCooldown": true})";

// Asks the SDK each time instead of keeping a reference, since several tests build a new run for
// each case.
marketing::Ads::AdManager& Ads() {
    return *MarketingSDK::Ads();
}

// The Firebase calls are not dropped here.
void ForgetCalls() {
    TakeCalls<FacebookSdk>();
    TakeCalls<AppsflyerSdk>();
    TakeCalls<MaxSdk>();
}

/// The names of the events in such calls as "LogEvent NAME ...".
std::string EventNames(const Lines& calls) {
    Lines names;
    for (const std::string& call : calls) {
        // In "SendEvent vn_inter_click af_quantity='1'" the name starts at 10 and the next space
        // is at 24, so 14 characters are taken. Without a second space the count is huge and
        // substr stops at the end of the text. Without any space, npos + 1 is 0 and the whole call
        // is taken.
        const std::size_t start = call.find(' ') + 1;
        names.push_back(call.substr(start, call.find(' ', start) - start));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

TEST(InterstitialAd, EndsInItsCallbackOnceOnEveryPath) {
    // Allowed and not expected, as only the "failed" case gets as far as a display error.
    AllowLoggedError("interstitial ad display failed with error code DisplayFailed");
    struct Case {
        const char *path, *marketing, *services, *reported, *attributed;
        bool off = false;
    };
    // The reports tell the paths apart. A show that is off or cooling down reports nothing, a
    // missing ad is a missed opportunity as well as a failure, and an empty unit id is a failure
    // only. A failed display has already been reported as shown, and like a closed ad it is
    // followed by the next load.
    for (const Case& c : std::vector<Case>{
             {"off", kNoCooldown, "{}", "", "", true},
             {"cooling down", "{}", "{}", "", ""},
             {"not ready", kNoCooldown, R"({"adFill": false})",
              "InterstitialMissedOpportunity InterstitialAdShowFailed", "vn_inter_miss_opp"},
             {"no unit",
              R"({"DiscardInterstitialCooldown": true, "SDKConfigs": {"AppLovinAndroidInterstitialAdUnitId": ""}})",
              "{}", "InterstitialAdShowFailed", ""},
             {"failed", kNoCooldown, R"({"failures": ["AdDisplay"]})",
              "InterstitialAdShown InterstitialAdShowFailed InterstitialAdLoadRequested InterstitialAdLoaded",
              "vn_inter_imp"},
             {"closed", kNoCooldown, "{}", "InterstitialAdShown InterstitialAdLoadRequested InterstitialAdLoaded",
              "vn_inter_imp ad_revenue"}}) {
        SCOPED_TRACE(c.path);
        MarketingRun run({.marketing = c.marketing, .services = c.services});
        run.Settle();
        // Settling has already reported the start and the first loads, which would otherwise mix
        // with those of the show.
        ForgetCalls();
        if (c.off) Ads().DisableInterstitial();

        int completions = 0;
        Ads().ShowInterstitial([&] { ++completions; }, "level_finish");
        run.Settle();

        // Catches a callback that is lost as well as one that is called twice, for instance on
        // failure and again on closing.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(EventNames(TakeCalls<FacebookSdk>()), c.reported);
        EXPECT_EQ(EventNames(TakeCalls<AppsflyerSdk>()), c.attributed);
    }
}

TEST(RewardedAd, EndsInItsCallbackOnceOnEveryPathAndOnlyARewardRestartsTheCooldown) {
    AllowLoggedError("rewarded ad showing failed with error code DisplayFailed");
    struct Case {
        const char *path, *services;
        bool earned;
        const char* reported;
    };
    for (const Case& c : std::vector<Case>{
             {"not ready", R"({"adFill": false})", false, "RewardedMissedOpportunity RewardedAdShowFailed"},
             {"failed", R"({"failures": ["AdDisplay"]})", false,
              "RewardedAdShown RewardedAdShowFailed RewardedAdLoadRequested RewardedAdLoaded"},
             {"closed early", R"({"adsWatchedToEnd": false})", false,
              "RewardedAdShown RewardedAdLoadRequested RewardedAdLoaded"},
             {"rewarded", "{}", true,
              "RewardedAdShown RewardedAdRewardEarned RewardedAdLoadRequested RewardedAdLoaded"}}) {
        SCOPED_TRACE(c.path);
        MarketingRun run({.services = c.services});
        // Has to outlast the default interstitial cooldown: the three cases without a reward
        // expect it to be finished at the end.
        run.Wait(35);
        ForgetCalls();

        std::vector<bool> results;
        Ads().ShowRewarded([&](bool earned) { results.push_back(earned); }, "chest");
        run.Settle();

        // One element means one call, so a second result fails the test even if it has the same
        // value.
        EXPECT_THAT(results, ElementsAre(c.earned));
        EXPECT_EQ(EventNames(TakeCalls<FacebookSdk>()), c.reported);
        EXPECT_EQ(Ads().IsInterstitialCooldownFinished(), !c.earned);
    }
}

TEST(RewardedAd, ARequestWhileOneIsShowingIsRefusedAndTheFirstStillPays) {
    MarketingRun run;
    run.Settle();
    Lines results;
    for (const char* request : {"first", "second"}) {
        Ads().ShowRewarded(
            [&results, request](bool earned) { results.push_back(fmt::format("{} {}", request, earned)); });
    }
    run.Settle();

    // The refusal arrives first, while the first ad is still open; that ad is only watched to its
    // end during Settle.
    EXPECT_THAT(results, ElementsAre("second false", "first true"));
}

TEST(RewardedAd, WithoutAnAdShowsTheToastAndMissesOneOpportunityInFiveSeconds) {
    MarketingRun run({.services = R"({"adFill": false})"});
    // Twelve requests 1.05 seconds apart last 12.6 seconds and yield two events, not twelve. The
    // odd step keeps every request off the exact five-second marks: the nearest come at 5.25 and
    // 10.5.
    for (int second = 1; second <= 12; ++second) {
        run.Wait(1.05);
        Ads().ShowRewarded(nullptr);
    }
    EXPECT_EQ(EventNames(Only("SendEvent", TakeCalls<AppsflyerSdk>())), "vn_rew_miss_opp vn_rew_miss_opp");

    engine::Object& toast = engine::Scene::Find<marketing::UI::InfoDialogPanel>()->Owner();
    EXPECT_EQ(toast.GetBelow<engine::Text>().text, "No ads available yet");
    // The waits add up, so the alpha is checked 0.2, 1.2, 1.7 and 2.2 seconds after the last
    // request. Half alpha at 0.2 shows that this request started the fade afresh, though the one
    // before came only 1.05 seconds earlier.
    for (auto [seconds, alpha] : {std::pair{0.2, 0.5}, {1.0, 1.0}, {0.5, 0.5}, {0.5, 0.0}}) {
        run.Wait(seconds);
        EXPECT_NEAR(toast.GetBelow<engine::CanvasGroup>().alpha, alpha, 0.01);
    }
}

TEST(InfoDialogPanel, TakesItsHeightFromTheSettingsAndKeepsItsWidth) {
    MarketingRun run;
    run.Settle();
    auto& panel = *engine::Scene::Find<marketing::UI::InfoDialogPanel>();
    auto& box = panel.Owner().FindChild("Message")->Get<engine::Box>();
    // The x anchors differ from each other and both y anchors start at 0, so it shows if
    // Initialize touches x or sets only one y.
    box.SetAnchors({0.1f, 0}, {0.9f, 0});
    marketing::Settings settings;
    settings.InfoDialogVerticalPosition = 0.8f;
    panel.Initialize(settings);
    EXPECT_EQ(box.AnchorMin(), engine::Vec2(0.1f, 0.8f));
    EXPECT_EQ(box.AnchorMax(), engine::Vec2(0.9f, 0.8f));
    EXPECT_EQ(box.Offset(), engine::Vec2());
}

TEST(InterstitialAd, WaitsForTheCooldownOfTheRemoteValuesAfterTheStartAndAfterEachShow) {
    MarketingRun run({.services = R"({"remoteValues": {"InterstitialCooldown": 12}})"});
    run.Wait(2);
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    // The first cooldown counts from the start, not from the arrival of the remote values: 2 of
    // its 12 seconds have passed, which leaves 10. The second counts from the show at the end of
    // the first round and takes the full 12. Each is checked half a second before and after its
    // end.
    for (double secondsLeft : {10, 12}) {
        run.Wait(secondsLeft - 0.5);
        EXPECT_FALSE(Ads().IsInterstitialAvailable());
        run.Wait(1);
        EXPECT_TRUE(Ads().IsInterstitialAvailable());
        Ads().ShowInterstitial(nullptr);
    }

    ExpectLoggedError("tried to be set as -1 but must be >= 0.");
    Ads().SetInterstitialCooldown(-1);
    // The refused value leaves the remote one in place.
    EXPECT_EQ(Ads().InterstitialCooldown(), 12);
}

TEST(AdLoading, BacksOffUpTo64SecondsAndStartsOverAfterASuccess) {
    for (const char* load : {"Load Interstitial", "Load Rewarded"}) {
        SCOPED_TRACE(load);
        MarketingRun run({.marketing = kNoCooldown, .services = R"({"adFill": false})"});
        // Measures the time until the next load of this format, rounded to whole seconds. The
        // limit of 70 lies just above the longest wait of 64. Taking the calls at each look drops
        // the loads already counted.
        const auto secondsToNextLoad = [&] {
            const float start = engine::Time::Now();
            EXPECT_TRUE(run.StepUntil([&] { return !Only(load, TakeCalls<MaxSdk>()).empty(); }, 70));
            return std::lround(engine::Time::Now() - start);
        };
        // The first load comes at once, then each failure doubles the wait until it stays at 64.
        for (int seconds : {0, 2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), seconds);

        // One load succeeds here, and filling is switched off again before the shows use up the
        // ads. The loads that follow fail, but wait 0 and 2 seconds instead of 64.
        services::LocalServices::Current().adFill = true;
        run.Settle();
        services::LocalServices::Current().adFill = false;
        Ads().ShowInterstitial(nullptr);
        Ads().ShowRewarded(nullptr);
        for (int seconds : {0, 2}) EXPECT_EQ(secondsToNextLoad(), seconds);
    }
}

TEST(BannerAd, IsCreatedAsTheSettingsSayAndShownOnceLoaded) {
    MarketingRun run({.marketing = R"({"BannerPosition": "TopRight", "BannerBackgroundColor": "black"})"});
    run.Settle();
    EXPECT_THAT(TakeCalls<MaxSdk>(),
                IsSupersetOf({"CreateBanner banner-unit TopRight", "SetBannerBackground banner-unit 0 0 0 1",
                              "ShowBanner banner-unit"}));

    // Showing while disabled must send nothing, so the hiding is the only call. Enabling is then
    // enough to bring the banner back without another ShowBanner from the caller.
    Ads().DisableBanner();
    Ads().ShowBanner();
    run.Settle();
    EXPECT_THAT(TakeCalls<MaxSdk>(), ElementsAre("HideBanner banner-unit"));
    Ads().EnableBanner();
    run.Settle();
    EXPECT_THAT(TakeCalls<MaxSdk>(), Contains("ShowBanner banner-unit"));

    // Android counts 160 dots per inch as one pixel per unit, so 320 doubles the sizes: 50 units
    // give 100 pixels on a phone, and 90 give 180 on a tablet.
    run.host.density = 320;
    EXPECT_EQ(Ads().GetBannerHeight(), 100);
    services::LocalServices::Current().isTablet = true;
    EXPECT_EQ(Ads().GetBannerHeight(), 180);
}

TEST(AdClicks, AreReportedForBannersAndInterstitialsOnly) {
    MarketingRun run;
    run.Settle();
    ForgetCalls();

    // Raises a click for every format, so the lists below also show which formats stay silent.
    for (MaxSdk::Format format : engine::EnumValues<MaxSdk::Format>()) services::Get<MaxSdk>().onClicked.Raise(format);

    EXPECT_EQ(EventNames(TakeCalls<FacebookSdk>()), "BannerAdClicked InterstitialAdClicked");
    EXPECT_THAT(TakeCalls<AppsflyerSdk>(), ElementsAre("SendEvent vn_inter_click af_quantity='1'"));
}

TEST(AdRevenue, ReachesAttributionWithFiveDecimalsAndNeverNegative) {
    struct Case {
        double revenue;
        const char *network, *revenueSent, *networkSent;
    };
    MarketingRun run;
    run.Settle();
    // The revenue is cut to five decimals and a negative one becomes zero. The network name is put
    // in lower case, its space becomes an underscore and its tab is dropped, while an empty name
    // stays empty.
    for (const Case& c : {Case{0.0012345, "Big Network", "0.00123", "big_network"},
                          {-1, "A\tB", "0.00000", "ab"},
                          {12, "", "12.00000", ""}}) {
        ForgetCalls();
        services::Get<MaxSdk>().onRevenuePaid.Raise(
            MaxSdk::Format::Rewarded, {.unit = "u", .networkName = c.network, .placement = "p", .revenue = c.revenue});
        EXPECT_THAT(
            TakeCalls<AppsflyerSdk>(),
            ElementsAre(fmt::format("SendEvent ad_revenue af_currency='USD' af_revenue='{}' af_adrev_placement_id='p' "
                                    "ad_unit_id='u' af_adrev_network_name='{}' "
                                    "af_adrev_mediated_network_name='applovin_max_sdk' af_adrev_ad_type='rewarded'",
                                    c.revenueSent, c.networkSent)));
    }

    // An unknown platform id is logged as an error and sends no event at all.
    ExpectLoggedError("Undefined Ad Platform ID.");
    MarketingSDK::AppTracking()->TrackAdRevenueEvent({.platformID = "Other"});
    EXPECT_THAT(TakeCalls<AppsflyerSdk>(), IsEmpty());
}

TEST(Attribution, KeepsTheConversionDataOnceItHasCome) {
    MarketingRun run(
        {.services = R"({"conversionData": {"af_status": "Non-organic", "media_source": "m", "adgroup_id": 7}})"});
    EXPECT_FALSE(MarketingSDK::AppTracking()->AppTrackingConversionData());
    run.Settle();

    const auto data = MarketingSDK::AppTracking()->AppTrackingConversionData().value();
    // FieldsAre goes by position, so the order of the fields in the struct matters here. The
    // numeric adgroup_id 7 arrives as the text "7", and values that were not delivered are nullopt
    // rather than empty text.
    EXPECT_THAT(data, FieldsAre(MarketingSDK::AppTracking()->AppTrackingUserId(), "appsflyer", Optional(StrEq("m")),
                                Eq(std::nullopt), Eq(std::nullopt), Optional(StrEq("7")), false));

    // The status changes after the data has come, and a single step is enough for IsOrganic to
    // follow it.
    services::LocalServices::Current().conversionData["af_status"].text = "Organic";
    run.Step();
    EXPECT_TRUE(MarketingSDK::AppTracking()->AppTrackingConversionData()->IsOrganic);
}

TEST(Attribution, BuildsTheConversionValueOnAnIPhonesFirstDayOnly) {
    MarketingRun run;
    MarketingSDK::RemoteConfig()->SetValue("InterstitialConversionValueFactors", "0.5_2_25");
    run.Settle();
    auto& tracking = *MarketingSDK::AppTracking();
    const auto valueAfterImpression = [&tracking] {
        tracking.TrackInterstitialImpressionEvent();
        return tracking.ConversionValueInt();
    };
    // The device is not an iPhone yet, so this impression gives 0. It is not counted either, as
    // the five after it bring the count to exactly 5.
    EXPECT_EQ(valueAfterImpression(), 0);

    run.host.device.Edit().platform = engine::DevicePlatform::IPhone;
    // One value for each of five impressions. An iOS conversion value has six bits, so 63 is the
    // highest possible.
    for (int value : {0, 2, 28, 52, 63}) EXPECT_EQ(valueAfterImpression(), value);
    EXPECT_THAT(TakeCalls<services::FirebaseSdk>(), IsSupersetOf({"SetUserProperty ConversionValue='63'",
                                                                  "SetUserProperty ConversionInterstitialCount='5'"}));

    // A full day later the first day is over, and another impression leaves the count at 5.
    run.host.Advance(24 * 3600);
    valueAfterImpression();
    EXPECT_EQ(tracking.ShownInterstitialCount(), 5);
}

TEST(DoNothingAds, PayAtOnceAndReportNothing) {
    MarketingRun run({.marketing = R"({"AdPlatformTypeName": "", "GDPRPlatformTypeName": ""})"});
    run.Settle();
    bool earned = false;

    // No step runs between the request and the check, so the callback has to be called within
    // ShowRewarded.
    Ads().ShowRewarded([&](bool result) { earned = result; });

    EXPECT_TRUE(earned);
    EXPECT_THAT(Only("LogEvent", TakeCalls<FacebookSdk>()), ElementsAre("LogEvent FirstSession"));
}

TEST(PlaceholderAds, StopTheGameUntilTheyAreTapped) {
    MarketingRun run(
        {.platforms = DoNothing, .marketing = R"({"ShowDummyAds": true, "DiscardInterstitialCooldown": true})"});
    run.Settle();
    Ads().ShowBanner();
    Lines results;
    // Closes the open ad and checks that the game time stands still until the tap and runs again
    // right after it. Each ad has to be finished this way before the next is requested.
    const auto finishBy = [&run](const char* button) {
        run.Wait(1);
        EXPECT_EQ(engine::Time::Scale(), 0);
        run.TapButton(button);
        EXPECT_EQ(engine::Time::Scale(), 1);
    };

    Ads().ShowInterstitial([&] { results.push_back("over"); });
    finishBy("Close");
    for (const char* button : {"Claim", "Close"}) {
        Ads().ShowRewarded([&](bool earned) { results.push_back(earned ? "earned" : "nothing"); });
        finishBy(button);
    }

    EXPECT_THAT(results, ElementsAre("over", "earned", "nothing"));
    EXPECT_FALSE(engine::IsOverUi({270, 20})) << "the banner catches no touches";
}

}  // namespace
