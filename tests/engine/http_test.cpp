/*
 * Runs the HTTP client against real servers on the loopback address and compares outcome, status,
 * body and error text. The fixture registers its routes first and then starts them through
 * Serving, whose Url gives the addresses that tests pass to Send or SendAsync. The /silent route
 * holds a request open until the fixture's destructor asks it to stop, which gives tests a request
 * in flight to time out, cancel or leave behind. The certificate test stands apart and starts a
 * TLS server of its own.
 */
#include "engine/net/http.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/tasks/tasks.h"
#include "tests/support/test_run.h"

namespace engine::Http {
namespace {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so Url is right from the beginning. The wait
    // below makes sure that requests and the destructor's stop() meet a server that is already
    // running.
    explicit Serving(httplib::Server& served) : server(served), port(server.bind_to_any_port("127.0.0.1")) {
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    httplib::Server& server;
    int port;
    // Declared last and so destroyed first: its destructor joins the listening thread, which
    // returns after stop(), while the other members still exist.
    std::jthread thread;
};

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.get_header_value(request.get_param_value("header")) + "|" + request.body;
        });
        server.Get("/hello", [](const auto&, auto& response) { response.body = "hello"; });
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/hello"); });
        server.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///dev/null"); });
        server.Get("/silent", [this](const auto&, auto&) {
            ++silentRequests;
            Tasks::Sleep(endOfTest.get_token(), 600);
        });
        serving.emplace(server);
    }

public:
    // This must happen before the members go: serving is destroyed first, and its join could
    // otherwise wait up to 600 seconds for sleeping /silent handlers.
    ~HttpClient() override { endOfTest.request_stop(); }

protected:
    std::atomic<int> silentRequests = 0;
    std::stop_source endOfTest;
    httplib::Server server;
    std::optional<Serving> serving;
};

TEST_F(HttpClient, TellsAnswersFromFailures) {
    // Rows that leave out status and body expect 0 and an empty text. A 404 still counts as
    // Answered, though not as a success.
    struct Case {
        Request request;
        Outcome outcome;
        int status;
        std::string body;
    };
    // The length is given because the literal would otherwise end at its zero byte.
    const std::string binary("a\0b", 3);
    const std::string echo = serving->Url("/echo?header=X-Guest");
    const Case cases[] = {
        {{serving->Url("/moved")}, Outcome::Answered, 200, "hello"},
        {{serving->Url("/missing")}, Outcome::Answered, 404},
        {{echo, Method::Post, {{"X-Guest", "Ivy"}}, binary}, Outcome::Answered, 200, "Ivy|" + binary},
        {{echo, Method::Post, {{"X-Guest", "Ivy\r\nX-Other: 1"}}}, Outcome::Failed},
        {{.url = serving->Url("/silent"), .timeoutSeconds = 0.05}, Outcome::TimedOut},
        {{serving->Url("/local")}, Outcome::Failed},
        {{"file:///dev/null"}, Outcome::Failed},
        {{"http://127.0.0.1:1/"}, Outcome::Failed},
        {{""}, Outcome::Failed},
    };
    for (const auto& [request, outcome, status, body] : cases) {
        SCOPED_TRACE(request.url);
        const Response response = Send(request);
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.IsSuccess(), status == 200);
        EXPECT_EQ(response.error.empty(), outcome == Outcome::Answered);
    }
}

TEST_F(HttpClient, SignsWithoutSendingTheSecret) {
    const Response response = Send({.url = serving->Url("/echo?header=Authorization"),
                                    .method = Method::Post,
                                    .signing = Signing{"north-1", "streams", "KEY", "SECRET", "TOKEN"}});

    EXPECT_THAT(response.body, testing::MatchesRegex("AWS4-HMAC-SHA256 Credential=KEY/[0-9]{8}/north-1/streams/"
                                                     ".*x-amz-security-token.*Signature=[0-9a-f]{64}\\|"));
}

TEST_F(HttpClient, ACancelledRequestAndOneThatOutlivesTheRunNeverComplete) {
    TestRun run;
    const Tracked owner;
    std::vector<std::string> bodies;
    // The timeout of 1e6 seconds keeps a /silent request from completing by running out of time.
    const auto get = [&](const char* path) {
        return SendAsync(&owner, {.url = serving->Url(path), .timeoutSeconds = 1e6},
                         [&](const Response& response) { bodies.push_back(response.body); });
    };
    std::stop_source cancelled = get("/silent");
    get("/silent");
    // Both requests must have reached the server, or the cancel below might strike one that was
    // not yet sent.
    ASSERT_TRUE(run.StepUntilInRealTime([&] { return silentRequests == 2; }));

    cancelled.request_stop();
    get("/hello");
    ASSERT_TRUE(run.StepUntilInRealTime([&] { return !bodies.empty(); }));
    // The second /silent request is still open when its run ends; the step after it gives a late
    // callback the chance to show.
    run.Restart();
    run.Step();

    EXPECT_THAT(bodies, testing::ElementsAre("hello"));
}

TEST(HttpsClient, RefusesACertificateThatNobodyVouchesFor) {
    const TempFolder folder;
    const std::string pem = folder.Path() / "server.pem";
    const std::string key = folder.Path() / "server.key";
    // The certificate is self-signed, so no authority stands behind it, and the key has no
    // passphrase, so the server can load it unattended.
    const std::string makeCertificate = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null", pem, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    httplib::SSLServer server(pem.c_str(), key.c_str());
    const Serving serving(server);

    const Response response = Send({serving.Url("/", "https")});

    EXPECT_EQ(response.outcome, Outcome::Failed);
    // The text tells a refused certificate from a server that could not be reached.
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace engine::Http
