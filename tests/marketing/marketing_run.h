#pragma once

#include "marketing/core/marketing_sdk.h"
#include "marketing/core/settings.h"
#include "services/local/stand_in.h"
#include "services/sdk/binding.h"
#include "tests/support/test_run.h"

using marketing::MarketingSDK;
using Lines = std::vector<std::string>;

/// A run that holds the marketing facade and nothing of the game.
class MarketingRun : public TestRun {
public:
    enum class Platforms { DoNothing, Production };
    struct Setup {
        /// Production is examples/local-services.json without the analytics client.
        Platforms platforms = Platforms::Production;
        /// JSON, merged over "MarketingSettings", over "LocalServices" and over the whole settings file.
        std::string marketing = "{}";
        std::string services = "{}";
        std::string other = "{}";
        std::string preferences;
        std::function<void(engine::Registry&)> moreTypes;
    };

    MarketingRun() : MarketingRun(Setup{}) {}
    /// Ends with the facade created, before its first frame.
    explicit MarketingRun(const Setup& setup);

    void Relaunch();
    /// Steps until the stand-ins have answered all that the start asks of them, but for the remote values.
    void Settle() { Step(10); }
    /// Taps the one button of this name that can be tapped; fails the test when there is none.
    void TapButton(std::string_view name);
};

/// The calls that an SDK's stand-in has received since this was last asked.
template <class Sdk>
Lines TakeCalls() {
    const auto calls = std::exchange(dynamic_cast<services::StandIn&>(services::Get<Sdk>()).calls, {});
    return {calls.begin(), calls.end()};
}

/// The lines that begin so.
Lines Only(std::string_view start, Lines lines);
