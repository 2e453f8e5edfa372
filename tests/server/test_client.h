// A bare client of the session protocol, written against the wire and sharing nothing with the game's own.
#pragma once

#include "platform/net/web_socket.h"
#include "server/fronts/in_process_server.h"

#include <gtest/gtest.h>

namespace tidelark::server {

void PrintTo(const Json& json, std::ostream* out);

class TestClient {
public:
    TestClient(WebSocketClient& sockets, std::string url, std::string token);

    /// Opens a socket, resuming the session if there is one, and returns the session status. Empty when cut off.
    std::string connect();
    bool isConnected() const { return _socket && _socket->isOpen(); }
    void disconnect() { _socket.reset(); }

    void sendFrame(std::string text) { _socket->send(std::move(text)); }
    /// Numbers the message and keeps it until it is acknowledged.
    void sendMessage(Json payload, std::string_view format = "DEFAULT");
    /// Returns the request's id.
    std::string sendCommand(std::string_view type, Json params = {});
    /// Pumps until `done` holds or the socket is gone.
    bool waitUntil(const std::function<bool()>& done);
    /// Null while there is none.
    Json responseTo(std::string_view requestId) const;
    Json run(std::string_view type, Json params = {});

    std::string token;
    /// A guest's, unless a test logs in with a network.
    std::string networkId = "ANONYMOUS_DEVICE";
    std::string networkUserId;
    /// Of the socket's own ping frames, beside the messages that a test sends.
    double pingIntervalSeconds = 2.5;
    /// How long it waits, hearing nothing, not even a pong, before it gives the socket up.
    double silenceTimeoutSeconds = 7.5;
    /// Whether it tells the server of each envelope received.
    bool acknowledges = true;
    Json sessionId;
    /// Every application message that has arrived, and every pong.
    std::vector<Json> messages;
    std::vector<Json> pongs;

private:
    WebSocketClient& _sockets;
    std::string _url;
    std::unique_ptr<WebSocket> _socket;
    std::string _status;
    bool _ended = false;
    Json _lastReceived;
    std::int64_t _nextNumber = 0;
    std::vector<Json> _unacknowledged;

    void receive(const Json& frame);
    void forgetUpTo(const Json& number);
};

HttpResponse fetch(HttpClient& http, HttpRequest request, HttpCallbacks callbacks = {});

/// A guest's token as strong as the game's, the same for the same name.
std::string guestToken(std::string_view name);

/// A server in this process, and a client for it.
class ServerTest : public testing::Test {
protected:
    /// Starts the server and logs in, as a beginner or as one of tests/players.
    void logInAs(std::string_view preparedPlayer = {});
    void start(ServerOptions options = {});
    TestClient newClient(std::string token) { return {*sockets, "ws://server/ws-api/", std::move(token)}; }
    /// A new guest's client, whose token is made from the name.
    TestClient newGuest(std::string_view name) { return newClient(guestToken(name)); }
    /// Another device's client, connected and logged in.
    TestClient loggedInClient(std::string_view name) {
        auto other = newGuest(name);
        other.connect();
        other.run("UserLoginCommand");
        return other;
    }

    /// Expects success, and returns the result.
    Json succeed(std::string_view type, Json params = {});
    /// Expects a refusal that leaves the player as it was.
    void expectRefused(std::string_view type, Json params = {});
    Json value(std::string_view path) { return (*host)->playerValue(path); }
    /// Lets the clock run for as long as the game's reel fights the fish on the newest player's line.
    void waitOutTheFight() { clock.advance(value("fish.castResults.0.reelTime").numberOr(0)); }
    std::int64_t number(std::string_view path) { return value(path).integerOr(0); }

    ManualClock clock;
    std::optional<InProcessServer> host;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebSocketClient> sockets;
    std::optional<TestClient> client;
    /// The sideband of the last successful command.
    Json sideband;
};

Path preparedPlayersFolder();

} // namespace tidelark::server
