/*
 * Builds the settings and type registrations for a run that holds only the marketing facade, and
 * gives tests the means to relaunch it, tap its buttons and filter recorded calls. Settings are
 * stacked in layers, and a later layer wins over an earlier one.
 */
#include "tests/marketing/marketing_run.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/controls.h"
#include "marketing/core/register_types.h"
#include "marketing/production/register_types.h"
#include "services/register_types.h"

namespace {

using nlohmann::json;

std::string SettingsOf(const MarketingRun::Setup& setup) {
    json settings;
    if (setup.platforms == MarketingRun::Platforms::Production) {
        settings = json::parse(ReadWholeFile(SourceFolder() / "examples/local-services.json"), nullptr, true, true);
        json& layer = settings["MarketingSettings"];
        layer["isActiveQuenfel"] = false;
        // An exact array reference is required here, so the example file has to hold a list under
        // this key; get_ref throws otherwise.
        std::erase_if(layer["AnalyticsPlatformTypeName"].get_ref<json::array_t&>(),
                      [](const json& name) { return name.get<std::string>().ends_with("QuenfelAnalyticsPlatform"); });
    }
    // Set before the test's own layer is merged, so a test can still choose another level.
    settings["MarketingSettings"]["LogLevel"] = "Debug";
    settings["MarketingSettings"].merge_patch(json::parse(setup.marketing));
    // Replaces the section whole, so nothing from the example file remains in it.
    settings["LocalServices"] = json::parse(setup.services);
    settings.merge_patch(json::parse(setup.other));
    return settings.dump();
}

TestRun::Options OptionsOf(const MarketingRun::Setup& setup) {
    // Copies moreTypes, since the setup is often a temporary that is gone before a relaunch.
    const auto registerTypes = [moreTypes = setup.moreTypes](engine::Registry& registry) {
        services::RegisterTypes(registry);
        marketing::RegisterTypes(registry);
        Vornic::MarketingSDK::Production::RegisterTypes(registry);
        if (moreTypes) moreTypes(registry);
    };
    return {.registerTypes = registerTypes, .settings = SettingsOf(setup), .preferences = setup.preferences};
}

constexpr std::string_view kFacade = R"({"MarketingSDK": {}})";

}  // namespace

MarketingRun::MarketingRun(const Setup& setup) : TestRun(OptionsOf(setup)) {
    Build(kFacade);
}

// Restarting leaves no facade in the scene, so it is built again, as at the first launch.
void MarketingRun::Relaunch() {
    Restart();
    Build(kFacade);
}

void MarketingRun::TapButton(std::string_view name) {
    // One frame lets a panel that was just requested appear before the search.
    Step();
    for (const auto& button : engine::Scene::FindAll<engine::Button>()) {
        if (button->Owner().Name() != name || !button->CanBeTapped()) continue;
        return Tap(engine::ScreenCenterOf(button->Owner()));
    }
    ADD_FAILURE() << "no button '" << name << "' can be tapped";
}

// Keeps the order, which callers that take the last match rely on.
Lines Only(std::string_view start, Lines lines) {
    std::erase_if(lines, [start](const std::string& line) { return !line.starts_with(start); });
    return lines;
}
