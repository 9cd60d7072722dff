#include "analytics/client/client.h"

#include <fmt/core.h>

#include "engine/tasks/tasks.h"

namespace Vornic::Quenfel::Client {
namespace {

constexpr std::string_view TAG = "Client";

}  // namespace

void Client::Initialize(Enums::Environment environment, const engine::Tracked* owner,
                        const std::function<void(bool)>& done) {
    const std::string& CONFIG_URL = settings.configUrl;
    const std::string& DEV_CONFIG_URL = settings.devConfigUrl;
    const std::string url = environment == Enums::Environment::Production ? CONFIG_URL : DEV_CONFIG_URL;
    engine::Tasks::RunThen(
        owner, [url](std::stop_token stop) { return Utils::FetchAnalyticsConfigAsync(url, stop); },
        [this, owner, done](auto fetched) {
            config = std::move(fetched);
            if (!config) return done(UseRegion(std::nullopt));
            config->FindBestRegionAsync(owner, [this, done](auto chosen) { done(UseRegion(std::move(chosen))); });
        });
}

bool Client::UseRegion(std::optional<Quenfel::Client::Region> chosen) {
    region = std::move(chosen);
    if (!region) {
        QuenfelLogs::Warning("Couldn't fetch AnalyticsConfig", TAG);
        return false;
    }
    QuenfelLogs::Info(
        fmt::format("region : {}\ncloudPing : {}\npoolId : {}", region->region, region->cloudPing, region->poolId),
        TAG);
    events.emplace(*region, settings);
    return true;
}

void Client::SendBatchedEvents(const std::vector<Json>& batch, std::stop_token stop,
                               const std::function<void(bool, const FailedIndexes&)>& onComplete) {
    if (!Initialized()) return;
    const FailedIndexes failed = events->SendBatchedEvents(batch, stop);
    onComplete(!failed, failed);
}

void Client::SendEvent(const Json& eventData, std::stop_token stop, const std::function<void(bool)>& onComplete) {
    onComplete(Initialized() && events->SendEvent(eventData, stop));
}

}  // namespace Vornic::Quenfel::Client
