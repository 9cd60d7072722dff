#pragma once

#include "analytics/caching/event_cacher.h"
#include "analytics/client/analytics_config.h"
#include "analytics/core/settings.h"
#include "services/stream/data_stream_client.h"

namespace Vornic::Quenfel::Client {

/// The positions of the events that did not get through; nothing when all did.
using FailedIndexes = std::optional<std::vector<std::size_t>>;

/// Puts events into one region's stream. Sending blocks, and is for one worker at a time.
class Events {
public:
    Events(const Region& region, const Core::AnalyticsClientSettings& settings);

    FailedIndexes SendBatchedEvents(const std::vector<Json>& events, std::stop_token stop) {
        return PutRecords(events, stop);
    }
    bool SendEvent(const Json& eventData, std::stop_token stop) { return PutRecord(eventData, stop); }

private:
    static services::DataStreamOptions CreateAccessToken(const Region& region,
                                                         const Core::AnalyticsClientSettings& settings);
    FailedIndexes PutRecords(const std::vector<Json>& events, std::stop_token stop);
    bool PutRecord(const Json& eventData, std::stop_token stop);

    services::DataStreamClient stream;
    std::string streamName;
};

}  // namespace Vornic::Quenfel::Client
