#pragma once

#include "analytics/client/events.h"

namespace Vornic::Quenfel::Client {

/// The network side: it downloads the configuration, chooses a region, and then sends.
class Client {
public:
    explicit Client(Core::AnalyticsClientSettings clientSettings) : settings(std::move(clientSettings)) {}

    /// From the main thread, once. `done` comes on a later frame, unless the owner, who keeps this client, is gone.
    void Initialize(Enums::Environment environment, const engine::Tracked* owner,
                    const std::function<void(bool success)>& done);
    bool Initialized() const { return events.has_value(); }
    const std::optional<Quenfel::Client::AnalyticsConfig>& AnalyticsConfig() const { return config; }
    const std::optional<Quenfel::Client::Region>& Region() const { return region; }

    /// These two block. Before the client is initialised, a batch gets no callback.
    void SendBatchedEvents(const std::vector<Json>& batch, std::stop_token stop,
                           const std::function<void(bool success, const FailedIndexes&)>& onComplete);
    void SendEvent(const Json& eventData, std::stop_token stop, const std::function<void(bool success)>& onComplete);

private:
    bool UseRegion(std::optional<Quenfel::Client::Region> chosen);

    Core::AnalyticsClientSettings settings;
    std::optional<Quenfel::Client::AnalyticsConfig> config;
    std::optional<Quenfel::Client::Region> region;
    std::optional<Events> events;
};

}  // namespace Vornic::Quenfel::Client
