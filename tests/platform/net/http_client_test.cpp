/*
 * Drives the system HTTP client against small scripted servers on the loopback interface, covering
 * uploads, streaming, size limits, failures, aborts and certificates. A server runs its script on
 * its own thread, while the client makes progress only when the test pumps it. Most tests go
 * through fetch(), which sends one request and pumps until it completes; the abort test pumps by
 * itself because it acts from inside a callback.
 */
#include "platform/errors.h"
#include "platform/net/system_network.h"
#include "tests/platform/net/loopback_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tidelark {
namespace {

using Peer = LoopbackServer::Peer;
using testing::HasSubstr;

// missingBytes raises the declared length above what is sent. With "half" and 4 the header
// promises 8 bytes, so closing after 4 looks like a cut connection.
std::string reply(std::string_view status, std::string_view body, std::size_t missingBytes = 0) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                       body.size() + missingBytes, body);
}

// The bytes are captured by value because the script runs later, on the server's thread. The head
// is read first so that the answer follows the request.
auto answerWith(std::string bytes) {
    return [bytes](Peer& peer) {
        peer.readHead();
        peer.write(bytes);
    };
}

// Takes over onComplete, so a caller's own would be replaced. If no completion comes before
// pumpUntil() gives up, value() throws and the test fails.
HttpResponse fetch(HttpClient& client, HttpRequest request, HttpCallbacks callbacks = {}) {
    std::optional<HttpResponse> result;
    callbacks.onComplete = [&](const HttpResponse& response) { result = response; };
    client.send(std::move(request), std::move(callbacks));
    pumpUntil([&] { client.pump(); }, [&] { return result.has_value(); });
    return result.value();
}

TEST(HttpClient, PostsItsHeadersAndBody) {
    const LoopbackServer server([](Peer& peer) {
        const auto head = peer.readHead();
        // The request comes back as the response's body, so the test can inspect what was really
        // sent. Exactly three bytes are read, the length of the posted body.
        peer.write(reply("201 Created", head + peer.read(3)));
    });
    const auto response = fetch(*makeSystemHttpClient(), {.url = server.url("http") + "/api?x=1",
                                                          .method = HttpMethod::Post,
                                                          .headers = {{"client-os", "android"}},
                                                          .body = std::string("a\0b", 3)});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.statusMessage, "Created");
    // The server writes "Connection", so the lookup must ignore case.
    EXPECT_EQ(response.headers.get("connection"), "close");
    EXPECT_TRUE(response.body.starts_with("POST /api?x=1 "));
    EXPECT_THAT(response.body, HasSubstr("client-os: android\r\n"));
    // The length is given because the body has a zero byte in the middle, at which a plain literal
    // would end.
    EXPECT_TRUE(response.body.ends_with(std::string("a\0b", 3)));
    // A line break in a value would start a header of its own, so it is refused when the headers
    // are built.
    EXPECT_THROW(HttpHeaders({{"name", "a\r\nInjected: 1"}}), InvalidArgument);
}

TEST(HttpClient, StreamsARangeInBoundedFragments) {
    const std::string rest(700'000, 'x');
    const LoopbackServer server([&](Peer& peer) {
        // Without the expected range header the server answers 400, which the status check below
        // catches.
        const bool ranged = peer.readHead().find("Range: bytes=1000-\r\n") != std::string::npos;
        peer.write(ranged ? reply("206 Partial Content", rest) : reply("400 Bad Request", ""));
    });
    HttpRequest request{.url = server.url("http")};
    request.setRangeFrom(1000);
    std::string streamed;
    std::vector<std::pair<int, int>> progress;
    const auto response = fetch(*makeSystemHttpClient(), request,
                                {.onProgress = [&](auto done, auto length) { progress.emplace_back(done, length); },
                                 .onFragment =
                                     [&](std::string_view fragment) {
                                         EXPECT_LE(fragment.size(), HttpCallbacks::MAX_FRAGMENT_SIZE);
                                         streamed += fragment;
                                     }});
    ASSERT_EQ(response.status, 206);
    // With a fragment handler the bytes go there and the body stays empty.
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(streamed, rest);
    // Progress counts this response alone: it runs from 0 to 700,000 and leaves out the 1,000
    // bytes skipped by the range.
    EXPECT_EQ(progress.front(), std::pair(0, 700'000));
    EXPECT_EQ(progress.back(), std::pair(700'000, 700'000));
}

TEST(HttpClient, StreamsWhatArrivedBeforeACutButNeverAnErrorPage) {
    const auto client = makeSystemHttpClient();
    std::string streamed;
    const HttpCallbacks callbacks{.onFragment = [&](std::string_view fragment) { streamed += fragment; }};

    // An error page goes to the body even though a fragment handler is set. Otherwise its text
    // would be mixed into the streamed data, which at the end must be just "half".
    const LoopbackServer missing(answerWith(reply("404 Not Found", "no such file")));
    const auto response = fetch(*client, {.url = missing.url("http")}, callbacks);
    EXPECT_EQ(response.outcome, HttpOutcome::Finished);
    EXPECT_EQ(response.body, "no such file");

    const LoopbackServer cutting(answerWith(reply("200 OK", "half", 4)));
    EXPECT_EQ(fetch(*client, {.url = cutting.url("http")}, callbacks).outcome, HttpOutcome::Error);
    EXPECT_EQ(streamed, "half");
}

// The limit is inclusive: 5,000 bytes fail at 4,999 and pass at 5,000, and error pages are held to
// it too. A streamed response is not, since 5,000 bytes get through with a limit of 10.
TEST(HttpClient, EndsABodyHeldInMemoryThatGrowsPastItsLimit) {
    const auto client = makeSystemHttpClient();
    const LoopbackServer large(answerWith(reply("200 OK", std::string(5000, 'x'))));
    const LoopbackServer largeError(answerWith(reply("500 Internal Server Error", std::string(5000, 'x'))));
    for (const LoopbackServer* server : {&large, &largeError}) {
        const auto response = fetch(*client, {.url = server->url("http"), .maxBodySize = 4999});
        EXPECT_EQ(response.outcome, HttpOutcome::Error);
        EXPECT_THAT(response.error, HasSubstr("over 4999 bytes"));
    }
    EXPECT_EQ(fetch(*client, {.url = large.url("http"), .maxBodySize = 5000}).body.size(), 5000);

    std::size_t streamed = 0;
    const HttpCallbacks callbacks{.onFragment = [&](std::string_view fragment) { streamed += fragment.size(); }};
    EXPECT_TRUE(fetch(*client, {.url = large.url("http"), .maxBodySize = 10}, callbacks).succeeded());
    EXPECT_EQ(streamed, 5000);
}

TEST(HttpClient, TellsFailuresApart) {
    const auto client = makeSystemHttpClient();
    // Accepts connections and reads, but never answers.
    const LoopbackServer silent([](Peer& peer) { peer.waitUntilGone(); });
    // The first request connects and then waits in vain for an answer. The second speaks TLS to a
    // plain server, so its handshake never ends, and that still counts as connecting.
    const std::pair<HttpRequest, HttpOutcome> cases[] = {
        {{.url = silent.url("http"), .timeoutSeconds = 1}, HttpOutcome::TimedOut},
        {{.url = silent.url("https"), .connectTimeoutSeconds = 0.1}, HttpOutcome::ConnectionTimedOut},
        {{.url = "http://127.0.0.1:1"}, HttpOutcome::Error},
        {{.url = "file:///etc/passwd"}, HttpOutcome::Error},
    };
    for (const auto& [request, outcome] : cases) EXPECT_EQ(fetch(*client, request).outcome, outcome) << request.url;
}

TEST(HttpClient, AbortsFromInsideACallback) {
    const LoopbackServer server([](Peer& peer) {
        // The length promises 1,000 bytes more than are sent, so the response is still unfinished
        // when the abort comes.
        answerWith(reply("200 OK", "start", 1000))(peer);
        peer.waitUntilGone();
    });
    const auto client = makeSystemHttpClient();
    std::vector<HttpOutcome> outcomes;
    // Declared before the send so that the callback can refer to it; the value is there by the
    // time pumping delivers a fragment.
    HttpRequestId id = 0;
    id = client->send({.url = server.url("http")},
                      {.onComplete = [&](const HttpResponse& response) { outcomes.push_back(response.outcome); },
                       .onFragment =
                           [&](std::string_view) {
                               client->abort(id);
                               // Pumping from within a callback must be allowed and must not
                               // complete the request twice.
                               client->pump();
                           }});
    pumpUntil([&] { client->pump(); }, [&] { return !outcomes.empty(); });
    // Aborting a request that has already ended adds no second outcome.
    client->abort(id);
    client->pump();
    EXPECT_EQ(outcomes, std::vector{HttpOutcome::Aborted});
}

// The first fetch is given the server's own certificate and succeeds. The second lacks it, and the
// third has it but finds another host name in it, so both fail. The URLs turn into https because
// these servers hold a certificate.
TEST(HttpClient, VerifiesTheCertificateAndItsHostName) {
    const LoopbackServer server(answerWith(reply("200 OK", "secret")), "localhost");
    const LoopbackServer impostor(answerWith(reply("200 OK", "secret")), "other.example");
    EXPECT_EQ(fetch(*makeSystemHttpClient(server.certificateFile()), {server.url("http")}).body, "secret");
    EXPECT_EQ(fetch(*makeSystemHttpClient(), {server.url("http")}).outcome, HttpOutcome::Error);
    EXPECT_EQ(fetch(*makeSystemHttpClient(impostor.certificateFile()), {impostor.url("http")}).outcome,
              HttpOutcome::Error);
}

} // namespace
} // namespace tidelark
