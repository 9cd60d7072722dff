/*
 * Defines how a tracker is driven and swapped. EventTrackerBase keeps the cache for trackers that
 * really send and leaves the sending to FlushEvents, while EventTrackerManager knows its tracker
 * only through IEventTracker and so can stop it but not start it.
 */
#pragma once

#include <memory>

#include "analytics/caching/event_cacher.h"

namespace Vornic::Quenfel::Tracking {

/// Sends what the cache holds.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;
    virtual void SetEventCacher(std::shared_ptr<Caching::EventCacherManager> eventCacherManager) = 0;
    virtual void StopTracking() = 0;
};

/// Sends nothing, so that events gather in the cache.
class DummyEventTracker : public IEventTracker {
public:
    void SetEventCacher(std::shared_ptr<Caching::EventCacherManager>) override {}
    void StopTracking() override {}
};

class EventTrackerBase : public IEventTracker {
public:
    explicit EventTrackerBase(std::shared_ptr<Caching::EventCacherManager> eventCacherManager)
        : _eventCacherManager(std::move(eventCacherManager)) {}

    void SetEventCacher(std::shared_ptr<Caching::EventCacherManager> eventCacherManager) override {
        // Swaps the pointer and nothing more; work already started with the old cache is not told.
        _eventCacherManager = std::move(eventCacherManager);
    }
    virtual void FlushEvents() = 0;

protected:
    std::shared_ptr<Caching::EventCacherManager> _eventCacherManager;
};

/// Holds one tracker, and stops the one it replaces.
class EventTrackerManager {
public:
    explicit EventTrackerManager(std::shared_ptr<IEventTracker> tracker) : _eventTracker(std::move(tracker)) {}

    void SetTracker(std::shared_ptr<IEventTracker> tracker) {
        // Must come before the assignment, after which the old tracker can no longer be reached
        // from here.
        StopTracking();
        _eventTracker = std::move(tracker);
    }
    void StopTracking() {
        // A null tracker is allowed and makes stopping do nothing.
        if (_eventTracker) _eventTracker->StopTracking();
    }

private:
    std::shared_ptr<IEventTracker> _eventTracker;
};

}  // namespace Vornic::Quenfel::Tracking
