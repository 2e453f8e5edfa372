// The client against the real local server: in one process, and over loopback sockets with and without TLS.

#include "connection/config/ostrel_service.h"
#include "connection/config/runtime_config_service.h"
#include "connection/debug/debug_commands.h"
#include "connection/http/request_service.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/net/system_network.h"
#include "server/fronts/in_process_server.h"
#include "server/fronts/socket_server.h"
#include "tests/connection/connection_rig.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace tidelark {
namespace {

// Params is empty, so logIn can run this command without arguments. The description of Result
// below stands outside the unnamed namespace, which closes before it and opens again after it.
struct UserLoginCommand : ClientCommand {
    struct Params {};
    struct Result {
        bool isNewUser = false;
    };
};

} // namespace

DESCRIBE(UserLoginCommand::Result) {
    FIELD(isNewUser);
}

namespace {

using enum RequestErrorCode;
using server::Server;
using testing::ElementsAre;
using testing::IsEmpty;

// As strong as a game's, and one that no log may show.
constexpr const char* GUEST_TOKEN = "5ec2e7c0de0f7e57a0c5e7ed70feedbe";

// The parameter of the suite, so the whole set of tests runs once for each value. startServer
// turns it into a server, a pair of clients and an address.
enum class Route { InProcess, Plain, Tls };

/// Knows whether a socket exists, since a socket's callbacks live as long as it does.
struct WatchedSockets : WebSocketClient {
    // Counts attempts, so a connection that the server refuses still adds one to `opened`.
    std::unique_ptr<WebSocket> open(WebSocketRequest request, WebSocketCallbacks callbacks) override {
        // The wrapper holds a copy of `_token`, which keeps the token shared until the last copy
        // of that socket's callbacks is gone. The original callback is moved into the wrapper
        // before the wrapper takes its place.
        callbacks.onOpen = [held = _token, onOpen = std::move(callbacks.onOpen)] { onOpen(); };
        ++opened;
        return client->open(std::move(request), std::move(callbacks));
    }
    void pump() override { client->pump(); }
    // This object holds one reference itself, so the count is 1 with no socket and at least 2 with
    // one.
    bool anyExists() const { return _token.use_count() > 1; }

    std::unique_ptr<WebSocketClient> client;
    int opened = 0;

private:
    std::shared_ptr<int> _token = std::make_shared<int>();
};

class LocalServer : public ConnectionRig, public testing::WithParamInterface<Route> {
protected:
    // Takes the game apart from the top: the runtime, then the platform that was given the
    // clients, then the socket client, which is declared before the servers and would otherwise be
    // destroyed after them. The log is searched last, so that lines written during this teardown
    // count too.
    ~LocalServer() override {
        runtime.reset();
        _platform.reset();
        sockets.client.reset();
        for (const auto& line : logLines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr(GUEST_TOKEN)));
    }

    // The server comes first because its address is part of the launch settings, and because
    // startServer also fills `_http`, which is dereferenced here.
    void SetUp() override {
        const std::string url = startServer({.debugCommands = true});
        _platform.emplace(LaunchSettings{.dataFolder = testPlatform.folder.path(), .configUrl = url},
                          testPlatform.clock, *_http, sockets);
        ConnectionRig::SetUp();
        startGame();
    }

    /// The game starts anew against the same server.
    void startAgain() {
        // Only the runtime is replaced. The platform, its data folder and the server stay, and
        // `sockets.opened` goes on counting across starts.
        runtime.emplace();
        ConnectionRig::SetUp();
        startGame();
    }

    // Waits for the runtime configuration before adding the connection service, and then for the
    // session, so that a test body begins connected. A fatal assertion returns only from this
    // function; when that happens during SetUp, GoogleTest skips the test body.
    void startGame() {
        const auto config = makeRef<RuntimeConfigService>(RuntimeConfigSetupData::forThisBuild());
        ServiceLocator::instance()->register_<RuntimeConfigServiceApi>(config);
        waitFor(config->fetchRuntimeConfig());
        addConnectionService();
        presentCredentials(GUEST_TOKEN);
        ASSERT_TRUE(pumpUntil([&] { return connected(); }));
    }

    /// Whether the player is new.
    bool logIn() {
        const bool isNewUser = waitFor(runCommand<UserLoginCommand>())->isNewUser;
        // A login is followed by messages of topics that belong to higher layers, and are unknown here. Those read on a
        // worker may report their failure after the round trip's answer, which was small enough to be read at once.
        roundTrip();
        runFrames(2);
        // This drops every failure recorded so far, so a test that cares about earlier ones has to
        // check them before it logs in.
        failures.clear();
        return isNewUser;
    }

    void roundTrip() { waitFor(runCommand<LogCommand>({"hello", Instant()})); }

    void withServer(const std::function<void(Server&)>& action) {
        if (_inProcess) action(_inProcess->server());
        else _socketServer->with(action);
    }

    /// The game's time creeps while there is a socket to wait for, and flies while there is only a delay.
    bool pumpUntil(const std::function<bool()>& condition) {
        // The limit of 30 seconds is real time, whatever the game's clock does. At 0.25 a frame, a
        // delay of 16 seconds takes 64 frames. At 0.0001 a frame, game time matches the 100
        // microseconds slept, so the game's timeouts do not run ahead of a real socket. While
        // `connection` is null, time creeps as well.
        for (const RealClock patience; !condition();) {
            if (patience.monotonicSeconds() > 30) return false;
            const bool isDelaying = connection && !sockets.anyExists();
            pass(isDelaying ? 0.25 : 0.0001);
            if (!_inProcess) ::usleep(100);
        }
        return true;
    }

    template <class T>
    T waitFor(const Promise<T>& promise) {
        // Running out of patience is not reported here: the promise is then asked for its result
        // while still pending. A rejected promise throws from result(), which the expiry test
        // relies on.
        pumpUntil([&] { return !promise.isPending(); });
        return promise.result();
    }

    // A single frame, however long: pass(60) is one step of 60 seconds. The clock moves first, so
    // that the frame sees the new time.
    void pass(double seconds) {
        testPlatform.clock.advance(seconds);
        runtime->frame(seconds);
    }

    std::vector<std::string> logLines() {
        const std::scoped_lock lock(_logMutex);
        return _logLines;
    }

    WatchedSockets sockets;

private:
    // Besides giving the address, this creates the server and both clients. The in-process server
    // shares the clock that the test moves, while the socket server is given only its options.
    std::string startServer(const server::ServerOptions& options) {
        if (GetParam() == Route::InProcess) {
            _inProcess.emplace(options, testPlatform.clock);
            _http = _inProcess->makeHttpClient();
            sockets.client = _inProcess->makeWebSocketClient();
            return "http://game.example";
        }
        _socketServer.emplace(options);
        _http = makeSystemHttpClient(_socketServer->certificateFile());
        sockets.client = makeSystemWebSocketClient(_socketServer->certificateFile());
        return GetParam() == Route::Tls ? _socketServer->secureUrl() : _socketServer->plainUrl();
    }

    std::mutex _logMutex;
    std::vector<std::string> _logLines;
    // Declared after the mutex and the lines that its callback uses, so it is destroyed before
    // them.
    LogListener _listener{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _logLines.emplace_back(line);
    }};
    // One of these two is filled, by startServer. Whether `_inProcess` is empty tells withServer
    // and pumpUntil which kind of server is running.
    std::optional<server::InProcessServer> _inProcess;
    std::optional<server::SocketServer> _socketServer;
    std::unique_ptr<HttpClient> _http;
    std::optional<Platform> _platform;
};

TEST_P(LocalServer, ANewGuestLogsInAndASecondStartIsTheSameGuest) {
    struct Version : IRequestServiceSetupData {
        std::string getClientVersion() const override { return BuildInfo::clientVersion(); }
    };
    const auto requests = makeRef<RequestService>(makeRef<Version>());
    EXPECT_TRUE(waitFor(requests->sendRequest(ServiceRequest<Json>("/api/boot/config"))).isObject());

    // Made before the login and read after it, so a set of configs that arrives in between is not
    // missed.
    const auto ostrel = makeRef<OstrelService>();
    EXPECT_TRUE(logIn());
    EXPECT_THAT(waitFor(ostrel->getFilteredConfigs()), testing::Not(IsEmpty()));

    startAgain();
    EXPECT_FALSE(logIn());
}

// Each round arms a cut one frame later than the last, sends the same batch and checks that
// nothing was lost, repeated or reordered. The rounds end when the armed cut is no longer reached,
// so every point of the exchange has had its turn.
TEST_P(LocalServer, EachCommandIsAppliedOnceAndInOrderWhereverTheSocketIsCut) {
    logIn();
    const auto coins = [&] {
        std::int64_t amount = 0;
        withServer([&](Server& server) { amount = server.playerValue("wallet.virtual").integer(); });
        return amount;
    };

    bool wasCut = true;
    int cutPoint = 0;
    for (; wasCut; ++cutPoint) {
        const auto coinsBefore = coins();
        const auto linesBefore = logLines().size();
        withServer([&](Server& server) { server.faults().cutAfterFrames = cutPoint; });

        // Log lines go out eight at a time, so they can show a change of order; rewards show a repeat in the wallet.
        std::vector<Promise<>> commands;
        std::string expectedOrder;
        // Letters whose code divides by 4 are d, h, l and p, so each four lines are followed by
        // one reward. That makes 16 lines, a to p, and 4 rewards of one coin: the 20 commands, and
        // the 4 coins expected below.
        for (char letter = 'a'; commands.size() < 20; ++letter) {
            commands.push_back(runCommand<LogCommand>({std::string("step ") + letter, Instant()}));
            expectedOrder += letter;
            if (letter % 4 == 0) commands.push_back(runCommand<FakeRewardCommand>({"virtual", "", 1}));
        }
        waitFor(whenAll(commands));
        // A value still present means that the cut never happened, which ends the loop. Taking it
        // out also disarms it, so it cannot strike outside a round.
        withServer([&](Server& server) { wasCut = !std::exchange(server.faults().cutAfterFrames, std::nullopt); });

        std::string order;
        // Kept in a variable because a span over the returned temporary would dangle. Lines from
        // before `linesBefore` belong to earlier rounds, which used the same letters.
        const auto lines = logLines();
        for (const auto& line : std::span(lines).subspan(linesBefore))
            if (const auto step = line.find("step "); step != line.npos) order += line[step + 5];
        ASSERT_EQ(order, expectedOrder) << "cut after " << cutPoint;
        ASSERT_EQ(coins(), coinsBefore + 4) << "cut after " << cutPoint;
        ASSERT_THAT(failures, IsEmpty());
    }
    // Guards against a loop that ended early because cuts did not happen. The counter ends one
    // past the first uncut round, so 61 stands for cuts at 0 to 59.
    EXPECT_GT(cutPoint, 60);
}

TEST_P(LocalServer, APausedSessionResumesEvenAfterNotReady) {
    connection->pause();
    const auto waiting = runCommand<LogCommand>({"sent while paused", Instant()});
    withServer([](Server& server) { server.faults().notReadyAnswers = 3; });
    pass(60);
    EXPECT_FALSE(connected());

    waitFor(connection->resume());
    waitFor(waiting);
    // One socket from SetUp, three that were answered with not ready, and the one that resumed.
    EXPECT_EQ(sockets.opened, 5);
    EXPECT_EQ(connection->serverProxy()->connectionLogs().back().eventData, "Connection resumed");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_P(LocalServer, APausedSessionThatNeverGetsReadyExpiresAfterFifteenSeconds) {
    connection->pause();
    withServer([](Server& server) { server.faults().notReadyAnswers = 100; });
    const double start = testPlatform.clock.monotonicSeconds();
    EXPECT_THROW(waitFor(connection->resume()), RequestException);
    // Measured on the game's clock, so the accepted span is 14.5 to 17.5 seconds of game time,
    // however long the test really takes.
    EXPECT_NEAR(testPlatform.clock.monotonicSeconds() - start, 16, 1.5);
    runFrames();
    EXPECT_THAT(failureCodes(), ElementsAre(SESSION_EXPIRED));
}

TEST_P(LocalServer, AForgottenSessionIsNotFound) {
    // Both happen in one action, so the client's next socket already meets a server without its
    // session.
    withServer([](Server& server) {
        server.cutSockets();
        server.forgetSessions();
    });
    pumpUntil([&] { return !failures.empty(); });
    EXPECT_THAT(failureCodes(), ElementsAre(SESSION_NOT_FOUND));
    pass(5);
    // The second socket is the one that learned of the loss. The five seconds passed above would
    // show a further attempt.
    EXPECT_EQ(sockets.opened, 2);
}

// A logout, as switching account does, ends the link: a reconnect after it would have no one to sign as.
TEST_P(LocalServer, ALogoutEndsTheLinkAndNothingReconnects) {
    roundTrip();
    withdrawCredentials();
    EXPECT_FALSE(connected());
    withServer([](Server& server) { server.cutSockets(); });
    pass(5);
    EXPECT_FALSE(connected());
    EXPECT_EQ(sockets.opened, 1);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_P(LocalServer, WhoeverLogsInAfterALogoutHasASessionOfTheirOwn) {
    logIn();
    withdrawCredentials();
    presentCredentials("a00f0f9795c00e9c8560b112e1ffa638"); // Another guest on the same game.
    // Also stops on a failure, so that a refused login shows at once and not after 30 seconds. The
    // failures are checked before logIn, which clears them.
    ASSERT_TRUE(pumpUntil([&] { return connected() || !failures.empty(); }));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_TRUE(logIn());
}

TEST_P(LocalServer, ADeadServerIsUnavailable) {
    // Refusal is switched on before the cut, so no reconnect can slip in between.
    withServer([](Server& server) {
        server.faults().refuseConnections = true;
        server.cutSockets();
    });
    pumpUntil([&] { return !failures.empty(); });
    EXPECT_THAT(failureCodes(), ElementsAre(BACKEND_UNAVAILABLE));
}

TEST_P(LocalServer, AMissingPongReplacesTheSocket) {
    roundTrip();
    withServer([](Server& server) { server.faults().dropPongs = true; });
    // 29 seconds without a pong leave the socket in place, and the 2 that follow bring the total
    // to 31, so the timeout has to fall between those two.
    for (int second = 0; second < 29; ++second) pass(1);
    EXPECT_EQ(sockets.opened, 1);
    pass(2);
    EXPECT_TRUE(pumpUntil([&] { return sockets.opened == 2 && connected(); }));
    EXPECT_THAT(connection->serverProxy()->connectionLogs(),
                testing::Contains(testing::Field(&ConnectionLogEntry::eventData, "Ping timeout")).Times(1));
    EXPECT_THAT(failures, IsEmpty());
}

// The result becomes the end of the test's name, as in
// Over/LocalServer.ADeadServerIsUnavailable/Tls, where GoogleTest allows no spaces or punctuation.
std::string routeName(const testing::TestParamInfo<Route>& route) {
    return route.param == Route::InProcess ? "InProcess" : route.param == Route::Plain ? "Plain" : "Tls";
}

INSTANTIATE_TEST_SUITE_P(Over, LocalServer, testing::Values(Route::InProcess, Route::Plain, Route::Tls), routeName);

} // namespace
} // namespace tidelark
