/*
 * Sends cached events in the background, pass after pass with a pause between them. FlushEvents
 * starts a worker that holds its own shared pointers, takes batches from the cache, hands them to
 * the client and reports each outcome back to the cache. One stop token goes into the sleep, the
 * cache read and the request, so StopTracking can reach the worker at any of these points.
 */
#include "analytics/tracking/amazon_event_tracker.h"

#include <nlohmann/json.hpp>

#include "analytics/client/client.h"
#include "analytics/core/quenfel_logs.h"
#include "engine/tasks/tasks.h"

namespace Vornic::Quenfel::Tracking {
namespace {

constexpr std::string_view TAG = "AmazonEventTracker";

/// All that the worker needs, held by the worker itself: it may outlast the tracker by a moment.
struct FlushLoop {
    void StartFlushing(std::stop_token stop) const {
        // The first pass comes before any pause, so events already in the cache need not wait for
        // the interval.
        do {
            RetrieveAndSendEvents(stop);
        } while (engine::Tasks::Sleep(stop, pauseSeconds));
    }

    void RetrieveAndSendEvents(std::stop_token stop) const {
        QuenfelLogs::Info("Retrieve events", TAG);
        // Caught inside the pass, so an error costs the rest of this pass while the loop goes on
        // to the next.
        try {
            for (const auto& batch : cache->GetEvents(stop)) {
                if (!stop.stop_requested()) SendAndDeleteFile(*batch, stop);
            }
        } catch (const std::exception&) {
            QuenfelLogs::Warning("Error when retrieving events", TAG);
        }
    }

    void SendAndDeleteFile(const Caching::ICachedData& batch, std::stop_token stop) const {
        const std::vector<Json>& events = batch.Events();
        if (events.empty()) {
            QuenfelLogs::Info("Sending events failed", TAG);
            return cache->OnTrackResult(false, batch, nullptr);
        }
        QuenfelLogs::Info("Sending events", TAG);
        try {
            // The callback refers to the batch and its events without copying them, so it is valid
            // only while this method runs. With five events and failed indexes 1 and 3, the cache
            // gets back those two; without indexes it gets all five.
            client->SendBatchedEvents(events, stop, [&](bool success, const Client::FailedIndexes& failedIndexes) {
                if (success) return cache->OnTrackResult(true, batch, nullptr);
                if (!failedIndexes) return cache->OnTrackResult(false, batch, &events);
                std::vector<Json> failed;
                for (const std::size_t index : *failedIndexes) failed.push_back(events.at(index));
                cache->OnTrackResult(false, batch, &failed);
            });
        } catch (const std::exception&) {
            QuenfelLogs::Warning("Error when sending events", TAG);
            cache->OnTrackResult(false, batch, &events);
        }
    }

    std::shared_ptr<Caching::EventCacherManager> cache;
    std::shared_ptr<Client::Client> client;
    double pauseSeconds;
};

}  // namespace

AmazonEventTracker::AmazonEventTracker(std::shared_ptr<Caching::EventCacherManager> eventCacherManager,
                                       std::shared_ptr<Client::Client> sender, int senderWaitIntervalMS)
    : EventTrackerBase(std::move(eventCacherManager)),
      client(std::move(sender)),
      _senderWaitIntervalMS(senderWaitIntervalMS) {
    FlushEvents();
}

void AmazonEventTracker::FlushEvents() {
    StopTracking();
    // Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5 s. The loop copies the cache
    // pointer, so a later SetEventCacher takes effect at the next FlushEvents.
    const FlushLoop loop{_eventCacherManager, client, _senderWaitIntervalMS / 1000.0};
    _flushing.emplace(engine::Tasks::Run([loop](std::stop_token stop) { loop.StartFlushing(stop); }));
}

void AmazonEventTracker::StopTracking() {
    if (_flushing) _flushing->request_stop();
}

}  // namespace Vornic::Quenfel::Tracking
