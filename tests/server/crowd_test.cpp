// What many connections can do to everyone: dropped sessions by the thousand, idle sockets up to the descriptors that
// a server has.
#include "platform/net/system_network.h"
#include "server/fronts/socket_server.h"
#include "server/session/sessions.h"
#include "server/world.h"
#include "tests/server/test_client.h"
#include "tests/server_process/server_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tidelark::server {
namespace {

std::string tokenNumbered(int number) {
    return fmt::format("{:032x}", 0xc0ffee0000 + number);
}

/// A round of pings, in seconds. A ping is the least that a frame can ask, so what every frame costs shows most there.
double secondsForPings(TestClient& client) {
    const auto start = std::chrono::steady_clock::now();
    const auto answered = client.pongs.size();
    for (int ping = 0; ping < 200; ++ping) client.sendFrame(Json{{"pingId", ping}, {"type", "PingMessage"}}.dump());
    client.waitUntil([&] { return client.pongs.size() == answered + 200; });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The real clock, whose reading costs what it does in a server, and that a test can move on.
class MovableClock final : public Clock {
public:
    double monotonicSeconds() const override { return _real.monotonicSeconds() + _ahead; }
    std::int64_t utcTicks() const override { return _real.utcTicks() + std::int64_t(_ahead * TICKS_PER_SECOND); }
    void advance(double seconds) { _ahead += seconds; }

private:
    RealClock _real;
    double _ahead = 0;
};

/// A server with a player logged in.
struct Served {
    MovableClock clock;
    InProcessServer host{{}, clock};
    std::unique_ptr<WebSocketClient> sockets = host.makeWebSocketClient();
    TestClient player = newClient(0);

    Served() {
        EXPECT_EQ(player.connect(), "CREATED");
        EXPECT_TRUE(player.run("UserLoginCommand").has("result"));
    }
    TestClient newClient(int number) { return {*sockets, "ws://server/ws-api/", tokenNumbered(number)}; }
};

TEST(CrowdSessions, FiftyThousandDroppedSessionsDoNotSlowTheNextCommand) {
    Served calm, crowded;
    // Handshakes of one guest that never come back: each leaves a session to be kept for its resume.
    Json lastDropped;
    for (int dropped = 0; dropped < 2'000; ++dropped) {
        auto gone = crowded.newClient(1);
        ASSERT_EQ(gone.connect(), "CREATED");
        lastDropped = gone.sessionId;
    }
    crowded.sockets->pump();
    // Many more of the same, made directly, since a socket for each would take minutes.
    const Caller guest{.userId = crowded.host->newestUserId(), .token = tokenNumbered(1)};
    for (int dropped = 0; dropped < 48'000; ++dropped) crowded.host->world().sessions->create(guest);

    // In turns, so that other work on the machine falls on both; and the fastest of each, since it only adds time.
    double calmSeconds = INFINITY, crowdedSeconds = INFINITY;
    for (int round = 0; round < 7; ++round) {
        calmSeconds = std::min(calmSeconds, secondsForPings(calm.player));
        crowdedSeconds = std::min(crowdedSeconds, secondsForPings(crowded.player));
    }
    EXPECT_LT(crowdedSeconds / calmSeconds, 3) << calmSeconds << " s calm, " << crowdedSeconds << " s crowded";

    // Kept for their time, and gone after it; a session that has its socket stays.
    crowded.clock.advance(16 * 60);
    EXPECT_TRUE(crowded.player.run("GetBuildVersionsCommand").has("result"));
    auto back = crowded.newClient(1);
    back.sessionId = lastDropped;
    EXPECT_EQ(back.connect(), "NOT_FOUND");
}

TEST(CrowdSessions, AClientThatAcknowledgesNothingCannotMakeItsSessionHoldWithoutEnd) {
    ManualClock clock;
    InProcessServer host({.limits = {.sessionBacklogBytes = 200'000}}, clock);
    const auto sockets = host.makeWebSocketClient();
    TestClient greedy(*sockets, "ws://server/ws-api/", tokenNumbered(1));
    greedy.acknowledges = false;
    ASSERT_EQ(greedy.connect(), "CREATED");
    // Each answer holds the whole player.
    for (int login = 0; login < 40 && greedy.isConnected(); ++login) greedy.run("UserLoginCommand");
    EXPECT_FALSE(greedy.isConnected());
    EXPECT_EQ(greedy.connect(), "NOT_FOUND");

    TestClient honest(*sockets, "ws://server/ws-api/", tokenNumbered(2));
    ASSERT_EQ(honest.connect(), "CREATED");
    for (int login = 0; login < 40; ++login) ASSERT_TRUE(honest.run("UserLoginCommand").has("result"));
    honest.disconnect();
    sockets->pump();
    EXPECT_EQ(honest.connect(), "RESUMED");
}

/// Pumps until the server has ended the client's socket, or the time is up.
bool endedWithin(WebSocketClient& sockets, const TestClient& client, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (client.isConnected() && std::chrono::steady_clock::now() < giveUp) {
        sockets.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !client.isConnected();
}

TEST(CrowdSockets, SocketsThatSayNothingAreLetGo) {
    SocketServer server({.limits = {.handshakeSeconds = 1, .silenceSeconds = 2}});
    auto sockets = makeSystemWebSocketClient(server.certificateFile());
    const auto url = "ws" + server.plainUrl().substr(4) + "/ws-api/";

    const int silent = openSilentConnection(server.port());
    ASSERT_GE(silent, 0);
    TestClient quiet(*sockets, url, tokenNumbered(1));
    quiet.pingIntervalSeconds = 1000;
    ASSERT_EQ(quiet.connect(), "CREATED");
    TestClient talking(*sockets, url, tokenNumbered(2));
    talking.pingIntervalSeconds = 0.5;
    ASSERT_EQ(talking.connect(), "CREATED");

    // Its own client would give the quiet socket up after 7.5 s of silence.
    EXPECT_TRUE(endsWithin(silent, 3)) << "a connection that never sends its request";
    EXPECT_TRUE(endedWithin(*sockets, quiet, 3)) << "a session's socket that falls silent";
    EXPECT_FALSE(endedWithin(*sockets, talking, 3)) << "a socket whose client pings";
    EXPECT_EQ(quiet.connect(), "RESUMED");
    close(silent);
}

TEST(CrowdSockets, AServerBusyWithOneRequestStillAnswersEverySocketsPings) {
    SocketServer server({});
    auto sockets = makeSystemWebSocketClient(server.certificateFile());
    TestClient player(*sockets, "ws" + server.secureUrl().substr(5) + "/ws-api/", tokenNumbered(1));
    player.pingIntervalSeconds = 0.25;
    player.silenceTimeoutSeconds = 2;
    ASSERT_EQ(player.connect(), "CREATED");
    ASSERT_TRUE(player.run("UserLoginCommand").has("result"));

    // As a request that takes the server twice as long as the client waits in silence.
    std::thread busy([&] { server.with([](Server&) { std::this_thread::sleep_for(std::chrono::seconds(4)); }); });
    EXPECT_FALSE(endedWithin(*sockets, player, 5)) << "a socket whose pings went unanswered while the server worked";
    busy.join();
    EXPECT_TRUE(player.run("GetBuildVersionsCommand").has("result"));
}

/// A WebSocket on a bare TCP socket, whose receive buffer is small so that the kernel holds little of what it is not
/// read. It writes frames and reads only when asked.
class UnreadSocket {
public:
    UnreadSocket(int port, const std::string& token) {
        _descriptor = socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        // A server that no longer reads must not hold the test.
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _open = connect(_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        write(fmt::format("GET /ws-api/ HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Key: c29tZSBzaXh0ZWVuIGJ5dA==\r\nSec-WebSocket-Version: 13\r\n"
                          "network-id: ANONYMOUS_DEVICE\r\nnetwork-user-id: {}\r\nauthorization: {}\r\n\r\n",
                          port, token, token));
        std::string head;
        for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(_descriptor, &byte, 1, 0) == 1;) head += byte;
        _open = _open && head.starts_with("HTTP/1.1 101");
    }
    ~UnreadSocket() {
        if (_descriptor >= 0) close(_descriptor);
    }
    UnreadSocket(const UnreadSocket&) = delete;
    UnreadSocket& operator=(const UnreadSocket&) = delete;

    int descriptor() const { return _descriptor; }

    /// False once the server no longer takes frames.
    bool sendFrame(const std::string& text) {
        std::string frame{char(0x81)};
        if (text.size() < 126) {
            frame += char(0x80 | text.size());
        } else {
            frame += char(0x80 | 126);
            frame += char(text.size() >> 8);
            frame += char(text.size() & 0xff);
        }
        const std::array<char, 4> mask{'\x12', '\x34', '\x56', '\x78'};
        frame.append(mask.data(), mask.size());
        for (std::size_t at = 0; at < text.size(); ++at) frame += char(text[at] ^ mask[at % 4]);
        return write(frame);
    }

    /// Whether the server ends the connection within `seconds`, told without reading what it has sent.
    bool endsWithin(double seconds) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (; _open && std::chrono::steady_clock::now() < giveUp;) {
            pollfd ended{_descriptor, POLLRDHUP, 0};
            if (poll(&ended, 1, 50) > 0 && (ended.revents & (POLLERR | POLLHUP))) _open = false;
        }
        return !_open;
    }

    /// One text frame from the server; empty when there is none.
    std::string readFrame() {
        std::uint8_t head[2];
        if (!read(head, 2)) return {};
        std::size_t size = head[1] & 0x7f;
        if (size >= 126) {
            std::uint8_t extended[8];
            const int count = size == 126 ? 2 : 8;
            if (!read(extended, count)) return {};
            size = 0;
            for (int at = 0; at < count; ++at) size = size << 8 | extended[at];
        }
        std::string text(size, '\0');
        return read(text.data(), size) ? text : std::string();
    }

private:
    int _descriptor = -1;
    bool _open = false;

    bool write(std::string_view bytes) {
        while (_open && !bytes.empty()) {
            const auto sent = ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) _open = false;
            else bytes.remove_prefix(std::size_t(sent));
        }
        return _open || bytes.empty();
    }

    bool read(void* into, std::size_t size) {
        for (auto* at = static_cast<char*>(into); size > 0;) {
            const auto count = recv(_descriptor, at, size, 0);
            if (count <= 0) return false;
            at += count;
            size -= std::size_t(count);
        }
        return true;
    }
};

TEST(CrowdSockets, NewGuestsShakeHandsWithinAFewTurnsOfAServerBusyWithCommands) {
    SocketServer server({});
    // Every turn of the server's is a command that takes it a tenth of a second, one after another.
    std::atomic<bool> busy = true;
    std::atomic<int> turns = 0;
    std::thread commands([&] {
        while (busy) {
            server.with([](Server&) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
            ++turns;
        }
    });

    // All at once, each on a thread of its own, as guests on their own devices.
    constexpr int GUESTS = 30;
    std::vector<std::string> statuses(GUESTS);
    std::vector<int> turnsTaken(GUESTS);
    std::vector<std::thread> guests;
    const int turnsBefore = turns;
    for (int guest = 0; guest < GUESTS; ++guest)
        guests.emplace_back([&, guest] {
            UnreadSocket socket(server.port(), tokenNumbered(100 + guest));
            if (socket.sendFrame(R"({"sessionId":null,"ackSequenceNumber":null,"type":"ClientInitMessage"})"))
                if (const auto init = socket.readFrame(); !init.empty())
                    statuses[guest] = Json::parse(init)["sessionStatus"].textOr("");
            turnsTaken[guest] = turns - turnsBefore;
        });
    for (auto& guest : guests) guest.join();
    busy = false;
    commands.join();

    // In turns, not seconds, so that a loaded machine moves the bound little. The server's part of a handshake is the
    // upgrade and the first message, a turn each; the sockets' part for all of them fits in a turn or two beside them.
    // Were the sockets' work also the server's, each guest would wait a turn for its accept, behind the others.
    for (int guest = 0; guest < GUESTS; ++guest) {
        EXPECT_EQ(statuses[guest], "CREATED") << "guest " << guest;
        EXPECT_LE(turnsTaken[guest], 8) << "guest " << guest;
    }
}

TEST(CrowdSockets, AClientThatReadsNothingOfItsAnswersIsLetGoBeforeTheyFillTheServer) {
    const TemporaryFolder data;
    constexpr std::int64_t limit = 1'000'000;
    ServerProcess server(
        {.dataFolder = data.path(), .arguments = {"--limit", fmt::format("socketOutboxBytes={}", limit)}});
    auto sockets = makeSystemWebSocketClient();
    TestClient honest(*sockets, server.socketUrl(), tokenNumbered(1));
    ASSERT_EQ(honest.connect(), "CREATED");
    // The login's answer holds the whole player: the greedy guest's is much the same.
    const auto answerBytes = std::int64_t(honest.run("UserLoginCommand").dump().size());

    UnreadSocket greedy(server.port(), tokenNumbered(2));
    ASSERT_TRUE(greedy.sendFrame(R"({"sessionId":null,"ackSequenceNumber":null,"type":"ClientInitMessage"})"));
    const auto init = Json::parse(greedy.readFrame());
    ASSERT_EQ(init["sessionStatus"], "CREATED");
    ASSERT_TRUE(greedy.sendFrame(R"({"type":"StartMessage"})"));
    // It acknowledges what it has not read, so that its session lets everything go and only the socket holds it.
    const std::int64_t asked = 40 * limit;
    int requests = 0;
    for (bool open = true; open && requests * answerBytes < asked; ++requests) {
        const Json request{{"sequenceNumber", requests},
                           {"payload",
                            {{"id", fmt::format("request-{}", requests)},
                             {"command", {{"params", Json::object()}, {"type", "UserLoginCommand"}}},
                             {"type", "ClientCommandRequest"}}},
                           {"format", "DEFAULT"},
                           {"type", "EncapsulatedMessage"}};
        open = greedy.sendFrame(request.dump()) &&
               greedy.sendFrame(R"({"ackSequenceNumber":1000000000,"type":"AckMessage"})") &&
               greedy.sendFrame(Json{{"pingId", requests}, {"type", "PingMessage"}}.dump());
    }

    // Answering them all takes the server many seconds; what waits for the socket reaches the limit long before.
    EXPECT_TRUE(greedy.endsWithin(5)) << requests << " requests sent, of " << answerBytes << " bytes each";
    EXPECT_TRUE(honest.run("GetBuildVersionsCommand").has("result"));
    TestClient back(*sockets, server.socketUrl(), tokenNumbered(2));
    back.sessionId = init["sessionId"];
    EXPECT_EQ(back.connect(), "RESUMED");
}

TEST(CrowdSockets, AServerOutOfDescriptorsWaitsWithoutSpinningAndServesAgain) {
    const TemporaryFolder data;
    ServerProcess server({.dataFolder = data.path(), .arguments = {"--limit", "handshakeSeconds=1"}, .openFiles = 48});
    std::vector<int> idle;
    for (int connection = 0; connection < 80; ++connection) idle.push_back(openSilentConnection(server.port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto spent = server.processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(server.processorSeconds() - spent, 0.3) << "processor seconds in a second without a descriptor";

    auto sockets = makeSystemWebSocketClient();
    TestClient player(*sockets, server.socketUrl(), tokenNumbered(3));
    ASSERT_EQ(player.connect(), "CREATED");
    EXPECT_TRUE(player.run("UserLoginCommand").has("result"));
    for (const int descriptor : idle)
        if (descriptor >= 0) close(descriptor);
}

} // namespace
} // namespace tidelark::server
