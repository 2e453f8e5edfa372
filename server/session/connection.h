// The server's side of one WebSocket: the handshake, acknowledgements and pings around a session's messages.
#pragma once

#include "server/commands/caller.h"
#include "server/support/json.h"

namespace tidelark::server {

class Session;
class Sessions;
struct World;

/// What a front supplies for each socket. None of these may call back into the server before it returns.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    virtual void send(std::string text) = 0;
    /// An orderly close, after what has been sent.
    virtual void close() = 0;
    /// Ends the connection without a word.
    virtual void cut() = 0;
};

/// The front owns it for as long as the socket lives. Once closed or cut it is inert, and may outlive the server.
class Connection {
public:
    static constexpr std::size_t MAX_MESSAGE_SIZE = 4 * 1024 * 1024;

    Connection(World& world, Sessions& sessions, SocketPeer& peer, Caller caller);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void receive(std::string_view frame);
    void send(const Json& message);
    /// The same for the text of an object.
    void sendText(std::string_view text);
    void close();
    void cut();
    /// Whether the client's first message has opened or resumed a session.
    bool hasSession() const { return _session != nullptr; }
    /// Open, yet silent both ways since a stall caught it: only the client's giving up on it ends that.
    bool stalled() const { return _open && _stalled; }

private:
    World& _world;
    Sessions& _sessions;
    SocketPeer& _peer;
    Caller _caller;
    Session* _session = nullptr;
    bool _open = true;
    bool _stalled = false;

    void handle(const Json& message);
    void shakeHands(const Json& init);
    void declineSession(const Json& sessionId, std::string_view status);
    void answerPing(const Json& ping);
    void openEnvelope(const Json& envelope);
    void reject(std::string_view reason);
    bool letFramePass();
    bool end();
};

} // namespace tidelark::server
