#pragma once

#include "services/local/stand_in.h"
#include "services/sdk/firebase_sdk.h"

namespace services {

/// Serves the remote values of "LocalServices", and like the service keeps the activated ones for the next run.
class LocalFirebase final : public FirebaseSdk, public StandIn {
public:
    // Restores the values activated in an earlier run, so RemoteValue can serve them before any
    // fetch.
    LocalFirebase();

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void GetInstallationId(OnText done) override;
    void GetInstallationToken(OnText done) override;

    void SetAnalyticsCollection(bool on) override { Record("SetAnalyticsCollection {}", on); }
    void SetUserId(const std::string& userId) override { Record("SetUserId {}", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    void SetRemoteDefaults(std::map<std::string, std::string> newDefaults, std::function<void()> done) override;
    void FetchRemoteValues(OnOutcome done) override;
    // Changes when a fetch completes, not when it is requested.
    FetchInfo LastFetch() const override { return lastFetch; }
    void ActivateRemoteValues(std::function<void()> done) override;
    std::optional<std::string> RemoteValue(const std::string& key) const override;

    void RegisterForMessages() override;
    void SubscribeToTopic(const std::string& topic, OnOutcome done) override;
    void UnsubscribeFromTopic(const std::string& topic, OnOutcome done) override;

private:
    Outcome CompleteFetch();
    // The common answer to subscribing and unsubscribing, which differ only in what they record.
    void AnswerTopicRequest(OnOutcome done);

    // Values move from `fetched` to `activated` as a whole map; `defaults` serves the keys that
    // `activated` lacks.
    std::map<std::string, std::string> defaults, fetched, activated;
    FetchInfo lastFetch;
};

}  // namespace services
