#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>

#include "engine/net/http.h"

namespace services {

struct DataStreamOptions {
    std::string region;
    std::string identityPoolId;
    // Empty means the cloud's own for the region.
    std::string identityEndpoint;
    std::string streamEndpoint;
    double timeoutSeconds = 30;
    int maxRetries = 3;
    /// Hears each request's operation, status and duration; never a header or a body.
    std::function<void(const std::string&)> trace;
};

struct StreamRecord {
    std::string data;
    std::string partitionKey;
};

struct PutRecordsResult {
    std::int64_t failedRecordCount = 0;
    std::vector<std::string> shardIds;  ///< In the order of the records; empty for one that failed.
};

/// Adds what a PutRecords answer, a JSON object, says of its records to the result.
void AddPutRecordsAnswer(const nlohmann::json& answer, PutRecordsResult& result);

/// A request that failed for good. Its text holds nothing of the credentials.
class DataStreamError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Puts records into Amazon Kinesis Data Streams, with credentials from a Cognito identity pool that it keeps in memory
/// and renews before they expire. Calls block and throw DataStreamError; they are for one worker at a time.
class DataStreamClient {
public:
    explicit DataStreamClient(DataStreamOptions streamOptions);

    PutRecordsResult PutRecords(const std::string& streamName, std::span<const StreamRecord> records,
                                std::stop_token stop);
    /// The shard's id; empty when the record was not taken.
    std::string PutRecord(const std::string& streamName, const StreamRecord& record, std::stop_token stop);

private:
    enum class Service { Identity, Stream };

    const engine::Http::Signing& Credentials(std::stop_token stop);
    nlohmann::json Call(Service service, std::string_view operation, const nlohmann::json& body, std::stop_token stop);
    engine::Http::Response SendOnce(Service service, std::string_view operation, const std::string& body,
                                    std::stop_token stop);

    DataStreamOptions options;
    std::string identityId;
    std::optional<engine::Http::Signing> credentials;
    std::chrono::system_clock::time_point renewAt;
    double throttleSeconds = 0;  ///< Waited before each request: grows when the service pushes back, and fades.
};

}  // namespace services
