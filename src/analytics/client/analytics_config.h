#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Vornic::Quenfel::Client {

namespace Constants {
inline constexpr int TRY_DELAY_MILLIS = 100;
inline constexpr int MAX_TRY_COUNT = 8;
}  // namespace Constants

/// A place that takes events.
struct Region {
    std::string cloudPing;  ///< A host, with or without a port.
    std::string region;
    std::string poolId;
    std::string streamName;
};

struct ClientConfig {
    int sessionIdleTimeout = 60;  ///< Seconds.
    int batchSize = 10;
    int batchTimeoutMs = 2000;
};

/// What the configuration service answers.
struct AnalyticsConfig {
    using RegionCallback = std::function<void(std::optional<Region>)>;

    /// Nothing for "null"; throws for any other text that is no configuration. Regions whose name or ping host could
    /// change an address are left out.
    static std::optional<AnalyticsConfig> Parse(const std::string& json);

    /// An empty one when none has this name.
    Region GetRegion(const std::string& name) const;
    Region GetDefaultRegion() const { return GetRegion(defaultRegion); }

    /// Pings all regions and notes the choice in `bestRegion`. The owner keeps this configuration alive.
    void FindBestRegionAsync(const engine::Tracked* owner, const RegionCallback& done);
    /// The region that answers first, if all before it answer too; else the first. The other pings are then cancelled.
    void PingRegionsAsync(const std::string& param, const engine::Tracked* owner, RegionCallback done) const;

    std::string status;
    std::string defaultRegion;
    std::string bestRegion;
    std::vector<Region> regions;
    std::string requestIp;
    ClientConfig config;
};

/// These two block, so they are for a worker.
namespace Utils {

/// Tries again after growing waits, unless the answer is unreadable or the request timed out.
std::optional<AnalyticsConfig> FetchAnalyticsConfigAsync(const std::string& url, std::stop_token stop);
/// One attempt. Throws where another would be no use.
std::optional<AnalyticsConfig> GetAnalyticsConfigAsync(const std::string& url, std::stop_token stop);

}  // namespace Utils
}  // namespace Vornic::Quenfel::Client
