// A reliable session with the game server over one WebSocket at a time. It numbers what it sends and keeps it until
// the server acknowledges it, acknowledges what it receives, and reconnects and resumes by itself. When no session
// comes about within the connect window, it stops and reports.
#pragma once

#include "connection/transport/connection_log.h"
#include "connection/transport/transport_callbacks.h"
#include "engine/async/promise.h"
#include "engine/async/signal.h"

#include <memory>

namespace tidelark {

class PingLoop;
class ReceiveQueue;
class SendQueue;
class WebSocket;
struct ApplicationMessage;
struct EncapsulatedMessage;
struct PingMessage;
struct ServerInitMessage;
struct TransportLayerMessage;
struct WebSocketCallbacks;

class TransportLayer : public Object {
public:
    using MessageHandler = Action<Ref<ApplicationMessage>>;

    /// Seconds that all the attempts of one connect window share.
    static constexpr float CONNECT_TIMEOUT = 30;
    /// Seconds for which a session that is not ready is asked again, and the pause between two attempts.
    static constexpr float RESUME_TIMEOUT = 15;
    static constexpr float WAIT_FOR_READY_DELAY = 1;
    static constexpr float SOCKET_ERROR_DELAY = 2;

    /// `requestExceptionHandler` is always given a RequestException.
    TransportLayer(UrlSupplier urlSupplier, MessageHandler messageHandler, Action<Error> requestExceptionHandler,
                   RequestDecorator requestDecorator);
    ~TransportLayer() override;

    void start();
    /// Keeps the session's identity and what is unacknowledged, for the next start. A caller waiting on the connect
    /// window is told that it was cancelled.
    void stop();
    /// Stops, and forgets the session: the next start asks for a new one, with nothing of this one to resend. A logout
    /// ends the player's session this way, since another player may log in next.
    void endSession();
    void pause();
    Task<> resume();
    /// Follows the open connect window; resolved when there is none.
    Task<> onConnect() const;
    /// False when no socket was open. It reconnects, as after any close.
    bool closeSocket();

    /// Sent now, or as soon as there is a session.
    void sendEncapsulatedMessage(const Ref<ApplicationMessage>& message);
    /// Dropped when there is no socket.
    void sendMessage(const Ref<TransportLayerMessage>& message);

    bool sessionEstablished() const { return _sessionEstablished; }
    const std::string& serverId() const { return _serverId; }
    const std::deque<ConnectionLogEntry>& connectionLogs() const { return _log.entries(); }

    Signal<bool> sessionEstablishedChanged;

private:
    void open();
    void openAfter(float seconds);
    WebSocketCallbacks socketCallbacks();
    void dropSocket();
    void disconnect();
    void setSessionEstablished(bool established);

    void openConnectWindow();
    void failConnectWindow(Error error);
    void reportFailure(const Error& error) const;

    void handleOpen();
    void handleText(std::string text);
    void handleClose();
    void handleError(const std::string& reason);

    void handleMessage(const Ref<TransportLayerMessage>& message);
    void handleServerInit(const ServerInitMessage& init);
    void establishSession(const ServerInitMessage& init);
    void handleEnvelope(const EncapsulatedMessage& envelope);
    void answerPing(const PingMessage& ping);
    void startPinging();
    void acknowledgeUpTo(int sequenceNumber);

    UrlSupplier _urlSupplier;
    MessageHandler _messageHandler;
    Action<Error> _requestExceptionHandler;
    RequestDecorator _requestDecorator;
    ConnectionLog _log;
    bool _enabled = false;
    bool _paused = false;

    std::unique_ptr<WebSocket> _webSocket;
    /// Tells the current socket's queued reports from those of its predecessors.
    int _socketNumber = 0;
    Ref<SendQueue> _sendQueue;
    Ref<ReceiveQueue> _receiveQueue;
    Ref<PingLoop> _pingLoop;
    int _nextPingId = 0;

    std::optional<Promise<>> _connectWindow;
    Error _lastException;
    /// The session was established when the game paused: losing it now means that it has expired.
    bool _resumingFlag = false;
    std::optional<Instant> _resumeSessionDeadline;

    bool _sessionEstablished = false;
    std::optional<std::string> _sessionId;
    std::optional<int> _checkpoint;
    std::string _serverId;
    int _nextSequenceNumber = 0;
    std::optional<int> _lastReceivedSequenceNumber;
    std::deque<Ref<EncapsulatedMessage>> _pendingAckQueue;
};

} // namespace tidelark
