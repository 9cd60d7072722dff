#include <httplib.h>

#include <future>
#include <thread>

#include "engine/scene/scene.h"
#include "marketing/core/data_collection/data_collection_manager.h"
#include "marketing/core/ui/privacy_policy_panel.h"
#include "services/sdk/appsflyer_sdk.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/firebase_sdk.h"
#include "services/sdk/game_analytics_sdk.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using namespace marketing::DataCollection;

constexpr const char* kInEurope = R"({"consentDialogState": "Applies", "countryCode": "DE"})";
constexpr const char* kAnalyticsStart = "Initializing Analytics Manager.";
constexpr const char* kNotificationStart = "Initializing Notification Manager.";

// Looks the manager up through the facade on each call, so it stays valid after a relaunch but
// needs a live run that has its settings.
DataCollectionManager& Consent() {
    return *MarketingSDK::DataCollectionManager();
}

std::size_t OpenPanels() {
    return engine::Scene::FindAll<marketing::UI::PrivacyPolicyPanel>().size();
}

// Each row is one fresh player. A null tap means that no panel may need an answer, so the status
// must come from the requirement and region alone.
TEST(Consent, IsAskedWhereItMustBeAndSurvivesARestart) {
    using enum ConsentStatus;
    struct Case {
        const char *requirement, *region, *tap;
        ConsentStatus status;
        bool sharable;
    };
    // Under GDPR an unknown region leaves the status at None and data still sharable, while
    // PrivacyPolicy asks even where the region says DoesNotApply.
    for (const Case& c : std::vector<Case>{{"GDPR", "Applies", "Accept", Accepted, true},
                                           {"GDPR", "Applies", "Reject", Rejected, false},
                                           {"GDPR", "DoesNotApply", nullptr, NotRequired, true},
                                           {"GDPR", "Unknown", nullptr, None, true},
                                           {"PrivacyPolicy", "Applies", "Reject", Rejected, false},
                                           {"PrivacyPolicy", "DoesNotApply", "Accept", Accepted, true},
                                           {"None", "Applies", nullptr, Accepted, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.requirement, c.region));
        // Log lines of earlier rows still count, so each row compares against the totals taken
        // before its own run starts.
        const int earlierStarts = CountLogged(kAnalyticsStart);
        const int earlierNotificationStarts = CountLogged(kNotificationStart);
        MarketingRun run({.marketing = fmt::format(R"({{"ConsentRequirement": "{}"}})", c.requirement),
                          .services = fmt::format(R"({{"consentDialogState": "{}"}})", c.region)});
        run.Wait(2);
        // Where an answer is needed, two seconds pass without one, and neither manager may have
        // started by then.
        if (c.tap) {
            EXPECT_EQ(CountLogged(kAnalyticsStart), earlierStarts);
            EXPECT_EQ(CountLogged(kNotificationStart), earlierNotificationStarts);
            run.TapButton(c.tap);
        }
        // Pass 1 checks the launch that was answered, pass 2 the relaunch. Nothing is tapped in
        // between, so a lost answer would show as an open panel or a missing start. With 3 earlier
        // starts the analytics count must be 4, then 5.
        for (int runs : {1, 2}) {
            EXPECT_EQ(OpenPanels(), 0);
            EXPECT_EQ(Consent().ConsentStatus(), c.status);
            EXPECT_EQ(Consent().IsDataSharable(), c.sharable);
            EXPECT_EQ(CountLogged(kAnalyticsStart), earlierStarts + runs);
            if (runs == 2) break;
            run.Relaunch();
            run.Settle();
        }
    }
}

void ExpectEveryServiceWasLastToldNotToShare() {
    // Cuts the call's name and the space after it: "SetAutomaticEvents false" gives "false". A
    // service that was never called gives "never", which fails the comparison too.
    const auto lastOf = [](std::string_view call, const Lines& calls) {
        const Lines matching = Only(call, calls);
        return matching.empty() ? "never" : matching.back().substr(call.size() + 1);
    };
    // Kept in a variable because two settings are read from it; a second TakeCalls would come back
    // empty.
    const Lines facebook = TakeCalls<services::FacebookSdk>();
    EXPECT_EQ(lastOf("SetAutomaticEvents", facebook), "false");
    EXPECT_EQ(lastOf("SetAdvertiserIdCollection", facebook), "false");
    EXPECT_EQ(lastOf("SetAnalyticsCollection", TakeCalls<services::FirebaseSdk>()), "false");
    EXPECT_EQ(lastOf("SetEventSubmission", TakeCalls<services::GameAnalyticsSdk>()), "false");
    EXPECT_EQ(lastOf("SetHasUserConsent", TakeCalls<services::MaxSdk>()), "false");
    // The sense is reversed here: true is the setting that withholds the user's data.
    EXPECT_EQ(lastOf("AnonymizeUser", TakeCalls<services::AppsflyerSdk>()), "true");
}

TEST(Consent, ARejectionIsTheLastWordToEveryServiceInThatRunAndTheNext) {
    // Before, during and after the start of Firebase by the remote values, at one second.
    for (int frames : {10, 57, 58, 59, 60, 61, 120}) {
        MarketingRun run({.services = kInEurope});
        run.Step(frames);
        run.TapButton("Reject");
        // The first pass has emptied the recorded calls, so the second passes only if the
        // relaunched services are told again.
        for (const char* when : {"that run", "the next"}) {
            SCOPED_TRACE(fmt::format("{}, rejected after {} frames", when, frames));
            run.Wait(2);
            ExpectEveryServiceWasLastToldNotToShare();
            run.Relaunch();
        }
    }
}

TEST(Consent, ARejectionReachesTheServicesWhenTheRegionIsOnlyLearntAfterTheCheck) {
    // The stored 1 is a rejection from an earlier launch. No button is tapped, so the services can
    // learn of it only from the preference.
    MarketingRun run({.marketing = R"({"ConsentRequirement": "PrivacyPolicy"})",
                      .services = kInEurope,
                      .preferences = R"({"GDPRConsentStatus": 1})"});
    run.Wait(2);

    ExpectEveryServiceWasLastToldNotToShare();
    EXPECT_EQ(CountLogged(kAnalyticsStart), 1);
}

TEST(Consent, ThePanelOpensItsPagesAndAChangeOfMindStartsNothingAgain) {
    MarketingRun run(
        {.marketing = R"({"SDKConfigs": {"TermsOfUseURL": "https://example.com/terms"}})", .services = kInEurope});
    run.Settle();
    // The European region already brings the panel up by itself; asking for it again must not
    // stack a second one, as the count below checks.
    Consent().ShowGDPRConsentPanel();
    run.TapButton("Terms");
    run.TapButton("Policy");
    // Only the terms page may have been opened: the tap on Policy adds no page, and neither tap
    // closes the panel.
    EXPECT_THAT(run.host.openedPages, ElementsAre("https://example.com/terms"));
    EXPECT_EQ(OpenPanels(), 1);

    // Three answers, but only two change the status: to Accepted, then to Rejected. The repeated
    // Accept changes nothing, and two completed checks are expected below. The managers must still
    // have started just once.
    for (const char* answer : {"Accept", "Accept", "Reject"}) {
        Consent().ShowGDPRConsentPanel();
        run.TapButton(answer);
    }

    EXPECT_FALSE(Consent().IsDataSharable());
    EXPECT_EQ(CountLogged("GDPR consent check procedure completed"), 2);
    EXPECT_EQ(CountLogged(kAnalyticsStart), 1);
    EXPECT_EQ(CountLogged(kNotificationStart), 1);
    EXPECT_THAT(TakeCalls<services::FirebaseSdk>(),
                IsSupersetOf({"LogEvent ConsentPanelShown ConsentRequirmentReason='UserCountryObligation'",
                              "LogEvent UserAcceptedConsent"}));
}

/// A shared store that answers every key with one text.
template <char Answer>
struct FixedStore : marketing::AppGroup::AppGroupPlatformBase {
    // The registry builds the store from the settings alone, so the answer has to travel in the
    // type, as a template argument.
    explicit FixedStore(marketing::Settings&) {}
    std::vector<std::string> GetKeys() const override { return {}; }
    bool SetValue(const std::string&, const std::string&) override { return false; }
    // The braces make a string of that one character.
    std::optional<std::string> GetValue(const std::string&) const override { return std::string{Answer}; }
    void Remove(const std::string&) override {}
    void RemoveAll() override {}
};

// Stores a rejection (1) as the preference and lets the shared store disagree. No frame is
// stepped, so this is the status right after the facade is created. It is read while the run is
// still alive, as the facade goes with it.
template <char Answer>
ConsentStatus StatusWithSharedValue() {
    MarketingRun run(
        {.marketing = R"({"AppGroupPlatformTypeName": "Fixed"})",
         .preferences = R"({"GDPRConsentStatus": 1})",
         .moreTypes = [](engine::Registry& registry) {
             registry.AddFactory<FixedStore<Answer>, marketing::AppGroup::AppGroupPlatformBase, marketing::Settings&>(
                 "Fixed");
         }});
    return Consent().ConsentStatus();
}

TEST(Consent, TheSharedStoreHoldsOverThePreferenceOnlyWithAWholeNumber) {
    // '2' reads as a number and overrides the stored 1, giving Accepted; 'x' does not, so the
    // stored 1 stands and gives Rejected.
    EXPECT_EQ(StatusWithSharedValue<'2'>(), ConsentStatus::Accepted);
    EXPECT_EQ(StatusWithSharedValue<'x'>(), ConsentStatus::Rejected);
}

TEST(GdprWebService, AnythingButAClearAnswerIsUnknown) {
    ExpectLoggedError("Response Error - ProtocolError");
    ExpectLoggedError("Response Error - ConnectionError");
    using enum GDPRComplianceResult;
    struct Case {
        int status;  ///< 0 for a service that is not there, -1 for one that never answers.
        const char* body;
        GDPRComplianceResult result;
        const char* country;
    };
    // Without a true or false in gdpr_applies the country is dropped as well: "US" becomes "ZZ". A
    // 500 is Unknown even though its body could be read.
    for (const Case& c :
         std::vector<Case>{{200, R"({"gdpr_applies": true, "country_code": "DE"})", Applies, "DE"},
                           {200, R"({"gdpr_applies": false, "country_code": "US"})", DoesNotApply, "US"},
                           {200, R"({"country_code": "US"})", Unknown, "ZZ"},
                           {200, R"({"gdpr_applies": "no", "country_code": "US"})", Unknown, "ZZ"},
                           {200, "<html>", Unknown, "ZZ"},
                           {200, "", Unknown, "ZZ"},
                           {500, R"({"gdpr_applies": false})", Unknown, "ZZ"},
                           {0, "", Unknown, "ZZ"},
                           {-1, "", Unknown, "ZZ"}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.status, c.body));
        // Declared before the server and its thread, so that it outlives a handler still waiting
        // on it.
        std::promise<void> givenUp;
        const std::future<void> hasGivenUp = givenUp.get_future();
        httplib::Server server;
        server.Get("/gdpr", [&](const httplib::Request&, httplib::Response& response) {
            if (c.status < 0) return hasGivenUp.wait();
            response.status = c.status;
            response.body = c.body;
        });
        // Binding comes before listening so that the port is known for the settings below.
        const int port = server.bind_to_any_port("127.0.0.1");
        const std::jthread listener([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // The loop above has to finish first, since stopping a server that is not yet running has
        // no effect. For the 0 row the port then has nobody listening.
        if (c.status == 0) server.stop();

        MarketingRun run(
            {.marketing =
                 R"({"GDPRPlatformTypeName": "Vornic.MarketingSDK.Production.DataCollection.VornicGDPRPlatform"})",
             .other = fmt::format(R"({{"GDPRServiceSettings": {{"url": "http://127.0.0.1:{}"}}}})", port)});
        // The reply comes over a real socket, so waiting follows the wall clock. Failures set the
        // country too, to "ZZ", which makes a non-empty country the sign that the check is over.
        EXPECT_TRUE(run.StepUntilInRealTime([] { return !Consent().CountryCode().empty(); }));
        // Releases the handler of the -1 row. This has to precede the stop and the thread's join
        // at the end of the row, which would otherwise wait for that handler forever.
        givenUp.set_value();
        if (c.status != 0) server.stop();

        EXPECT_EQ(Consent().GDPRComplianceResult(), c.result);
        EXPECT_EQ(Consent().CountryCode(), c.country);
    }
}

}  // namespace
