/*
 * Plays the remote configuration service in three layers: defaults set by the app, values fetched
 * from LocalServices, and values activated from the last fetch. RemoteValue reads only the
 * activated values and the defaults, so a fetch changes nothing until ActivateRemoteValues is
 * called. Activated values go to the preferences, from which the constructor restores them. The
 * other calls are recorded, and answered through Later where they take a callback.
 */
#include "services/local/local_firebase.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/crypto/crypto.h"
#include "engine/storage/preferences.h"

namespace services {
namespace {

constexpr std::string_view kActivatedValuesKey = "LocalServices_ActivatedRemoteValues";
constexpr std::chrono::hours kThrottleLength{1};

// Differs on each call, unlike the installation id, which is asked for under a fixed key.
std::string NewToken() {
    return "local-token-" + engine::NewGuid();
}

}  // namespace

LocalFirebase::LocalFirebase() : StandIn("Firebase") {
    // The last argument turns parse exceptions off: text that is not JSON gives a discarded value,
    // which fails the object test below and leaves no activated values.
    const auto stored = nlohmann::json::parse(engine::Preferences::GetString(kActivatedValuesKey), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) activated[key] = value;
    }
}

void LocalFirebase::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckDependencies");
    using enum DependencyStatus;
    Later([done] { done(Fails(LocalFailure::FirebaseDependencies) ? Unavailable : Available); });
}

void LocalFirebase::GetInstallationId(OnText done) {
    Record("GetInstallationId");
    Later([done] { done(InstallId("LocalServices_FirebaseInstallationId")); });
}

void LocalFirebase::GetInstallationToken(OnText done) {
    Record("GetInstallationToken");
    Later([done] { done(NewToken()); });
}

void LocalFirebase::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty {}='{}'", name, value);
}

void LocalFirebase::LogEvent(const std::string& name, const EventParameters& parameters) {
    Record("LogEvent {}{}", name, Listed(parameters));
}

void LocalFirebase::SetRemoteDefaults(std::map<std::string, std::string> newDefaults, std::function<void()> done) {
    Record("SetRemoteDefaults");
    // Replaces the whole set at once, before done is called, so RemoteValue can already fall back
    // on it.
    defaults = std::move(newDefaults);
    Later(std::move(done));
}

void LocalFirebase::FetchRemoteValues(OnOutcome done) {
    Record("FetchRemoteValues");
    Later([this, done] { done(CompleteFetch()); });
}

// Runs when the answer is due, so failures and values are read then and not at the request. Either
// failure returns before `fetched` is touched, which keeps the result of the last good fetch for
// activation.
FirebaseSdk::Outcome LocalFirebase::CompleteFetch() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (Fails(LocalFailure::RemoteThrottle)) {
        // A fetch throttled at 10:00 reports 11:00 as the end of the throttling.
        lastFetch = {FetchStatus::Throttled, now, now + kThrottleLength};
        return {.errors = {{"Throttled", "Too many requests"}}};
    }
    if (Fails(LocalFailure::RemoteFetch)) {
        lastFetch = {FetchStatus::Failed, now};
        return {.errors = {{"", "The server cannot be reached"}}};
    }
    lastFetch = {FetchStatus::Success, now};
    // Cleared first, so a key that has left the settings does not survive from an earlier fetch.
    fetched.clear();
    for (const auto& [key, value] : LocalServices::Current().remoteValues) fetched[key] = value.text;
    return {};
}

void LocalFirebase::ActivateRemoteValues(std::function<void()> done) {
    Record("ActivateRemoteValues");
    Later([this, done] {
        activated = fetched;
        // Written before done, so the values are already handed to the preferences when the caller
        // goes on.
        engine::Preferences::SetString(kActivatedValuesKey, nlohmann::json(activated).dump());
        done();
    });
}

// With a default of "1" and a fetched "2" this gives "1" until activation and "2" after it. A key
// in neither map gives no value.
std::optional<std::string> LocalFirebase::RemoteValue(const std::string& key) const {
    if (activated.contains(key)) return activated.at(key);
    return defaults.contains(key) ? std::optional(defaults.at(key)) : std::nullopt;
}

void LocalFirebase::RegisterForMessages() {
    Record("RegisterForMessages");
    Later([this] { onTokenReceived.Raise(NewToken()); });
}

void LocalFirebase::SubscribeToTopic(const std::string& topic, OnOutcome done) {
    Record("SubscribeToTopic {}", topic);
    AnswerTopicRequest(std::move(done));
}

void LocalFirebase::UnsubscribeFromTopic(const std::string& topic, OnOutcome done) {
    Record("UnsubscribeFromTopic {}", topic);
    AnswerTopicRequest(std::move(done));
}

void LocalFirebase::AnswerTopicRequest(OnOutcome done) {
    Outcome outcome;
    // The outcome is settled at the request and carried into the callback; no errors means
    // success.
    if (Fails(LocalFailure::Topics)) outcome.errors = {{"NoRegistrationToken", "The device is not registered"}};
    Later([done = std::move(done), outcome] { done(outcome); });
}

}  // namespace services
