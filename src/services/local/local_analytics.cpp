/*
 * Turns analytics calls into recorded lines of text, and gives answers only where the caller waits
 * for one. Facebook's start and the AppsFlyer conversion data are answered through Later, so the
 * caller has returned from its request before the answer comes. The AppsFlyer answers go to the
 * listener that Initialize stored, so Initialize has to come before Start or
 * RequestConversionData.
 */
#include "services/local/local_analytics.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

// Tests whether a value is present, not whether it is nonzero: "coins" with 0.5 gives "coins 0.5",
// a value of 0 is still written, and no value leaves the bare name.
std::string Valued(const std::string& name, std::optional<float> value) {
    return value ? fmt::format("{} {}", name, *value) : name;
}

}  // namespace

void LocalFacebook::Start(const std::string& appId, std::function<void()> done) {
    Record("Start {}", appId);
    Later([this, done] {
        // Set before done runs, so that the callback can ask HasStarted for the outcome; done
        // itself is called on failure too and carries no result.
        hasStarted = !Fails(LocalFailure::FacebookStart);
        done();
    });
}

void LocalFacebook::LogEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) {
    Record("LogEvent {}{}", Valued(name, valueToSum), Listed(parameters));
}

void LocalGameAnalytics::DesignEvent(const std::string& id, std::optional<float> value, const EventParameters& fields) {
    Record("DesignEvent {}{}", Valued(id, value), Listed(fields));
}

void LocalGameAnalytics::ProgressionEvent(Progression status, const std::string& progression) {
    Record("ProgressionEvent {} {}", engine::NameOf(status), progression);
}

void LocalGameAnalytics::AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                                 std::optional<AdError> noAdReason) {
    // The reason brings its own leading space, so a line without one ends right after the
    // placement.
    Record("AdEvent {} {} {} {}{}", engine::NameOf(action), engine::NameOf(type), sdkName, placement,
           noAdReason ? fmt::format(" {}", engine::NameOf(*noAdReason)) : "");
}

void LocalAppsflyer::Initialize(const std::string&, const std::string& appId, engine::Ref<Listener> newListener) {
    Record("Initialize {}", appId);
    listener = newListener;
}

void LocalAppsflyer::Start() {
    Record("Start");
    Later([this] { DeliverConversionData(); });
}

void LocalAppsflyer::RequestConversionData() {
    Record("RequestConversionData");
    Later([this] { DeliverConversionData(); });
}

void LocalAppsflyer::DeliverConversionData() {
    if (!listener) return;
    if (Fails(LocalFailure::ConversionData)) return listener->onConversionDataFail("The server cannot be reached");
    // Starts as an object because a default json value is null: with no conversion data configured
    // the listener gets "{}" and not "null".
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : LocalServices::Current().conversionData) data[key] = value.text;
    listener->onConversionDataSuccess(data.dump());
}

void LocalAppsflyer::SendEvent(const std::string& name, const Values& values) {
    Record("SendEvent {}{}", name, Listed({values.begin(), values.end()}));
}

}  // namespace services
