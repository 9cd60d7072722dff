#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stop_token>
#include <string_view>
#include <vector>

namespace Vornic::Quenfel {

using Json = nlohmann::ordered_json;

namespace Caching {

/// Events that were cached together and are sent together.
class ICachedData {
public:
    virtual ~ICachedData() = default;
    virtual const std::vector<Json>& Events() const = 0;
};

/// Where events wait to be sent. The game's thread adds while the flush loop takes.
class IEventCacher {
public:
    virtual ~IEventCacher() = default;

    void CacheEvent(const Json& event);
    /// An event already written as compact JSON.
    virtual void CacheEventText(std::string_view event) = 0;
    /// Oldest first; fewer when the token is stopped. A batch that gets no result comes again next time.
    virtual std::vector<std::unique_ptr<ICachedData>> GetEvents(std::stop_token stop) = 0;
    /// Keeps the failed events of a failed batch, when they are given, and nothing else of it.
    virtual void OnTrackResult(bool success, const ICachedData& batch, const std::vector<Json>* failedEvents) = 0;
};

/// How the facade and the sender reach the cache.
class EventCacherManager {
public:
    explicit EventCacherManager(std::shared_ptr<IEventCacher> eventCacher) : cacher(std::move(eventCacher)) {}

    void CacheEvent(const Json& event) { cacher->CacheEvent(event); }
    void CacheEventText(std::string_view event) { cacher->CacheEventText(event); }
    std::vector<std::unique_ptr<ICachedData>> GetEvents(std::stop_token stop) { return cacher->GetEvents(stop); }
    void OnTrackResult(bool success, const ICachedData& batch, const std::vector<Json>* failedEvents) {
        cacher->OnTrackResult(success, batch, failedEvents);
    }

private:
    std::shared_ptr<IEventCacher> cacher;
};

}  // namespace Caching
}  // namespace Vornic::Quenfel
