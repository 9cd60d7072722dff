/*
 * Sends reports through the analytics manager to the client's platform and reads back what the
 * client has cached on disk. The reports are made once the run has settled; CachedEvents then
 * opens a cache of its own on the same data folder, and each event is compared as JSON text.
 */
#include <nlohmann/json.hpp>

#include "analytics/caching/file_system_event_cacher.h"
#include "analytics/core/settings.h"
#include "analytics/register_types.h"
#include "game/analytics/quenfel_adapter.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace marketing::Analytics;
using marketing::Ads::AdFailReason;
using marketing::Ads::AdType;

/// The text of each event in the client's cache.
Lines CachedEvents(const TestRun& run) {
    using namespace Vornic::Quenfel;
    // The pass phrase has to be the one the running client uses, so it is loaded from the same
    // settings.
    Caching::FileSystemEventCacher cache(run.DataFolder(), Core::AnalyticsClientSettings::Load().passPhrase);
    Lines events;
    for (const auto& batch : cache.GetEvents({})) {
        // dump() without arguments writes no spaces, so the expected parts have none after the
        // colons either.
        for (const auto& event : batch->Events()) events.push_back(event.dump());
    }
    return events;
}

TEST(AnalyticsClientPlatform, PassesOnLevelsImpressionsAndAdFailuresOnly) {
    MarketingRun run({.platforms = MarketingRun::Platforms::DoNothing,
                      .marketing = R"({"isActiveQuenfel": true,
                          "AnalyticsPlatformTypeName": ["Vornic.MarketingSDK.Production.Analytics.QuenfelAnalyticsPlatform"]})",
                      .moreTypes = Vornic::Quenfel::RegisterTypes});
    run.Settle();
    QuenfelAdapter::SetHyperCasualUserData(3);
    AnalyticsManager& reports = *MarketingSDK::Analytics();
    const auto impression = [&reports](AdType type, const char* origin, const char* screen, double revenue) {
        reports.LogAdEvent({type,
                            AdMoment::Impression,
                            "max",
                            "unit",
                            origin,
                            screen,
                            {},
                            {.NetworkName = "net", .Revenue = revenue}});
    };

    // This event and the Shown moment below must leave no trace: seven reports make five cached
    // events.
    reports.LogGenericEvent("Ignored");
    reports.LogAdEvent({AdType::Rewarded, AdMoment::Shown});
    reports.LogLevelEvent(3, "Pool", LevelStatus::Success, 1.5f);
    impression(AdType::Banner, "", "SagaMap", 0.5);
    impression(AdType::Interstitial, "", "", -1);
    impression(AdType::Rewarded, "ChestRoom", "", 0.5);
    reports.LogAdEvent(
        {AdType::Rewarded, AdMoment::ShowFailed, "max", "unit", "ChestRoom", "", AdFailReason::NotReady});

    // The events are expected in the order of the reports. A banner is named after its screen and
    // a rewarded ad after its origin, both in snake case, so "SagaMap" becomes "saga_map"; without
    // either the name is "default". The revenue of -1 is stored as 0.0.
    const std::vector<Lines> expected{
        {R"("level_id":"Pool")", R"("level_time":1.5)"},
        {R"("ad_name":"saga_map")", R"("screen_name":"saga_map")", R"("cpm":0.5)", R"("cpm_currency":"usd")"},
        {R"("ad_name":"default")", R"("cpm":0.0)"},
        {R"("ad_name":"chest_room")", R"("network":"net")"},
        {R"("log_type":"ad_error")", R"("ad_error_name":"not_ready")", R"("ad_error_code":1)",
         R"("ad_name":"chest_room")"}};
    const Lines events = CachedEvents(run);
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        for (const std::string& part : expected[i]) EXPECT_THAT(events[i], testing::HasSubstr(part));
    }
}

}  // namespace
