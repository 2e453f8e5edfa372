/*
 * Runs the server's end of a socket: it parses each frame, acts on its type and writes stamped
 * text to the peer. The first message must bind a session; later ones act on that session, which
 * writes its envelopes back through sendText(). Frames in both directions pass letFramePass(), so
 * the simulated faults see them all. Closing, cutting and destruction share end(), which takes
 * effect once and leaves the connection deaf and mute.
 */
#include "server/session/connection.h"

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/log.h"
#include "server/session/sessions.h"
#include "server/support/refusal.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

Json payloadOf(const Json& envelope) {
    const auto& format = envelope["format"];
    if (format != "BASE64_GZIP" && format != 1) return envelope["payload"];
    const auto compressed = decodeBase64(envelope["payload"].text());
    return Json::parse(decompress(compressed, Compression::Gzip, Connection::MAX_MESSAGE_SIZE));
}

} // namespace

Connection::Connection(World& world, Sessions& sessions, SocketPeer& peer, Caller caller)
    : _world(world), _sessions(sessions), _peer(peer), _caller(std::move(caller)) {
    _sessions.add(*this);
}

Connection::~Connection() {
    end();
}

void Connection::receive(std::string_view frame) {
    if (!_open) return;
    // This may end the connection's own session, if its backlog overflowed. The session's
    // destructor then closes this connection, and letFramePass() below drops the frame.
    _sessions.forgetExpired();
    _stalled |= _world.faults.stallSockets;
    if (!letFramePass()) return;
    try {
        handle(Json::parse(frame));
    } catch (const Exception& error) {
        reject(error.what());
    }
}

void Connection::handle(const Json& message) {
    const auto& type = message["type"].text();
    if (!_session) {
        if (type == "ClientInitMessage") shakeHands(message);
        else reject("The first message must be a ClientInitMessage");
    } else if (type == "StartMessage") {
        _session->start();
    } else if (type == "EncapsulatedMessage") {
        openEnvelope(message);
    } else if (type == "AckMessage") {
        _session->acknowledge(message["ackSequenceNumber"].integer());
    } else if (type == "PingMessage") {
        answerPing(message);
    } else if (type != "PongMessage") {
        reject("Unexpected transport message");
    }
}

void Connection::shakeHands(const Json& init) {
    const auto& sessionId = init["sessionId"];
    const bool resuming = !sessionId.isNull();
    auto* session = resuming ? _sessions.find(sessionId.text(), _caller.token) : &_sessions.create(_caller);
    // The socket stays open with no session bound, so the client may send another
    // ClientInitMessage on it.
    if (!session) return declineSession(sessionId, "NOT_FOUND");
    if (resuming && _world.faults.notReadyAnswers > 0) {
        --_world.faults.notReadyAnswers;
        return declineSession(sessionId, "NOT_READY");
    }

    // Acknowledged envelopes are dropped before start() can send the rest again. Numbers begin at
    // 0, so the default of -1 drops nothing.
    session->acknowledge(init["ackSequenceNumber"].integerOr(-1));
    session->attach(*this);
    _session = session;
    const auto received = session->lastReceived();
    send({{"sessionId", session->caller().sessionId},
          {"checkpoint", 0},
          {"ackSequenceNumber", received ? Json(*received) : Json()},
          {"sessionStatus", resuming ? "RESUMED" : "CREATED"},
          {"serverId", "local"},
          {"type", "ServerInitMessage"}});
}

void Connection::declineSession(const Json& sessionId, std::string_view status) {
    send({{"sessionId", sessionId}, {"sessionStatus", status}, {"serverId", "local"}, {"type", "ServerInitMessage"}});
}

void Connection::answerPing(const Json& ping) {
    if (_world.faults.dropPongs) return;
    send({{"pingId", ping["pingId"]}, {"pingReceivedTime", formatTime(_world.now())}, {"type", "PongMessage"}});
}

// The acknowledgement goes last: the socket may be lost at any send, and an admitted envelope must be handled.
void Connection::openEnvelope(const Json& envelope) {
    auto& session = *_session;
    // The number is taken before the message is handled, so an envelope that throws is not run
    // again when resent.
    if (session.admit(envelope["sequenceNumber"].integer())) {
        const bool wasLoggedIn = session.caller().loggedIn;
        try {
            session.handle(payloadOf(envelope));
        } catch (const Exception& error) {
            reject(error.what());
        }
        // Outside the try, so a login still supersedes the player's other sessions if something
        // threw after it.
        if (!wasLoggedIn && session.caller().loggedIn) _sessions.supersedeOthers(session);
    }
    // Duplicates are acknowledged too: after 7, a repeated 5 is answered with 7. admit() has
    // either set the number or compared against one, so it exists here.
    send({{"ackSequenceNumber", *session.lastReceived()}, {"type", "AckMessage"}});
}

void Connection::reject(std::string_view reason) {
    logWarning("Server: malformed message: {}", reason);
    // With a session the error travels as a numbered envelope, kept until acknowledged; without
    // one the socket is closed.
    if (_session) _session->sendError(Refusal("INVALID_REQUEST", std::string(reason)).toJson());
    else close();
}

void Connection::send(const Json& message) {
    if (!message.isObject()) throw InvalidArgument("A message is an object");
    sendText(message.dump());
}

void Connection::sendText(std::string_view text) {
    if (!letFramePass()) return;
    // The stamp goes first. It is laid into the text, since reading a message of thousands of rows to add it would
    // take longer than sending it.
    auto stamped = Json{{"timestamp", formatTime(_world.now())}}.dump();
    // Dropping the closing brace lets the text's members follow: {"timestamp":"T" plus a comma
    // plus "type":"AckMessage"}. An empty object adds only its brace, hence no comma.
    stamped.pop_back();
    stamped.reserve(stamped.size() + text.size() + 1);
    if (text != "{}") stamped += ',';
    stamped += text.substr(1);
    _peer.send(std::move(stamped));
}

bool Connection::letFramePass() {
    if (!_open || _stalled) return false;
    auto& framesLeft = _world.faults.cutAfterFrames;
    // The count is shared by all connections. From 2, two frames pass; the third finds 0, clears
    // the fault and cuts its own socket.
    if (!framesLeft || (*framesLeft)-- > 0) return true;
    framesLeft.reset();
    cut();
    return false;
}

void Connection::close() {
    if (end()) _peer.close();
}

void Connection::cut() {
    if (end()) _peer.cut();
}

bool Connection::end() {
    // Cleared first, so a repeated call returns before touching the session or the list, which may
    // be gone by then.
    if (!std::exchange(_open, false)) return false;
    if (_session) std::exchange(_session, nullptr)->detach();
    _sessions.remove(*this);
    return true;
}

} // namespace tidelark::server
