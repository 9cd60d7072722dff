#include "analytics/client/analytics_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <type_traits>

#include "analytics/core/extensions.h"
#include "analytics/core/quenfel_logs.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/tasks/tasks.h"

namespace Vornic::Quenfel::Client {
namespace {

namespace Http = engine::Http;
using nlohmann::json;

constexpr double kPingTimeoutSeconds = 1;
constexpr int kLongestTryDelayMillis = 25600;

/// Not the game's generator: when the network answers must not change a seeded run.
engine::RandomGenerator FreshRandom() {
    return engine::RandomGenerator(std::random_device()());
}

void WarnOfFailure(std::string_view operation, std::string_view failure) {
    QuenfelLogs::Warning(fmt::format("{} failed -> message : {}\nstack trace : ", operation, failure), operation);
}

/// A number that an integer of type T cannot hold is no answer, as a value of the wrong type is none: converting it
/// would give whatever the machine makes of it.
template <class T>
void CheckRange(const json& number, const char* key) {
    using Limits = std::numeric_limits<T>;
    bool fits = true;
    if (number.is_number_float()) {
        const double given = number.get<double>();
        fits = given >= static_cast<double>(Limits::min()) && given <= static_cast<double>(Limits::max());
    } else if (number.is_number_unsigned()) {
        fits = number.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    } else if (number.is_number_integer()) {
        const std::int64_t given = number.get<std::int64_t>();
        fits = given >= static_cast<std::int64_t>(Limits::min()) && given <= static_cast<std::int64_t>(Limits::max());
    }
    if (!fits) throw std::out_of_range(fmt::format("{} is out of range: {}", key, number.dump()));
}

/// A missing or null key leaves the value as it is.
template <class T>
void ReadKey(const json& object, const char* key, T& value) {
    const auto& fields = object.get_ref<const json::object_t&>();
    const auto found = fields.find(key);
    if (found == fields.end() || found->second.is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) CheckRange<T>(found->second, key);
    found->second.get_to(value);
}

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

/// What comes before the port. An IPv6 address stands in brackets.
std::string_view HostOf(std::string_view address) {
    return address.substr(0, address.find(':', address.starts_with('[') ? address.find(']') : 0));
}

bool IsHostWithOptionalPort(std::string_view address) {
    constexpr std::size_t kLongestPort = std::string_view(":65535").size();
    const std::string host = Core::Extensions::ToLower(HostOf(address));
    const std::string_view port = address.substr(host.size());
    const bool isHost = host.starts_with('[') && host.ends_with(']')
                            ? IsMadeOf(std::string_view(host).substr(1, host.size() - 2), "0123456789abcdef:.")
                            : IsMadeOf(host, "abcdefghijklmnopqrstuvwxyz0123456789-.");
    return isHost && (port.empty() || (port.size() <= kLongestPort && IsMadeOf(port.substr(1), "0123456789")));
}

std::optional<Region> ReadRegion(const json& entry) {
    Region region;
    ReadKey(entry, "cloudPing", region.cloudPing);
    ReadKey(entry, "region", region.region);
    ReadKey(entry, "poolId", region.poolId);
    ReadKey(entry, "streamName", region.streamName);
    if (IsMadeOf(region.region, "abcdefghijklmnopqrstuvwxyz0123456789-") && IsHostWithOptionalPort(region.cloudPing))
        return region;
    QuenfelLogs::Warning(fmt::format("Skipping region {} with ping host {}: not a valid name and host",
                                     json(region.region).dump(), json(region.cloudPing).dump()),
                         "AnalyticsConfig");
    return std::nullopt;
}

ClientConfig ReadClientConfig(const json& entry) {
    ClientConfig config;
    ReadKey(entry, "sessionIdleTimeout", config.sessionIdleTimeout);
    ReadKey(entry, "batchSize", config.batchSize);
    ReadKey(entry, "batchTimeoutMs", config.batchTimeoutMs);
    if (config.batchTimeoutMs <= 0) config.batchTimeoutMs = ClientConfig().batchTimeoutMs;
    return config;
}

/// The pings of one region choice, as their answers come in.
struct PingRace {
    void Finish(std::size_t index, Http::Response response) {
        if (!first) first = index;
        responses[index] = std::move(response);
        if (!HasAnswered(*first)) return;
        const std::string fastestHost = Core::Extensions::ToLower(HostOf(regions[*first].cloudPing));
        for (std::size_t i = 0; HasAnswered(i); ++i) {
            if (Core::Extensions::ToLower(HostOf(regions[i].cloudPing)) == fastestHost) return Choose(i);
        }
    }

    /// False while it is awaited, and for a failed ping, which ends the race.
    bool HasAnswered(std::size_t index) {
        if (!responses[index]) return false;
        if (responses[index]->outcome == Http::Outcome::Answered) return true;
        WarnOfFailure("PingRegionsAsync", responses[index]->error);
        Choose(0);
        return false;
    }

    void Choose(std::size_t index) {
        for (std::stop_source& ping : pings) ping.request_stop();
        done(regions[index]);
    }

    std::vector<Region> regions;
    AnalyticsConfig::RegionCallback done;
    std::vector<std::optional<Http::Response>> responses;
    std::vector<std::stop_source> pings;
    std::optional<std::size_t> first;
};

}  // namespace

std::optional<AnalyticsConfig> AnalyticsConfig::Parse(const std::string& text) {
    const json root = json::parse(text);
    if (root.is_null()) return std::nullopt;
    AnalyticsConfig result;
    json::array_t regionEntries;
    json clientEntry = json::object();
    json address;
    ReadKey(root, "status", result.status);
    ReadKey(root, "defaultRegion", result.defaultRegion);
    ReadKey(root, "bestRegion", result.bestRegion);
    ReadKey(root, "regions", regionEntries);
    ReadKey(root, "requestIp", address);
    ReadKey(root, "config", clientEntry);
    for (const json& entry : regionEntries) {
        if (const std::optional<Region> region = ReadRegion(entry)) result.regions.push_back(*region);
    }
    if (address.is_string()) address.get_to(result.requestIp);
    result.config = ReadClientConfig(clientEntry);
    return result;
}

Region AnalyticsConfig::GetRegion(const std::string& name) const {
    const auto found = std::ranges::find(regions, name, &Region::region);
    return found == regions.end() ? Region() : *found;
}

void AnalyticsConfig::FindBestRegionAsync(const engine::Tracked* owner, const RegionCallback& done) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t kMarkLength = 8;
    std::string mark(kMarkLength, ' ');  // keeps a cache on the way from answering
    std::ranges::generate(mark, [&, random = FreshRandom()]() mutable { return random.Pick(kAlphabet); });
    PingRegionsAsync(mark, owner, [this, done](std::optional<Region> region) {
        if (region) bestRegion = region->region;
        done(region);
    });
}

void AnalyticsConfig::PingRegionsAsync(const std::string& param, const engine::Tracked* owner,
                                       RegionCallback done) const {
    if (param.empty()) return done(std::nullopt);
    if (regions.empty()) {
        WarnOfFailure("PingRegionsAsync", "there is no region");
        return done(std::nullopt);
    }
    const auto race = std::make_shared<PingRace>(PingRace{regions, std::move(done)});
    race->responses.resize(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Http::Request ping{.url = fmt::format("http://{}/ping?m={}", regions[i].cloudPing, param),
                                 .timeoutSeconds = kPingTimeoutSeconds};
        race->pings.push_back(
            Http::SendAsync(owner, ping, [race, i](Http::Response answer) { race->Finish(i, std::move(answer)); }));
    }
}

std::optional<AnalyticsConfig> Utils::FetchAnalyticsConfigAsync(const std::string& url, std::stop_token stop) {
    engine::RandomGenerator random = FreshRandom();
    try {
        for (int tries = 0; tries < Constants::MAX_TRY_COUNT; ++tries) {
            if (std::optional<AnalyticsConfig> config = GetAnalyticsConfigAsync(url, stop)) return config;
            const int wait = std::min(Constants::TRY_DELAY_MILLIS << tries, kLongestTryDelayMillis);
            if (!engine::Tasks::Sleep(stop, random.Range(wait * 9 / 10, wait) / 1000.0)) break;
        }
    } catch (const std::exception& error) {
        WarnOfFailure("FetchAnalyticsConfigAsync", error.what());
    }
    return std::nullopt;
}

std::optional<AnalyticsConfig> Utils::GetAnalyticsConfigAsync(const std::string& url, std::stop_token stop) {
    const Http::Response response = Http::Send({.url = url}, stop);
    if (response.outcome == Http::Outcome::TimedOut) throw std::runtime_error(response.error);
    if (response.outcome == Http::Outcome::Failed) WarnOfFailure("GetAnalyticsConfigAsync", response.error);
    return response.IsSuccess() ? AnalyticsConfig::Parse(response.body) : std::nullopt;
}

}  // namespace Vornic::Quenfel::Client
