/*
 * Runs one HTTP exchange per call on libcurl, blocking in Send or on a worker through SendAsync.
 * Send builds a Transfer, whose constructor sets every option and throws if one is refused, then
 * Perform drives it until it ends or is stopped. Failures of either step come back as a Response
 * with an error text, not as an exception from the transfer setup.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/tasks/tasks.h"

namespace engine::Http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;
// 64 MiB, or 67108864 bytes.
constexpr std::size_t kLargestBody = 64 << 20;
constexpr int kLongestPollMilliseconds = 1000;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// The environment's exceptions to its proxy, and loopback.
std::string HostsWithoutProxy() {
    // Setting CURLOPT_NOPROXY makes curl ignore these variables, so their hosts have to be carried
    // over by hand.
    const char* given = std::getenv("no_proxy");
    if (!given) given = std::getenv("NO_PROXY");
    const std::string hosts = given ? given : "";
    // The star means every host only when it stands alone, so nothing is put in front of it.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl abort, so a body over the limit ends as Failed
    // and not as a shortened answer.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// One exchange. What keeps it from starting is thrown as std::invalid_argument.
class Transfer {
public:
    explicit Transfer(const Request& request) {
        if (!easy || !multi) throw std::invalid_argument("the HTTP library could not start");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // A request that begins with https: can't be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Curl reads 0 as no limit at all, so a very short time-out is raised to 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out or a cancellation would wait for a slow name look-up
        // Curl keeps this pointer and the one to the body, so a Transfer must stay where it was
        // built.
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
        Set(CURLOPT_WRITEDATA, &body);
        if (request.method == Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // Curl copies its string options but not this body, so the request must outlive
            // Perform. The explicit size lets the body hold zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
        } else if (request.headers.empty() && !request.signing) {
            // Other requests get a redirect back as it is: Answered with status 302, say, for
            // which IsSuccess is false.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
        }
        for (const auto& [name, value] : request.headers) AddHeader(name, value);
        if (request.signing) Sign(*request.signing);
        // Comes after Sign, which may add the session token to the list.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    Response Perform(const std::stop_token& stop) {
        curl_multi_add_handle(multi.get(), easy.get());
        const std::optional<CURLcode> result = Await(stop);
        curl_multi_remove_handle(multi.get(), easy.get());

        if (!result) return {.outcome = Outcome::Cancelled, .error = "the request was cancelled"};
        if (*result != CURLE_OK) {
            // The buffer holds the more detailed message, but curl may leave it empty; the general
            // text for the code then stands in.
            return {.outcome = *result == CURLE_OPERATION_TIMEDOUT ? Outcome::TimedOut : Outcome::Failed,
                    .error = errorText.front() ? errorText.data() : curl_easy_strerror(*result)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.outcome = Outcome::Answered, .status = static_cast<int>(status), .body = std::move(body)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(easy.get(), option, value);
        if (result != CURLE_OK) throw std::invalid_argument(curl_easy_strerror(result));
    }

    void AddHeader(std::string_view name, std::string_view value) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a header holds a line break");
        // Appending returns the head of the list, so ownership is given up first and taken back
        // with the result. Otherwise reset could free a list still in use.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    void Sign(const Signing& signing) {
        const std::string scope = fmt::format("aws:amz:{}:{}", signing.region, signing.service);
        if ((scope + signing.accessKeyId).find_first_of("\r\n") != std::string::npos) {
            throw std::invalid_argument("the signing details hold a line break");
        }
        Set(CURLOPT_AWS_SIGV4, scope.c_str());
        Set(CURLOPT_USERNAME, signing.accessKeyId.c_str());
        Set(CURLOPT_PASSWORD, signing.secretKey.c_str());
        if (!signing.sessionToken.empty()) AddHeader("X-Amz-Security-Token", signing.sessionToken);
    }

    /// Nothing when it was stopped.
    std::optional<CURLcode> Await(const std::stop_token& stop) {
        // Wakes the poll below from whichever thread asks to stop; curl allows this one call from
        // other threads. The callback is gone before Await returns, so it can't touch a destroyed
        // handle.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count)) return ended->data.result;
            // Sleeps until there is network activity, a wake-up or a curl timer, and for a second
            // at most.
            curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
        return std::nullopt;
    }

    // Members are destroyed from the last to the first, so the curl handles go before the header
    // list and buffers they point to.
    std::string body;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
};

}  // namespace

Response Send(const Request& request, std::stop_token stop) {
    // A static local is initialised once even when several workers send their first request
    // together. A failure is remembered, and every later call reports it.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) return {.error = curl_easy_strerror(setUp)};
    try {
        return Transfer(request).Perform(stop);
    } catch (const std::invalid_argument& error) {
        return {.error = error.what()};
    }
}

std::stop_source SendAsync(const Tracked* owner, Request request, std::function<void(Response)> done) {
    // The task owns the request, since the worker may still run after the caller has returned.
    return Tasks::RunThen(
        owner, [request = std::move(request)](std::stop_token stop) { return Send(request, stop); }, std::move(done));
}

}  // namespace engine::Http
