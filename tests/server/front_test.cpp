// The same HTTP and WebSocket behaviour through each front: in process, over plain sockets, and over TLS.
#include "platform/net/system_network.h"
#include "server/fronts/socket_server.h"
#include "server/http/content_host.h"
#include "tests/server/test_client.h"

#include <thread>

namespace tidelark::server {
namespace {

// The order matters twice over: nameOf turns a value into an index into its list of names, so a
// front added here needs its name at the same place there, and a value in INSTANTIATE_TEST_SUITE_P
// to be run at all.
enum class Front { InProcess, Plain, Tls };

/// Longer than two fragments, and not the same byte over and over, so that a misplaced fragment shows.
std::string largeFile() {
    // The three bytes over two full fragments force a short third one. Tests also cut this file at
    // byte 300000, so it has to stay longer than that if the fragment size changes.
    std::string bytes(2 * HttpCallbacks::MAX_FRAGMENT_SIZE + 3, '\0');
    // Seven steps of value for five of index: the bytes run 0, 1, 2, 4, 5, 7 and so on, and the
    // pattern first repeats after 1280 bytes.
    for (std::size_t index = 0; index < bytes.size(); ++index) bytes[index] = char(index * 7 / 5);
    return bytes;
}

// The constructor picks the front from the test parameter and leaves `url`, `http` and `sockets`
// pointing at it, so a test body can stay the same for the three of them.
class FrontTest : public testing::TestWithParam<Front> {
protected:
    FrontTest() {
        ServerOptions options;
        // The data comes from the default content folder, so this has to run before
        // options.contentFolder is pointed at the temporary one below.
        copy(options.contentFolder / "data", _content.path() / "data");
        writeFileAtomically(_content.path() / "host/android/bundle", "0123456789");
        writeFileAtomically(_content.path() / "host/android/large", largeFile());
        // A link inside the host folder whose target lies outside it, for the test that expects
        // /content/link to be a 404. It comes after the writes because creating a link does not
        // create the folder it sits in.
        create_symlink(_content.path() / "data/world.json", _content.path() / "host/link");
        options.contentFolder = _content.path();

        // In process, `url` keeps its default and both clients come from the server object itself.
        // The other fronts overwrite `url` with the address that the listening server reports.
        if (GetParam() == Front::InProcess) {
            http = _inProcess.emplace(options, _clock).makeHttpClient();
            sockets = _inProcess->makeWebSocketClient();
            return;
        }
        auto& listening = _listening.emplace(options);
        url = GetParam() == Front::Tls ? listening.secureUrl() : listening.plainUrl();
        http = makeSystemHttpClient(listening.certificateFile());
        sockets = makeSystemWebSocketClient(listening.certificateFile());
    }

    void with(const std::function<void(Server&)>& action) {
        if (_inProcess) action(_inProcess->server());
        else _listening->with(action);
    }

    HttpResponse get(const std::string& path, HttpHeaders headers = {}) {
        return fetch(*http, {.url = url + path, .headers = std::move(headers)});
    }

    /// Runs `meddle` on the content host once the answer to `path` has begun.
    HttpResponse getMeddling(const std::string& path, const std::function<void(const Path& host)>& meddle) {
        // Progress can be reported many times in one download. The exchange returns the old value
        // and sets the flag, so `meddle` runs at the first report and not again.
        bool begun = false;
        return fetch(*http, {.url = url + path}, {.onProgress = [&](std::int64_t, std::int64_t) {
            if (!std::exchange(begun, true)) meddle(host());
        }});
    }

    Json post(const std::string& path, const std::string& body) {
        return Json::parse(fetch(*http, {.url = url + path, .method = HttpMethod::Post, .body = body}).body);
    }

    std::string socketUrl() const { return "ws" + url.substr(4) + "/ws-api/"; }
    Path host() const { return _content.path() / "host"; }

    /// The in-process front's clock moves a tenth of a second with each pump; the others' is real.
    HttpResponse fetchOnTheClock(HttpRequest request, std::size_t& received) {
        std::optional<HttpResponse> response;
        http->send(std::move(request), {.onComplete = [&](const HttpResponse& arrived) { response = arrived; },
                                        .onFragment = [&](std::string_view bytes) { received += bytes.size(); }});
        // The deadline is in real time even in process, so an answer that fails to come ends the
        // test instead of hanging it: value() then throws on the empty response.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!response && std::chrono::steady_clock::now() < giveUp) {
            http->pump();
            // Ten pumps make one second for the in-process server, so a standstill of a second
            // passes in a few hundredths of a real one. The socket server was not given this
            // clock.
            _clock.advance(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return response.value();
    }

private:
    // Members are destroyed in reverse order, so the clients below go first, then the servers,
    // then the clock and the folder that they were built on. Keep that order when adding one.
    TemporaryFolder _content;
    ManualClock _clock;
    std::optional<InProcessServer> _inProcess;
    std::optional<SocketServer> _listening;

protected:
    std::string url = "http://server";
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebSocketClient> sockets;
};

TEST_P(FrontTest, ServesTheConfigurationAndGameDataOnlyWhenItIsNew) {
    EXPECT_EQ(Json::parse(get("/any/android/1.0/conf.json").body)["GameServerURL"], url);
    EXPECT_TRUE(Json::parse(get("/api/boot/config").body)["result"].has("authConfig"));

    // The first request names no hash and gets the data. The second sends back the hash it was
    // given, and the result is an empty object.
    const auto gameData = post("/api/gameData/updated", "{}").atPath("result.gameData");
    EXPECT_EQ(gameData.atPath("fish.fish_1_2.id"), "fish_1_2");
    EXPECT_EQ(gameData.atPath("settings.medalsRequired"), "10");
    EXPECT_EQ(post("/api/gameData/updated", Json{{"shaHash", gameData["shaHash"]}}.dump())["result"], Json::object());
    EXPECT_TRUE(post("/api/gameData/updated", "{").has("exception"));

    // Spaces between the braces keep the body valid JSON at exactly `size` bytes, so size alone
    // decides the answer. `size` must be at least 2. The limit itself is still accepted, and one
    // byte more is a 413.
    const auto sendBody = [&](std::size_t size) {
        const HttpRequest request{.url = url + "/api/gameData/updated",
                                  .method = HttpMethod::Post,
                                  .body = "{" + std::string(size - 2, ' ') + "}"};
        return fetch(*http, request).status;
    };
    EXPECT_EQ(sendBody(HttpCall::MAX_BODY_SIZE), 200);
    EXPECT_EQ(sendBody(HttpCall::MAX_BODY_SIZE + 1), 413);
}

TEST_P(FrontTest, ServesRangesAndNothingOutsideTheContentHost) {
    // The file holds ten bytes. Both ends of a range are included, so 2-3 is two bytes. A start of
    // 10 is just past the last byte, hence 416, and a unit other than bytes is ignored and gets
    // the whole file.
    const struct {
        const char* range;
        int status;
        const char* body;
    } ranges[] = {
        {"bytes=4-", 206, "456789"}, {"bytes=2-3", 206, "23"}, {"bytes=10-", 416, ""}, {"rows=1-", 200, "0123456789"}};
    for (const auto& [range, status, body] : ranges) {
        const auto response = get("/content/android/bundle", {{"Range", range}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.body, body) << range;
    }
    // Ways out of the host folder: a parent step, the same one percent-encoded, a second slash
    // that would make the rest an absolute path, and a link. The last two name a folder and a real
    // file followed by a zero byte.
    for (const auto* path : {"/content/../data/world.json", "/content/%2e%2e%2fdata/world.json", "/content//etc/passwd",
                             "/content/link", "/content/android", "/content/android/bundle%00"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_P(FrontTest, SendsAFileOfManyFragmentsWhole) {
    const std::string bytes = largeFile();
    EXPECT_EQ(get("/content/android/large").body, bytes);
    const auto tail = get("/content/android/large", {{"Range", "bytes=300000-"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, bytes.substr(300000));
}

TEST_P(FrontTest, SendsAFileReplacedDuringItsAnswerAsItWas) {
    const auto response = getMeddling("/content/android/large",
                                      [](const Path& host) { writeFileAtomically(host / "android/large", "new"); });
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, largeFile());
}

// The in-process front reads a body fragment by fragment, the socket front whole before its head goes out. Either ends
// the download as a failure, after a head that promised the whole length, when the file shrinks under it.
TEST_P(FrontTest, FailsTheDownloadOfAFileThatCannotBeReadWhole) {
    if (GetParam() == Front::InProcess) {
        const auto response =
            getMeddling("/content/android/large", [](const Path& host) { resize_file(host / "android/large", 5); });
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.outcome, HttpOutcome::Error);
        return;
    }
    // Over a socket it can strike only between finding the file and reading it, within one call of the front's. A stall
    // asked for midway then gives way: the connection closes after the head.
    for (const bool stall : {false, true}) {
        // Written anew in each pass, since the pass before left the file at five bytes. serveFile
        // then finds ten, which is the length that the head promises.
        writeFileAtomically(host() / "android/bundle", "0123456789");
        auto reply = serveFile(host(), "android/bundle", std::nullopt);
        if (stall) reply.stallAfter = 3;
        resize_file(host() / "android/bundle", 5);
        const auto answer = httpAnswer(reply);
        EXPECT_TRUE(answer.text.starts_with("HTTP/1.1 200 OK\r\n")) << answer.text;
        EXPECT_NE(answer.text.find("Content-Length: 10\r\n"), answer.text.npos) << answer.text;
        EXPECT_TRUE(answer.text.ends_with("\r\n\r\n")) << answer.text;
        EXPECT_FALSE(answer.stalls);
    }
    // The counterpart: when the file can be read whole, the stall holds, and the text ends after
    // the first three bytes of the body.
    auto readable = serveFile(host(), "android/large", std::nullopt);
    readable.stallAfter = 3;
    const auto stalled = httpAnswer(readable);
    EXPECT_TRUE(stalled.stalls);
    EXPECT_TRUE(stalled.text.ends_with(largeFile().substr(0, 3))) << stalled.text;
}

TEST_P(FrontTest, SpoilsDownloadsOnRequest) {
    using Kind = HttpFault::Kind;
    with([](Server& server) {
        // A fault is spent by one matching request, in the order listed, so the fourth download
        // below succeeds. Short by 1 drops the last of the ten bytes.
        server.faults().http = {{"bundle", Kind::Cut, 4}, {"bundle", Kind::Short, 1}, {"bundle", Kind::Status, 503}};
    });
    EXPECT_EQ(get("/content/android/bundle").outcome, HttpOutcome::Error);
    EXPECT_EQ(get("/content/android/bundle").body, "012345678");
    EXPECT_EQ(get("/content/android/bundle").status, 503);
    EXPECT_TRUE(get("/content/android/bundle").succeeded());

    with([](Server& server) { server.faults().refuseConnections = true; });
    EXPECT_EQ(get("/content/android/bundle").outcome, HttpOutcome::Error);
}

TEST_P(FrontTest, ADownloadThatStopsMidwayTimesOutOnceNothingHasComeForItsStandstill) {
    with([](Server& server) { server.faults().http = {{"large", HttpFault::Kind::StallMidway, 300'000}}; });
    std::size_t received = 0;
    const auto response = fetchOnTheClock({.url = url + "/content/android/large", .standstillSeconds = 1}, received);
    EXPECT_EQ(response.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(received, 300'000);
    // The stall was spent on the first download, so the same file now arrives whole.
    EXPECT_EQ(get("/content/android/large").body, largeFile());
}

TEST_P(FrontTest, HoldsASessionAcrossACutAndATakeover) {
    EXPECT_EQ(TestClient(*sockets, socketUrl(), "").connect(), "");
    TestClient client(*sockets, socketUrl(), guestToken("token"));
    ASSERT_EQ(client.connect(), "CREATED");
    EXPECT_TRUE(client.run("UserLoginCommand").has("result"));

    with([](Server& server) { server.cutSockets(); });
    // The condition cannot come true, so this waits its full time and lets the client take in the
    // cut before it connects again.
    client.waitUntil([] { return false; });
    ASSERT_EQ(client.connect(), "RESUMED");
    EXPECT_TRUE(client.run("LogCommand", {{"message", std::string(300'000, 'x')}}).has("result"));

    TestClient successor(*sockets, socketUrl(), guestToken("token"));
    // Same token and same session id: the session moves to the newcomer, and the older connection
    // is closed by the server.
    successor.sessionId = client.sessionId;
    EXPECT_EQ(successor.connect(), "RESUMED");
    EXPECT_TRUE(client.waitUntil([&] { return !client.isConnected(); }));
}

std::string nameOf(const testing::TestParamInfo<Front>& info) {
    return std::array{"InProcess", "Plain", "Tls"}[std::size_t(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, FrontTest, testing::Values(Front::InProcess, Front::Plain, Front::Tls), nameOf);

} // namespace
} // namespace tidelark::server
