/*
 * Drives the system's WebSocket client against a loopback server whose handshake and frames are
 * written by hand. Scripts run on the server's thread and use the frame helpers, while the
 * client's callbacks turn whatever they hear into lines of `events`. A test pumps through
 * `awaitEvents` until enough lines are there, then compares the whole list, so order and surplus
 * events count too.
 */
#include "platform/codec/base64.h"
#include "platform/codec/digest.h"
#include "platform/net/system_network.h"
#include "tests/platform/net/loopback_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tidelark {
namespace {

using Peer = LoopbackServer::Peer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum Opcode { Text = 1, Close = 8, Ping = 9, Pong = 10 };

/// Frames of under 126 bytes are all that these tests need.
void writeFrame(Peer& peer, Opcode opcode, const std::string& payload = {}) {
    // 0x80 marks a final fragment, so each frame is a whole message. The mask bit of the length
    // byte stays clear, as the protocol demands of a server.
    peer.write(std::string{char(0x80 | opcode), char(payload.size())} + payload);
}

std::pair<Opcode, std::string> readFrame(Peer& peer) {
    // Two header bytes and the four mask bytes that a client must send with each frame, even an
    // empty one.
    const auto head = peer.read(6);
    // A client that has gone reads as a Close frame, which ends the loops that call this.
    if (head.size() < 6) return {Close, {}};
    auto payload = peer.read(head[1] & 0x7f);
    // The mask starts at head[2] and repeats every four bytes: payload byte 5 is combined with
    // head[3].
    for (std::size_t index = 0; index < payload.size(); ++index) payload[index] ^= head[2 + index % 4];
    return {Opcode(head[0] & 0x0f), payload};
}

std::string acceptUpgrade(Peer& peer) {
    const std::string head = peer.readHead();
    const std::string_view field = "Sec-WebSocket-Key: ";
    // The key is 16 bytes in Base64, which makes 24 characters.
    const auto key = head.substr(head.find(field) + field.size(), 24);
    peer.write(fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                           "Sec-WebSocket-Accept: {}\r\n\r\n",
                           encodeBase64(sha1(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"))));
    return head;
}

void echo(Peer& peer) {
    // The Close frame is echoed as well before the condition ends the loop, so the client gets its
    // own code back.
    for (Opcode opcode = Text; opcode != Close;) {
        const auto frame = readFrame(peer);
        opcode = frame.first;
        writeFrame(peer, opcode == Ping ? Pong : opcode, frame.second);
    }
}

void echoServer(Peer& peer) {
    acceptUpgrade(peer);
    echo(peer);
}

struct Client {
    // The callbacks hold `this`, so a Client has to stay where it was built and must not be moved.
    explicit Client(WebSocketRequest request, const Path& caFile = {}) : sockets(makeSystemWebSocketClient(caFile)) {
        socket = sockets->open(
            std::move(request),
            {.onOpen = [this] { events.push_back("open"); },
             .onMessage = [this](std::string text) { events.push_back(text); },
             .onClose = [this](int code, std::string why) { events.push_back(fmt::format("close {} {}", code, why)); },
             .onError = [this](std::string why) { events.push_back("error " + why); }});
    }

    // Gives up after ten seconds and returns what has come so far, so a missing event fails the
    // caller's comparison instead of hanging. The reference is valid only as long as the Client.
    const std::vector<std::string>& awaitEvents(std::size_t count) {
        pumpUntil([&] { sockets->pump(); }, [&] { return events.size() >= count; });
        return events;
    }

    // Declared before `socket` so that it is destroyed after it.
    std::unique_ptr<WebSocketClient> sockets;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST(WebSocketClient, SendsItsHeadersAndExchangesTextInOrder) {
    for (const std::string certifiedHost : {"", "localhost"}) {
        const LoopbackServer server(
            [](Peer& peer) {
                const auto head = acceptUpgrade(peer);
                EXPECT_THAT(head, StartsWith("GET /ws-api/ "));
                EXPECT_THAT(head, HasSubstr("client-os: android\r\n"));
                echo(peer);
            },
            certifiedHost);
        // The certificate is self-signed, so the server's own certificate file doubles as the list
        // of authorities.
        Client client({.url = server.url("ws") + "/ws-api/", .headers = {{"client-os", "android"}}},
                      certifiedHost.empty() ? Path() : server.certificateFile());
        client.awaitEvents(1);
        client.socket->send("one");
        client.socket->send("two");
        client.awaitEvents(3);
        client.socket->close();
        EXPECT_FALSE(client.socket->isOpen());
        // The space at the end stands before an empty reason.
        EXPECT_THAT(client.awaitEvents(4), ElementsAre("open", "one", "two", "close 1000 "));
    }
}

TEST(WebSocketClient, PingsWithoutBeingPumpedAndGivesUpAfterSilence) {
    // Counted on the server's thread and read on the test's, hence atomic. Thirty pings 0.05
    // seconds apart take about 1.5 seconds, against a limit of 1.
    std::atomic<int> pings = 0;
    const LoopbackServer server([&](Peer& peer) {
        acceptUpgrade(peer);
        // Longer than the silence limit in all, so the pongs are what keeps the socket alive.
        for (; pings < 30 && readFrame(peer).first == Ping; ++pings) writeFrame(peer, Pong);
        // Holds the connection open without a word, so the client meets silence and not the end of
        // the stream.
        peer.waitUntilGone();
    });
    Client client({.url = server.url("ws"), .pingIntervalSeconds = 0.05, .silenceTimeoutSeconds = 1});
    // The empty pump is the point: pings must go out while nobody pumps the client.
    EXPECT_TRUE(pumpUntil([] {}, [&] { return pings == 30; }));
    EXPECT_THAT(client.awaitEvents(2), ElementsAre("open", "error The server is not answering"));
}

TEST(WebSocketClient, ReportsHowTheServerEndedIt) {
    // `acceptUpgrade` serves as a script by itself: its result is dropped and the connection ends
    // without a Close frame, which counts as an error and not as a close.
    const std::pair<std::function<void(Peer&)>, std::vector<std::string>> cases[] = {
        {[](Peer& peer) {
             acceptUpgrade(peer);
             writeFrame(peer, Text, "last");
             // The code comes first, high byte first: 3 * 256 + 233 = 1001.
             writeFrame(peer, Close,
                        "\x03\xe9"
                        "going away");
             peer.waitUntilGone();
         },
         {"open", "last", "close 1001 going away"}},
        {acceptUpgrade, {"open", "error End of file"}},
        {[](Peer& peer) {
             peer.readHead();
             peer.write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n");
         },
         {"error The upgrade was refused with status 401"}},
    };
    for (const auto& [script, events] : cases) {
        const LoopbackServer server(script);
        EXPECT_EQ(Client({.url = server.url("ws")}).awaitEvents(events.size()), events);
    }
}

TEST(WebSocketClient, RefusesAnUntrustedCertificateAndAnotherHostsCertificate) {
    const LoopbackServer untrusted(echoServer, "localhost");
    const LoopbackServer impostor(echoServer, "other.example");
    const auto refused = ElementsAre(HasSubstr("certificate verify failed"));
    EXPECT_THAT(Client({untrusted.url("ws")}).awaitEvents(1), refused);
    // Here the certificate itself is trusted, so only the host name is left to refuse.
    EXPECT_THAT(Client({impostor.url("ws")}, impostor.certificateFile()).awaitEvents(1), refused);
}

TEST(WebSocketClient, IsSilentOnceDestroyed) {
    std::atomic<bool> closed = false;
    const LoopbackServer server([&](Peer& peer) {
        echoServer(peer);
        closed = true;
    });
    Client client({.url = server.url("ws")});
    client.awaitEvents(1);
    client.socket->send("unheard");
    client.socket.reset();
    // The script gets past its echo loop only when the client closes or goes, so `closed` shows
    // that destroying the socket ended the connection. Pumping meanwhile gives the echo of
    // "unheard" its chance to be reported wrongly.
    EXPECT_TRUE(pumpUntil([&] { client.sockets->pump(); }, [&] { return closed.load(); }));
    EXPECT_THAT(client.events, ElementsAre("open"));
}

} // namespace
} // namespace tidelark
