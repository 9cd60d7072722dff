#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

/// The HTTP client. It speaks http and https only, verifies certificates, and uses the environment's proxy for all but
/// loopback addresses.
namespace engine::Http {

enum class Method { Get, Post };

/// What a request is signed with, by signature version 4.
struct Signing {
    std::string region;
    std::string service;
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;  ///< May be empty.
};

struct Request {
    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 100;  ///< For the whole exchange, in real time.
    std::optional<Signing> signing;
};

enum class Outcome {
    Answered,  ///< With any status.
    Failed,    ///< A bad address, no connection, an untrusted certificate.
    TimedOut,
    Cancelled,
};

struct Response {
    bool IsSuccess() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }

    Outcome outcome = Outcome::Failed;
    int status = 0;
    std::string body;
    std::string error;  ///< Why there was no answer.
};

/// Blocks, so it is for worker threads. Only a plain GET, without headers or signing, follows redirects.
Response Send(const Request& request, std::stop_token stop = {});

/// From the main thread. `done` comes at the start of a later frame, unless the owner is gone by then or
/// `request_stop()` was called on the result.
std::stop_source SendAsync(const Tracked* owner, Request request, std::function<void(Response)> done);

}  // namespace engine::Http
