#include "analytics/client/events.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <numeric>

namespace Vornic::Quenfel::Client {
namespace {

constexpr std::string_view TAG = "Events";
constexpr double kRequestTimeoutSeconds = 30;
constexpr int kMaxErrorRetry = 3;

services::StreamRecord RecordOf(const Json& event) {
    return {.data = event.dump(), .partitionKey = event.at("event_uuid").get<std::string>()};
}

/// Throws for an answer that does not say which records failed, so that all are kept.
FailedIndexes FailuresIn(const services::PutRecordsResult& result, std::size_t sent) {
    if (result.shardIds.size() != sent)
        throw std::runtime_error("the answer's results do not match the records in number");
    if (result.failedRecordCount < 1) {
        QuenfelLogs::Info(fmt::format("All Records Successfully Sent : {0}", sent), TAG);
        return std::nullopt;
    }
    std::vector<std::size_t> failed;
    for (std::size_t i = 0; i < sent; ++i) {
        if (result.shardIds[i].empty()) failed.push_back(i);
    }
    if (failed.empty()) throw std::runtime_error("the answer counts failures but marks no record");
    QuenfelLogs::Info(fmt::format("Failed Records: {0} \nSuccessful Records Sent : {1}", result.failedRecordCount,
                                  static_cast<std::int64_t>(sent) - result.failedRecordCount),
                      TAG);
    return failed;
}

}  // namespace

Events::Events(const Region& region, const Core::AnalyticsClientSettings& settings)
    : stream(CreateAccessToken(region, settings)), streamName(region.streamName) {}

services::DataStreamOptions Events::CreateAccessToken(const Region& region,
                                                      const Core::AnalyticsClientSettings& settings) {
    return {.region = region.region,
            .identityPoolId = region.poolId,
            .identityEndpoint = settings.identityEndpoint,
            .streamEndpoint = settings.streamEndpoint,
            .timeoutSeconds = kRequestTimeoutSeconds,
            .maxRetries = kMaxErrorRetry,
            .trace = [](const std::string& line) { QuenfelLogs::Debug(line, TAG); }};
}

FailedIndexes Events::PutRecords(const std::vector<Json>& events, std::stop_token stop) {
    QuenfelLogs::Info("Put Records Called", TAG);
    try {
        std::vector<services::StreamRecord> records;
        for (const Json& event : events)
            QuenfelLogs::Info("Putting event : " + records.emplace_back(RecordOf(event)).data, TAG);
        QuenfelLogs::Info("Record Formatted", "PutRecords");
        return FailuresIn(stream.PutRecords(streamName, records, stop), events.size());
    } catch (const std::exception& error) {
        QuenfelLogs::Warning(fmt::format("Failed Records Sent : {}", error.what()), "PutRecords");
        std::vector<std::size_t> all(events.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
}

bool Events::PutRecord(const Json& eventData, std::stop_token stop) {
    QuenfelLogs::Info("Put Record Called", TAG);
    try {
        const bool isSent = !stream.PutRecord(streamName, RecordOf(eventData), stop).empty();
        QuenfelLogs::Info(isSent ? "Record Successfully Sent" : "Failed Record", TAG);
        return isSent;
    } catch (const std::exception& error) {
        QuenfelLogs::Warning(fmt::format("Failed Record Sent : {}", error.what()), "PutRecord");
        return false;
    }
}

}  // namespace Vornic::Quenfel::Client
