#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

/// All that the analytics client talks to, on loopback: a real data-stream server (kinesalite), and small servers for
/// the configuration, the regions' pings, the identity pool and the GDPR status.
class StreamBackend {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    /// May answer a request to the stream in the server's place. `forward` passes a request body on to the real one.
    using Meddler = std::function<std::optional<Answer>(const nlohmann::json& request,
                                                        const std::function<Answer(const nlohmann::json&)>& forward)>;
    struct Record {
        std::string partitionKey;
        nlohmann::ordered_json event;
    };

    /// The status of an answer that never comes: the connection is closed in its place.
    static constexpr int kHangUp = 0;
    static constexpr const char* kSecretKey = "made-up-secret-key";
    static constexpr const char* kSessionToken = "made-up-session-token";

    StreamBackend();
    ~StreamBackend();

    /// The text of a settings file that turns the client on and points it here.
    std::string Settings(std::string_view logLevel = "Error") const;

    /// A region on a loopback address of its own, 127.0.0.N, whose ping is answered after a delay.
    nlohmann::json Region(int hostNumber, double pingSeconds = 0);
    /// At first one region, "region-2", and a pause of 20 ms between passes.
    nlohmann::json Config() const;
    /// The configuration service gives these in turn, and then stays with the last.
    void SetConfigAnswers(std::vector<Answer> answers);
    void SetCredentialLifetime(int seconds);
    void SetMeddler(Meddler meddler);

    /// Of "config", "ping" or an operation such as "GetId" or "PutRecords".
    int RequestCount(const std::string& kind) const;
    /// Of the latest request to the stream.
    std::string StreamHeader(const std::string& name) const;
    /// All that the stream holds, oldest first.
    std::vector<Record> Records() const;

private:
    struct Servers;
    std::unique_ptr<Servers> servers;
};
