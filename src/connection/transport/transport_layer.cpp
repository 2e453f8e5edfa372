/*
 * Runs the session as a chain of events. open() makes a socket and, if none is pending, a connect
 * window; the socket's reports are deferred to the frame's update and reach the handle methods
 * there. An opened socket sends its init message, the server's init leads to establishSession, and
 * only then do application messages flow. A lost socket goes through dropSocket and back to
 * open(), while the session id, checkpoint and unacknowledged envelopes stay for resuming. stop()
 * and pause() also discard the window, and endSession() forgets the session as well.
 */
#include "connection/transport/transport_layer.h"

#include "connection/request_exception.h"
#include "connection/transport/frame_queues.h"
#include "connection/transport/transport_ping.h"
#include "connection/transport/web_socket_deferered_action_handler.h"
#include "core/time/time_util.h"
#include "engine/async/error_reporting.h"
#include "engine/async/waits.h"
#include "engine/json/serializer.h"
#include "platform/net/web_socket.h"
#include "platform/platform.h"

namespace tidelark {

static constexpr double websocketPingInterval = 2.5;
static constexpr double websocketPingTimeout = 7.5;

TransportLayer::TransportLayer(UrlSupplier urlSupplier, MessageHandler messageHandler,
                               Action<Error> requestExceptionHandler, RequestDecorator requestDecorator)
    : _urlSupplier(std::move(urlSupplier)),
      _messageHandler(std::move(messageHandler)),
      _requestExceptionHandler(std::move(requestExceptionHandler)),
      _requestDecorator(std::move(requestDecorator)) {
    const Action<Error> onFailure = {this, &TransportLayer::reportFailure};
    const Action<std::string> sendFrame = {this, [this](const std::string& frame) { _webSocket->send(frame); }};
    _sendQueue = makeRef<SendQueue>(sendFrame, onFailure);
    _receiveQueue = makeRef<ReceiveQueue>(ReceiveQueue::Handlers{.onMessage = {this, &TransportLayer::handleMessage},
                                                                 .onClosed = {this, &TransportLayer::handleClose},
                                                                 .onFailure = onFailure});
}

TransportLayer::~TransportLayer() = default;

void TransportLayer::start() {
    if (_enabled) return;
    _log.add("Starting connection");
    _enabled = true;
    open();
}

void TransportLayer::stop() {
    _enabled = false;
    if (_webSocket) _log.add("Stopping connection");
    // Copied before disconnect() clears the member, and rejected last, so a waiter that reacts at
    // once finds the link already down.
    const auto window = _connectWindow;
    disconnect();
    // Nothing reopens the link until the next start, so a caller of resume() would otherwise wait for good.
    if (window) window->reject(Cancelled("The connection was stopped"));
}

void TransportLayer::endSession() {
    stop();
    _sessionId.reset();
    _checkpoint.reset();
    _lastReceivedSequenceNumber.reset();
    _pendingAckQueue.clear();
    _nextSequenceNumber = 0;
    _resumingFlag = false;
}

void TransportLayer::pause() {
    if (std::exchange(_paused, true)) return;
    if (_webSocket) {
        _log.add("Pausing connection");
        // Read before disconnect(), which sets _sessionEstablished to false.
        _resumingFlag = _sessionEstablished;
    }
    disconnect();
}

Task<> TransportLayer::resume() {
    if (std::exchange(_paused, false)) {
        _log.add("Resuming connection");
        open();
    }
    return onConnect();
}

Task<> TransportLayer::onConnect() const {
    Promise<> connected;
    connected.follow(_connectWindow.value_or(Promise<>::resolved()));
    return connected;
}

bool TransportLayer::closeSocket() {
    if (!_webSocket || !_webSocket->isOpen()) return false;
    _webSocket->close();
    return true;
}

void TransportLayer::sendEncapsulatedMessage(const Ref<ApplicationMessage>& message) {
    const auto envelope = makeRef<EncapsulatedMessage>();
    envelope->payload = toJson(message);
    envelope->sequenceNumber = _nextSequenceNumber++;
    // Kept before it is sent: without a session it waits here, and establishSession sends it with
    // the rest in order of number.
    _pendingAckQueue.push_back(envelope);
    if (_sessionEstablished) sendMessage(envelope);
}

void TransportLayer::sendMessage(const Ref<TransportLayerMessage>& message) {
    if (!_webSocket) return;
    message->timestamp = TimeUtil::now();
    _sendQueue->push(message);
}

// The socket

void TransportLayer::open() {
    // A delayed reopening may come after a stop, a pause or another opening, and must then do
    // nothing.
    if (!_enabled || _paused || _webSocket || WebSocketDefereredActionHandler::instanceInvalid()) return;
    WebSocketRequest request{.url = _urlSupplier(),
                             .pingIntervalSeconds = websocketPingInterval,
                             .silenceTimeoutSeconds = websocketPingTimeout};
    _requestDecorator(request.headers);
    _webSocket = platform().sockets.open(std::move(request), socketCallbacks());
    // A retry keeps the window it finds, so the 30 seconds cover all attempts: after a socket
    // error at 5 seconds the next attempt starts at 7 and has 23 left.
    if (!_connectWindow) openConnectWindow();
}

void TransportLayer::openAfter(float seconds) {
    realDelay(seconds).then(this, &TransportLayer::open).done();
}

WebSocketCallbacks TransportLayer::socketCallbacks() {
    // `this` owns the socket, and a socket's callbacks end with it.
    const auto defer = [this, number = _socketNumber](auto handle) {
        WebSocketDefereredActionHandler::queueDeferredAction({this, [this, number, handle]() mutable {
                                                                  // dropSocket() raises the number. If socket 3 has an
                                                                  // error and then a message queued, handling the
                                                                  // error makes it 4, and the message is skipped.
                                                                  if (number == _socketNumber) handle();
                                                              }});
    };
    return {
        .onOpen = [=, this] { defer([this] { handleOpen(); }); },
        .onMessage = [=, this](std::string text) { defer([this, text]() mutable { handleText(std::move(text)); }); },
        .onClose =
            [=, this](int code, std::string reason) {
                _log.add(fmt::format("Websocket closed: {} {}", code, reason));
                defer([this] { _receiveQueue->pushClose(); });
            },
        .onError = [=, this](std::string reason) { defer([this, reason] { handleError(reason); }); },
    };
}

void TransportLayer::handleOpen() {
    const auto init = makeRef<ClientInitMessage>();
    init->sessionId = _sessionId;
    init->checkpoint = _checkpoint;
    init->ackSequenceNumber = _lastReceivedSequenceNumber;
    sendMessage(init);
}

void TransportLayer::handleText(std::string text) {
    if (text != "X") _receiveQueue->push(std::move(text));
}

void TransportLayer::handleClose() {
    // Must precede open(), which returns while a socket is set. A deadline means that the server
    // said NOT_READY, hence the pause before asking again.
    dropSocket();
    if (_resumeSessionDeadline) openAfter(WAIT_FOR_READY_DELAY);
    else open();
}

void TransportLayer::handleError(const std::string& reason) {
    _lastException = Exception(reason.empty() ? "Unknown socket error" : reason);
    _log.add("Socket exception: " + _lastException.message());
    dropSocket();
    openAfter(SOCKET_ERROR_DELAY);
}

void TransportLayer::dropSocket() {
    _webSocket.reset();
    ++_socketNumber;
    // No envelope is lost by clearing the send queue, since unacknowledged ones are still in
    // _pendingAckQueue.
    _sendQueue->clear();
    _receiveQueue->clear();
    _pingLoop = nullptr;
    _serverId.clear();
    setSessionEstablished(false);
}

void TransportLayer::disconnect() {
    _lastException = {};
    _connectWindow.reset();
    _resumeSessionDeadline.reset();
    dropSocket();
}

void TransportLayer::setSessionEstablished(bool established) {
    if (std::exchange(_sessionEstablished, established) != established) sessionEstablishedChanged(established);
}

// The connect window

void TransportLayer::openConnectWindow() {
    realDelay(CONNECT_TIMEOUT)
        .then(this,
              [this, window = _connectWindow.emplace()] {
                  // An earlier window's timer still fires. If a window opened at 0 was resolved at
                  // 4 and a new one opened at 20, the timer at 30 must leave the new one alone.
                  if (_connectWindow == window)
                      failConnectWindow(RequestException(RequestErrorCode::BACKEND_UNAVAILABLE, _lastException));
              })
        .done();
}

void TransportLayer::failConnectWindow(Error error) {
    if (!_connectWindow) return;
    // Taken out before stop(), which would otherwise reject it as cancelled instead of with this
    // error.
    const Promise<> window = *std::exchange(_connectWindow, std::nullopt);
    stop();
    _requestExceptionHandler(error);
    window.reject(error);
}

void TransportLayer::reportFailure(const Error& error) const {
    if (!error.is<NonFatalException>())
        _requestExceptionHandler(RequestException(RequestErrorCode::UNKNOWN_ERROR, error));
}

// The session

void TransportLayer::handleMessage(const Ref<TransportLayerMessage>& message) {
    // The pong branch takes its own reference to the loop, because handlePong publishes an event
    // whose listeners might drop the socket and with it _pingLoop.
    if (const auto envelope = as<EncapsulatedMessage>(message)) handleEnvelope(*envelope);
    else if (const auto ack = as<AckMessage>(message)) acknowledgeUpTo(ack->ackSequenceNumber);
    else if (const auto init = as<ServerInitMessage>(message)) handleServerInit(*init);
    else if (const auto ping = as<PingMessage>(message)) answerPing(*ping);
    else if (const auto pong = as<PongMessage>(message); pong && _pingLoop) Ref(_pingLoop)->handlePong(*pong);
}

void TransportLayer::handleServerInit(const ServerInitMessage& init) {
    if (init.sessionStatus == SessionStatus::CREATED || init.sessionStatus == SessionStatus::RESUMED)
        return establishSession(init);

    if (init.sessionStatus == SessionStatus::NOT_READY) {
        const Instant now = TimeUtil::now();
        // Set by the first NOT_READY only. If that comes at 10 seconds, the deadline is 25:
        // another at 24 closes the socket to try again, one at 26 fails the window.
        if (!_resumeSessionDeadline) _resumeSessionDeadline = now + Duration::fromSeconds(RESUME_TIMEOUT);
        if (now <= *_resumeSessionDeadline) {
            closeSocket();
            return;
        }
    }
    failConnectWindow(
        RequestException(_resumingFlag ? RequestErrorCode::SESSION_EXPIRED : RequestErrorCode::SESSION_NOT_FOUND));
}

void TransportLayer::establishSession(const ServerInitMessage& init) {
    _sessionId = init.sessionId;
    _checkpoint = init.checkpoint;
    _serverId = init.serverId;
    // Trims the queue before the resend below: with 4, 5 and 6 pending and 5 acknowledged, only 6
    // goes out again.
    if (init.ackSequenceNumber) acknowledgeUpTo(*init.ackSequenceNumber);

    sendMessage(makeRef<StartMessage>());
    startPinging();
    for (const auto& envelope : _pendingAckQueue) sendMessage(envelope);

    _resumingFlag = false;
    _resumeSessionDeadline.reset();
    // Comes after the resend, so that messages sent by listeners of the signal follow the older
    // envelopes.
    setSessionEstablished(true);

    const auto window = std::exchange(_connectWindow, std::nullopt);
    if (!window) return;
    const bool resumed = init.sessionStatus == SessionStatus::RESUMED;
    // Gives a first estimate of the clock before a pong arrives, taking the init's travel time as
    // zero.
    if (resumed) publishServerTimeOffset(init.timestamp - TimeUtil::systemNow(), Duration::zero());
    _log.add(resumed ? "Connection resumed" : "Initial connection established");
    window->resolve();
}

void TransportLayer::handleEnvelope(const EncapsulatedMessage& envelope) {
    // Recorded and acknowledged before the handler runs: a handler that ends the session resets
    // this number, and writing it afterwards would carry it into the next one.
    _lastReceivedSequenceNumber = envelope.sequenceNumber;
    const auto ack = makeRef<AckMessage>();
    ack->ackSequenceNumber = envelope.sequenceNumber;
    sendMessage(ack);
    _messageHandler(envelope.applicationMessage);
}

void TransportLayer::acknowledgeUpTo(int sequenceNumber) {
    // Numbers ascend along the queue, so removing from the front is enough. With 3, 4 and 5
    // queued, 4 leaves 5, and a repeated 4 removes nothing.
    while (!_pendingAckQueue.empty() && _pendingAckQueue.front()->sequenceNumber <= sequenceNumber)
        _pendingAckQueue.pop_front();
}

void TransportLayer::answerPing(const PingMessage& ping) {
    const auto pong = makeRef<PongMessage>();
    pong->pingId = ping.pingId;
    // sendMessage adds the sending time, and the two let the other side leave out the time spent
    // here.
    pong->pingReceivedTime = TimeUtil::now();
    sendMessage(pong);
}

void TransportLayer::startPinging() {
    const auto write = [this](const Ref<PingMessage>& ping) {
        // The counter runs on across sockets, so a new loop does not reuse the ids of the one
        // before.
        ping->pingId = _nextPingId++;
        sendMessage(ping);
    };
    const auto giveUp = [this] {
        _log.add("Ping timeout");
        closeSocket();
    };
    _pingLoop = makeRef<PingLoop>(Action<Ref<PingMessage>>(this, write), Action<>(this, giveUp));
    _pingLoop->sendPing();
}

} // namespace tidelark
