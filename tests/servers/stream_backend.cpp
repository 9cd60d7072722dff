/*
 * Plays the servers that an analytics client needs, on loopback. A kinesalite child process holds
 * the stream, while a front server answers for configuration, GDPR status and identity and passes
 * stream requests on to the child. Servers owns all of this together with the state that tests
 * change or read. HTTP handlers run on other threads, so that state is guarded by one mutex.
 * Records and the set-up talk to the child directly, past the front server.
 */
#include "tests/servers/stream_backend.h"

#include <fmt/format.h>
#include <httplib.h>

#include <list>

#include "engine/crypto/crypto.h"
#include "engine/net/http.h"
#include "tests/support/child_process.h"
#include "tests/support/test_run.h"

using nlohmann::json;

namespace {

constexpr const char* kStreamName = "events";
constexpr const char* kJsonType = "application/x-amz-json-1.1";

/// Serves on a free port of one address for as long as it lives.
class Listener {
public:
    Listener(const std::string& host, const std::function<void(httplib::Server&)>& addRoutes) {
        addRoutes(server);
        server.set_tcp_nodelay(true);
        // Binding comes before the thread starts, so the port is known and the address complete
        // when the constructor returns. It returns only once the server reports that it is
        // running, so neither a client nor the destructor gets ahead of the loop.
        address = fmt::format("{}:{}", host, server.bind_to_any_port(host));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listener() {
        // Stopping ends the listening loop, without which the join would wait for good.
        server.stop();
        thread.join();
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
};

// "Kinesis_20131202.PutRecords" gives "PutRecords". Without a dot, npos + 1 wraps to 0 and the
// whole text is returned.
std::string OperationOf(const httplib::Request& request) {
    const std::string target = request.get_header_value("X-Amz-Target");
    return target.substr(target.find('.') + 1);
}

void Give(httplib::Response& response, const StreamBackend::Answer& answer) {
    if (answer.status == StreamBackend::kHangUp) {
        // Promises a body and ends the connection instead.
        response.set_content_provider(1, kJsonType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = answer.status;
    response.set_content(answer.body, kJsonType);
}

}  // namespace

struct StreamBackend::Servers {
    Servers() : kinesalite({"node", (SourceFolder() / "tests/servers/stream.js").string()}) {
        // The child's first line of output is its port. No line means that its output ended before
        // it gave one.
        const std::optional<std::string> port = kinesalite.ReadLine();
        if (!port) throw std::runtime_error("kinesalite did not start; scripts/setup --tests installs it");
        streamPort = std::stoi(*port);
        Ask("CreateStream", {{"StreamName", kStreamName}, {"ShardCount", 1}});
        // A new stream is not usable at once, so this asks again until it is active.
        while (Ask("DescribeStream", {{"StreamName", kStreamName}})["StreamDescription"]["StreamStatus"] != "ACTIVE") {
        }
        // The front server starts last, because its routes use the members above and the child's
        // port.
        front.emplace("127.0.0.1", [this](httplib::Server& server) {
            server.Get("/", [this](const auto&, auto& response) { Give(response, NextConfig()); });
            server.Get("/gdpr", [](const auto&, auto& response) {
                Give(response, {200, R"({"gdpr_applies": true, "country_code": "DE"})"});
            });
            server.Post("/identity",
                        [this](const auto& request, auto& response) { Give(response, Identity(request)); });
            server.Post("/stream", [this](const auto& request, auto& response) { Give(response, Stream(request)); });
        });
    }

    // Goes straight to the child, so the test's own requests are neither counted nor seen by the
    // meddler, and do not replace the recorded headers. An empty body becomes a null value; a
    // failed request throws.
    json Ask(const std::string& operation, const json& body) const {
        const engine::Http::Response response = engine::Http::Send(
            {.url = fmt::format("http://127.0.0.1:{}/", streamPort),
             .method = engine::Http::Method::Post,
             .headers = {{"Content-Type", kJsonType}, {"X-Amz-Target", "Kinesis_20131202." + operation}},
             .body = body.dump(),
             .signing = engine::Http::Signing{"region-2", "kinesis", "reader", "reader"}});
        if (!response.IsSuccess()) throw std::runtime_error(operation + " failed: " + response.error + response.body);
        return response.body.empty() ? json() : json::parse(response.body);
    }

    Answer NextConfig() {
        const std::lock_guard lock(mutex);
        // The list must not be empty. With two answers, the first three requests take indices 0, 1
        // and 1, while the count goes on rising.
        return configAnswers.at(std::min<std::size_t>(counts["config"]++, configAnswers.size() - 1));
    }

    Answer Identity(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        ++counts[OperationOf(request)];
        const json body = json::parse(request.body);
        // Two steps share this address: a request with the pool's id gets an identity, and a
        // request with that identity gets credentials. Any other identity is answered with status
        // 400.
        if (body.value("IdentityPoolId", "") == "pool") return {200, R"({"IdentityId": "someone"})"};
        if (body.value("IdentityId", "") != "someone") return {400, R"({"__type": "ResourceNotFoundException"})"};
        // The expiry is in seconds since the epoch, so a lifetime of 0 or less hands out
        // credentials that have already run out.
        const json credentials{{"AccessKeyId", "made-up-key-id"},
                               {"SecretKey", kSecretKey},
                               {"SessionToken", kSessionToken},
                               {"Expiration", std::time(nullptr) + credentialLifetime}};
        return {200, json{{"Credentials", credentials}}.dump()};
    }

    /// Passes the request on with the client's own headers, so that kinesalite judges those too.
    Answer Stream(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        ++counts[OperationOf(request)];
        streamHeaders = request.headers;
        // The meddler is copied and the lock released before it runs. It may take long, or call
        // methods such as RequestCount that lock the same mutex, which would otherwise deadlock.
        const Meddler meddle = meddler;
        lock.unlock();

        const auto forward = [&](const json& body) {
            httplib::Headers headers;
            for (const char* name : {"Authorization", "X-Amz-Date", "X-Amz-Target", "X-Amz-Security-Token"}) {
                headers.emplace(name, request.get_header_value(name));
            }
            const auto result = httplib::Client("127.0.0.1", streamPort)
                                    .Post("/", headers, body.dump(), request.get_header_value("Content-Type"));
            // No reply from the child at all is reported to the client as status 502.
            return result ? Answer{result->status, result->body} : Answer{502};
        };
        const json body = json::parse(request.body);
        // A meddler that returns nothing leaves the request to the child. One that calls forward
        // and then returns kHangUp imitates a lost reply: the records are stored, but the client
        // is not told.
        const std::optional<Answer> meddled = meddle ? meddle(body, forward) : std::nullopt;
        return meddled ? *meddled : forward(body);
    }

    ChildProcess kinesalite;
    int streamPort = 0;
    json firstConfig;

    std::mutex mutex;
    std::vector<Answer> configAnswers;
    int credentialLifetime = 3600;
    Meddler meddler;
    std::map<std::string, int> counts;
    httplib::Headers streamHeaders;

    // A list, because each listener's thread holds a pointer to it and so it must never move.
    // These members come after the mutex and the state, so their threads are joined before what
    // the handlers use is destroyed.
    std::list<Listener> regions;
    std::optional<Listener> front;
};

StreamBackend::StreamBackend() : servers(std::make_unique<Servers>()) {
    // Region starts a listener inside `servers`, so the first configuration can be built only once
    // that exists.
    servers->firstConfig = {
        {"requestIp", "203.0.113.7"}, {"regions", json::array({Region(2)})}, {"config", {{"batchTimeoutMs", 20}}}};
    SetConfigAnswers({{200, Config().dump()}});
}

StreamBackend::~StreamBackend() = default;

std::string StreamBackend::Settings(std::string_view logLevel) const {
    const std::string url = "http://" + servers->front->address;
    return json{
        {"MarketingSettings", {{"isActiveQuenfel", true}, {"LogLevel", logLevel}}},
        {"GDPRServiceSettings", {{"url", url + "/gdpr"}}},
        {"AnalyticsClientSettings",
         {{"configUrl", url + "/"}, {"identityEndpoint", url + "/identity"}, {"streamEndpoint", url + "/stream"}}}}
        .dump();
}

json StreamBackend::Region(int hostNumber, double pingSeconds) {
    const Listener& listener =
        servers->regions.emplace_back(fmt::format("127.0.0.{}", hostNumber), [&](httplib::Server& server) {
            // The handler outlives this call, so it keeps the delay by value. It sleeps before it
            // takes the lock, so a slow region does not hold up the other servers, and a ping is
            // counted only after its delay.
            server.Get("/ping", [shared = servers.get(), pingSeconds](const auto&, auto&) {
                std::this_thread::sleep_for(std::chrono::duration<double>(pingSeconds));
                const std::lock_guard lock(shared->mutex);
                ++shared->counts["ping"];
            });
        });
    return {{"cloudPing", listener.address},
            {"region", fmt::format("region-{}", hostNumber)},
            {"poolId", "pool"},
            {"streamName", kStreamName}};
}

json StreamBackend::Config() const {
    return servers->firstConfig;
}

void StreamBackend::SetConfigAnswers(std::vector<Answer> answers) {
    const std::lock_guard lock(servers->mutex);
    servers->configAnswers = std::move(answers);
    // The count doubles as the index into the answers, so new answers start from the first, and
    // RequestCount("config") starts again from 0.
    servers->counts["config"] = 0;
}

void StreamBackend::SetCredentialLifetime(int seconds) {
    const std::lock_guard lock(servers->mutex);
    servers->credentialLifetime = seconds;
}

void StreamBackend::SetMeddler(Meddler meddler) {
    const std::lock_guard lock(servers->mutex);
    servers->meddler = std::move(meddler);
}

int StreamBackend::RequestCount(const std::string& kind) const {
    const std::lock_guard lock(servers->mutex);
    // A kind that has not been requested yet gets an entry of 0 here.
    return servers->counts[kind];
}

std::string StreamBackend::StreamHeader(const std::string& name) const {
    const std::lock_guard lock(servers->mutex);
    const auto header = servers->streamHeaders.find(name);
    return header == servers->streamHeaders.end() ? "" : header->second;
}

std::vector<StreamBackend::Record> StreamBackend::Records() const {
    // One shard is enough to read, since the stream was created with a single one; TRIM_HORIZON
    // starts at its oldest record.
    json iterator = servers->Ask("GetShardIterator", {{"StreamName", kStreamName},
                                                      {"ShardId", "shardId-000000000000"},
                                                      {"ShardIteratorType", "TRIM_HORIZON"}})["ShardIterator"];
    std::vector<Record> records;
    // The null page lets the first pass run, and the first page without records ends the loop.
    // Three records that arrive on one page therefore take two requests.
    for (json page; page.is_null() || !page["Records"].empty(); iterator = page["NextShardIterator"]) {
        page = servers->Ask("GetRecords", {{"ShardIterator", iterator}});
        for (const json& record : page["Records"]) {
            // The service carries data as base64. The ordered type keeps an event's keys in the
            // order in which the client wrote them.
            records.push_back(
                {record["PartitionKey"],
                 nlohmann::ordered_json::parse(engine::FromBase64(record["Data"].get<std::string>()).value())});
        }
    }
    return records;
}
