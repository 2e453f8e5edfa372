#include "server/session/session.h"

#include "server/commands/command_runner.h"
#include "server/session/connection.h"
#include "server/session/sessions.h"
#include "server/support/refusal.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

constexpr std::size_t MAX_UNACKNOWLEDGED = 1024;

std::string envelopeHead(std::string_view number) {
    return R"({"sequenceNumber":)" + std::string(number) + R"(,"payload":)";
}

std::string envelopeTail(std::string_view number) {
    return R"("id":"server-)" + std::string(number) + R"("},"format":"DEFAULT","type":"EncapsulatedMessage"})";
}

} // namespace

Session::Session(World& world, Sessions& sessions, Caller caller)
    : _world(world), _sessions(sessions), _caller(std::move(caller)), _detachedAt(world.clock.monotonicSeconds()) {}

Session::~Session() {
    // Its list is in the middle of letting it go, so this detach must not ask the list who is online.
    _ending = true;
    if (_connection) _connection->close();
}

bool Session::hasExpired() const {
    if (isOverflowing()) return true;
    return !_connection &&
           _world.clock.monotonicSeconds() - _detachedAt > double(_world.options.limits.sessionResumeSeconds);
}

void Session::attach(Connection& connection) {
    if (_connection) _connection->close();
    _connection = &connection;
}

void Session::start() {
    if (std::exchange(_started, true)) return;
    for (const auto& envelope : _unacknowledged)
        if (_connection) _connection->sendText(envelope.text);
    if (_caller.loggedIn) _sessions.notePresence(_caller.userId);
}

void Session::detach() {
    _connection = nullptr;
    _started = false;
    _detachedAt = _world.clock.monotonicSeconds();
    if (_ending) return;
    _sessions.noteDetached(*this);
    if (_caller.loggedIn) _sessions.notePresence(_caller.userId);
}

bool Session::isOverflowing() const {
    return _unacknowledged.size() > MAX_UNACKNOWLEDGED ||
           _unacknowledgedBytes > std::size_t(_world.options.limits.sessionBacklogBytes);
}

void Session::acknowledge(std::int64_t sequenceNumber) {
    while (!_unacknowledged.empty() && _unacknowledged.front().sequenceNumber <= sequenceNumber) {
        _unacknowledgedBytes -= _unacknowledged.front().text.size();
        _unacknowledged.pop_front();
    }
    std::erase_if(_recentResponses, [=](const Answer& answer) { return answer.sequenceNumber <= sequenceNumber; });
}

// Any number may come first: a client does not start again from 0 in a new session.
bool Session::admit(std::int64_t sequenceNumber) {
    if (_lastReceived && sequenceNumber <= *_lastReceived) return false;
    _lastReceived = sequenceNumber;
    return true;
}

void Session::handle(const Json& message) {
    if (message["type"] == "ClientCommandRequest") answerCommand(message);
    else if (message["topic"] == "h2h") answerDuelRequest(message);
    else sendError(Refusal("INVALID_REQUEST", "Unknown application message").toJson());
}

void Session::answerCommand(const Json& request) {
    const auto& id = request["id"].text();
    for (const auto& answer : _recentResponses) {
        if (answer.commandId != id) continue;
        sendText(messageOf(answer.sequenceNumber));
        return;
    }

    const bool wasLoggedIn = _caller.loggedIn;
    auto outcome = runCommand(_world, _caller, request["command"]);
    if (_caller.loggedIn != wasLoggedIn) _sessions.notePresence(_caller.userId);
    outcome.response.merge({{"commandMessageId", id}, {"type", "ClientCommandResponse"}});
    outcome.response.erase("id");
    // Kept as long as its envelope, which the session's bound already counts: one forgotten sooner would let a
    // request sent again be run again.
    _recentResponses.push_back({std::string(id), _nextSequenceNumber});
    sendText(outcome.response.dump());
    for (auto& message : outcome.pushes) send(std::move(message));
    if (outcome.effects) outcome.effects->deliver();
}

// A message of the topic runs as one transaction, as a command does. A join that fails is still answered, or the
// client would never ask again.
void Session::answerDuelRequest(const Json& request) {
    auto outcome = runCommand(_world, _caller, {{"type", "H2HTopicMessage"}, {"params", request}});
    const auto& sideband = outcome.response["sideband"];
    if (sideband.isObject() && sideband.size() > 0)
        send({{"topic", "user"}, {"sideband", sideband}, {"type", "UserStateUpdatedMessage"}});
    if (const auto& answer = outcome.response["result"]; answer.isObject() && answer.has("type")) send(answer);
    else if (outcome.response.has("exception") && request["type"] == "JoinH2HMatchRequest")
        send({{"topic", "h2h"},
              {"requestId", request["id"]},
              {"exception", outcome.response["exception"]},
              {"type", "JoinH2HMatchResponse"}});
    for (auto& message : outcome.pushes) send(std::move(message));
    if (outcome.effects) outcome.effects->deliver();
}

void Session::send(Json message) {
    message.erase("id");
    sendText(message.dump());
}

// Written as the envelope's members would be: the message's id goes last in the payload.
void Session::sendText(std::string_view message) {
    const auto number = std::to_string(_nextSequenceNumber);
    std::string text = envelopeHead(number);
    text.reserve(text.size() + message.size() + 80);
    text += message.substr(0, message.size() - 1);
    if (message.size() > 2) text += ',';
    text += envelopeTail(number);
    const bool wasOverflowing = isOverflowing();
    _unacknowledgedBytes += text.size();
    _unacknowledged.push_back({_nextSequenceNumber++, std::move(text)});
    if (!wasOverflowing && isOverflowing()) _sessions.noteOverflowing(*this);
    if (_started) _connection->sendText(_unacknowledged.back().text);
}

// An answer is kept once, in its envelope, and read back out of it: it is never the empty object.
std::string Session::messageOf(std::int64_t sequenceNumber) const {
    const auto envelope = std::ranges::find(_unacknowledged, sequenceNumber, &Envelope::sequenceNumber);
    if (envelope == _unacknowledged.end()) throw InvalidOperation("An answer outlived its envelope");
    const auto number = std::to_string(sequenceNumber);
    const auto head = envelopeHead(number).size(), tail = envelopeTail(number).size() + 1;
    return envelope->text.substr(head, envelope->text.size() - head - tail) + '}';
}

void Session::sendError(const Json& exception) {
    send({{"exception", exception}, {"type", "ServerErrorMessage"}});
}

// Its commands are refused from now on, since the account names another session as active; the client may log in
// again on it, which supersedes the other.
void Session::supersede() {
    sendError(Refusal("INVALID_SESSION_ID", "The player has logged in elsewhere").toJson());
    _caller.loggedIn = false;
}

} // namespace tidelark::server
