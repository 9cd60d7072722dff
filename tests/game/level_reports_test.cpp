/*
 * Plays one level with a recording analytics platform plugged in and compares everything it heard,
 * in order. The platform is registered and named in the settings before a relaunch, since the
 * first launch was made without it. Its record is cleared at the menu, so that only reports of the
 * level itself are compared.
 */
#include "app/register_types.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/platform_factory.h"
#include "tests/game/game_fixture.h"

namespace {

namespace Marketing = Vornic::MarketingSDK::Core;
using namespace Marketing::Analytics;

/// Writes the reports down, with times in whole seconds.
struct Listener : AnalyticsPlatformBase {
    Listener(engine::Component& facade, Marketing::Settings& all) : AnalyticsPlatformBase(facade, all, "Listener") {}

    void Initialize(bool) override { InitializeFinished(); }
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override {
        std::string& line = heard.emplace_back(key);
        for (const Parameter& parameter : parameters) {
            // Floats are taken for times and rounded; parameters of other types keep their own
            // text.
            const float* seconds = std::get_if<float>(&parameter.value);
            line += fmt::format(" {}={}", parameter.name, seconds ? fmt::format("{:.0f}", *seconds) : parameter.Text());
        }
    }
    void LogLevelEvent(int number, Text id, LevelStatus status, std::optional<float> time,
                       const std::optional<Parameters>&) override {
        // A report without a time throws here, so even the start has to send its 0.
        heard.push_back(fmt::format("{} {} {} {:.0f}", number, id, engine::NameOf(status), time.value()));
    }

    std::vector<std::string> heard;
};

TEST(LevelReports, TellTheStartAndTimeTheRoadAndTheIdleAreaApart) {
    GameFixture game({.stages = "Bare", .preferences = R"({"TotalLevelCount": 4})"});
    game.options.settings = R"({"MarketingSettings": {"AnalyticsPlatformTypeName": ["Listener"]}})";
    // Takes the place of the fixture's own registration, so the game's types have to be registered
    // here as well.
    game.options.registerTypes = [](engine::Registry& registry) {
        app::RegisterTypes(registry);
        registry.AddFactory<Listener, AnalyticsPlatformBase, engine::Component&, Marketing::Settings&>("Listener");
    };
    game.Relaunch();
    game.Wait(2);
    auto& listener = dynamic_cast<Listener&>(*Marketing::MarketingSDK::Analytics()->GetAnalyticsPlatform("Listener"));
    listener.heard.clear();

    game.Play();
    game.RunToRoadEnd();
    // These seven seconds must appear in the idle report alone; the success report still carries
    // just the road's time.
    game.Wait(7);
    game.Manager().ExitIdleArea();

    // Worked out from the runner's speed, so that tuning it does not break the test: at a speed of
    // 5, 17 units take 3.4 seconds, written as "3".
    const std::string road = fmt::format("{:.0f}", 17 / game.Runner().ForwardSpeed());
    EXPECT_THAT(listener.heard,
                testing::ElementsAre(
                    "5 GirlDress Start 0", "IdleEnd IdleAreaId=0 ProgressCount=5 OpenedItemCount=0",
                    "LevelEvent LevelProgressIndex=5 LevelID=GirlDress LevelStatus=RunnerEnd LevelTime=" + road,
                    "LevelEvent LevelProgressIndex=5 LevelID=GirlDress LevelStatus=IdleEnd LevelTime=7",
                    "5 GirlDress Success " + road));
}

}  // namespace
