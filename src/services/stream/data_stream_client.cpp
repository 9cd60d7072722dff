#include "services/stream/data_stream_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/crypto/crypto.h"
#include "engine/tasks/tasks.h"

namespace services {
namespace {

namespace Http = engine::Http;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::size_t kMostRecordsInARequest = 500;
constexpr auto kRenewBeforeExpiry = 5min;
constexpr double kFirstRetrySeconds = 0.1;
constexpr double kFirstThrottleSeconds = 0.05;
constexpr double kLongestThrottleSeconds = 2;
constexpr int kTooManyRequests = 429;
constexpr int kFirstServerError = 500;

std::string CloudEndpoint(std::string_view service, const std::string& region) {
    return fmt::format("https://{}.{}.amazonaws.com{}/", service, region, region.starts_with("cn-") ? ".cn" : "");
}

/// Empty when the key holds no text. Never throws, since the JSON library's errors quote what they read.
std::string TextAt(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

json ParseQuietly(const std::string& text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// The name of a refusal. Its message is left alone: that of a bad signature repeats the request's token.
std::string ErrorTypeOf(const Http::Response& response) {
    const std::string type = TextAt(ParseQuietly(response.body), "__type");
    const auto name = std::find_if_not(type.rbegin(), type.rend(), [](unsigned char c) { return std::isalpha(c); });
    return {name.base(), type.end()};
}

bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, type) != types.end();
}

json RecordBody(const StreamRecord& record) {
    return {{"Data", engine::ToBase64(record.data)}, {"PartitionKey", record.partitionKey}};
}

double RetryDelay(int retry) {
    std::random_device random;
    return kFirstRetrySeconds * (1 << retry) * std::uniform_real_distribution(0.5, 1.0)(random);
}

}  // namespace

DataStreamClient::DataStreamClient(DataStreamOptions streamOptions) : options(std::move(streamOptions)) {
    if (options.identityEndpoint.empty()) options.identityEndpoint = CloudEndpoint("cognito-identity", options.region);
    if (options.streamEndpoint.empty()) options.streamEndpoint = CloudEndpoint("kinesis", options.region);
}

PutRecordsResult DataStreamClient::PutRecords(const std::string& streamName, std::span<const StreamRecord> records,
                                              std::stop_token stop) {
    PutRecordsResult result;
    while (!records.empty()) {
        const auto part = records.first(std::min(records.size(), kMostRecordsInARequest));
        records = records.subspan(part.size());
        json body{{"StreamName", streamName}};
        for (const StreamRecord& record : part) body["Records"].push_back(RecordBody(record));

        AddPutRecordsAnswer(Call(Service::Stream, "PutRecords", body, stop), result);
    }
    return result;
}

void AddPutRecordsAnswer(const nlohmann::json& answer, PutRecordsResult& result) {
    int withoutShard = 0;
    if (const auto records = answer.find("Records"); records != answer.end()) {
        for (const json& each : *records) {
            if (result.shardIds.emplace_back(TextAt(each, "ShardId")).empty()) ++withoutShard;
        }
    }
    const auto failed = answer.find("FailedRecordCount");
    const bool isCounted = failed != answer.end() && failed->is_number_integer();
    result.failedRecordCount += isCounted ? failed->get<std::int64_t>() : withoutShard;
}

std::string DataStreamClient::PutRecord(const std::string& streamName, const StreamRecord& record,
                                        std::stop_token stop) {
    json body = RecordBody(record);
    body["StreamName"] = streamName;
    return TextAt(Call(Service::Stream, "PutRecord", body, stop), "ShardId");
}

const Http::Signing& DataStreamClient::Credentials(std::stop_token stop) {
    if (credentials && std::chrono::system_clock::now() < renewAt) return *credentials;
    // Taken out first, so that an identity which the pool no longer knows is not tried for ever.
    std::string identity = std::exchange(identityId, "");
    if (identity.empty()) {
        identity =
            TextAt(Call(Service::Identity, "GetId", {{"IdentityPoolId", options.identityPoolId}}, stop), "IdentityId");
    }
    json granted =
        Call(Service::Identity, "GetCredentialsForIdentity", {{"IdentityId", identity}}, stop)["Credentials"];
    const Http::Signing fresh{.region = options.region,
                              .service = "kinesis",
                              .accessKeyId = TextAt(granted, "AccessKeyId"),
                              .secretKey = TextAt(granted, "SecretKey"),
                              .sessionToken = TextAt(granted, "SessionToken")};
    if (fresh.accessKeyId.empty() || fresh.secretKey.empty() || !granted["Expiration"].is_number()) {
        throw DataStreamError("the identity pool gave no credentials");
    }
    constexpr double kFarFutureSeconds = 9e9;  // what the clock's type still holds
    const std::chrono::duration<double> expiry(std::clamp(granted["Expiration"].get<double>(), 0.0, kFarFutureSeconds));
    renewAt =
        std::chrono::system_clock::time_point(std::chrono::floor<std::chrono::seconds>(expiry)) - kRenewBeforeExpiry;
    identityId = identity;
    return credentials.emplace(fresh);
}

json DataStreamClient::Call(Service service, std::string_view operation, const json& body, std::stop_token stop) {
    const std::string text = body.dump();
    for (int retry = 0;; ++retry) {
        const Http::Response response = SendOnce(service, operation, text, stop);
        if (response.IsSuccess()) {
            throttleSeconds = throttleSeconds > kFirstThrottleSeconds ? throttleSeconds / 2 : 0;
            json answer = ParseQuietly(response.body);
            if (!answer.is_object()) throw DataStreamError(fmt::format("{}: the answer is no JSON object", operation));
            return answer;
        }

        const bool isAnswered = response.outcome == Http::Outcome::Answered;
        const std::string type = ErrorTypeOf(response);
        const bool isThrottled = response.status == kTooManyRequests ||
                                 IsOneOf(type, {"ProvisionedThroughputExceededException", "ThrottlingException",
                                                "LimitExceededException", "TooManyRequestsException"});
        const bool isExpired = IsOneOf(type, {"ExpiredTokenException", "UnrecognizedClientException"});
        if (isThrottled)
            throttleSeconds = std::clamp(2 * throttleSeconds, kFirstThrottleSeconds, kLongestThrottleSeconds);
        if (isExpired) credentials.reset();

        const bool mayPass = !isAnswered || response.status >= kFirstServerError || isThrottled || isExpired;
        if (!mayPass || retry >= options.maxRetries || !engine::Tasks::Sleep(stop, RetryDelay(retry))) {
            throw DataStreamError(fmt::format(
                "{}: {}", operation, isAnswered ? fmt::format("status {} {}", response.status, type) : response.error));
        }
    }
}

Http::Response DataStreamClient::SendOnce(Service service, std::string_view operation, const std::string& body,
                                          std::stop_token stop) {
    const bool isStream = service == Service::Stream;
    Http::Request request{
        .url = isStream ? options.streamEndpoint : options.identityEndpoint,
        .method = Http::Method::Post,
        .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                    {"X-Amz-Target",
                     fmt::format("{}.{}", isStream ? "Kinesis_20131202" : "AWSCognitoIdentityService", operation)}},
        .body = body,
        .timeoutSeconds = options.timeoutSeconds};
    if (isStream) request.signing = Credentials(stop);
    if (throttleSeconds > 0) engine::Tasks::Sleep(stop, throttleSeconds);

    const auto start = std::chrono::steady_clock::now();
    Http::Response response = Http::Send(request, stop);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (options.trace)
        options.trace(fmt::format("{}: status {} after {} ms", operation, response.status, took.count()));
    return response;
}

}  // namespace services
