#pragma once

#include <optional>

#include "analytics/tracking/event_tracker.h"

namespace Vornic::Quenfel {
namespace Client {
class Client;
}

namespace Tracking {

/// Runs the flush loop on the worker pool from its construction on: a pass over the cache, a pause, and again.
class AmazonEventTracker final : public EventTrackerBase {
public:
    AmazonEventTracker(std::shared_ptr<Caching::EventCacherManager> eventCacherManager,
                       std::shared_ptr<Client::Client> sender, int senderWaitIntervalMS);

    void FlushEvents() override;
    /// Cuts the pause or the request short. What was not confirmed stays in the cache.
    void StopTracking() override;

private:
    std::shared_ptr<Client::Client> client;
    int _senderWaitIntervalMS;
    std::optional<std::stop_source> _flushing;
};

}  // namespace Tracking
}  // namespace Vornic::Quenfel
