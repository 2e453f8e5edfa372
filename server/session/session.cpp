#include "server/session/session.h"

#include "server/commands/command_runner.h"
#include "server/session/connection.h"
#include "server/session/sessions.h"
#include "server/support/refusal.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

constexpr double RESUME_WINDOW_SECONDS = 15 * 60;
constexpr std::size_t MAX_UNACKNOWLEDGED = 1024;
constexpr std::size_t MAX_RECENT_RESPONSES = 64;

} // namespace

Session::Session(World& world, Sessions& sessions, Caller caller)
    : _world(world), _sessions(sessions), _caller(std::move(caller)), _detachedAt(world.clock.monotonicSeconds()) {}

Session::~Session() {
    // Its list is in the middle of letting it go, so this detach must not ask the list who is online.
    _ending = true;
    if (_connection) _connection->close();
}

bool Session::hasExpired() const {
    if (_unacknowledged.size() > MAX_UNACKNOWLEDGED) return true;
    return !_connection && _world.clock.monotonicSeconds() - _detachedAt > RESUME_WINDOW_SECONDS;
}

void Session::attach(Connection& connection) {
    if (_connection) _connection->close();
    _connection = &connection;
}

void Session::start() {
    if (std::exchange(_started, true)) return;
    for (const auto& envelope : _unacknowledged)
        if (_connection) _connection->send(envelope);
    if (_caller.loggedIn) _sessions.notePresence(_caller.userId);
}

void Session::detach() {
    _connection = nullptr;
    _started = false;
    _detachedAt = _world.clock.monotonicSeconds();
    if (_caller.loggedIn && !_ending) _sessions.notePresence(_caller.userId);
}

void Session::acknowledge(std::int64_t sequenceNumber) {
    std::erase_if(_unacknowledged,
                  [=](const Json& envelope) { return envelope["sequenceNumber"].integer() <= sequenceNumber; });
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
    for (const Json& response : _recentResponses) {
        if (response["commandMessageId"] != id) continue;
        send(response);
        return;
    }

    const bool wasLoggedIn = _caller.loggedIn;
    auto outcome = runCommand(_world, _caller, request["command"]);
    if (_caller.loggedIn != wasLoggedIn) _sessions.notePresence(_caller.userId);
    outcome.response.merge({{"commandMessageId", id}, {"type", "ClientCommandResponse"}});
    if (_recentResponses.size() == MAX_RECENT_RESPONSES) _recentResponses.pop_front();
    _recentResponses.push_back(outcome.response);
    send(std::move(outcome.response));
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
    message["id"] = "server-" + std::to_string(_nextSequenceNumber);
    // The payload is moved in, where a list of members would copy it.
    Json envelope{{"sequenceNumber", _nextSequenceNumber++}};
    envelope["payload"] = std::move(message);
    envelope["format"] = "DEFAULT";
    envelope["type"] = "EncapsulatedMessage";
    _unacknowledged.push_back(std::move(envelope));
    if (_started) _connection->send(_unacknowledged.back());
}

void Session::sendError(const Json& exception) {
    send({{"exception", exception}, {"type", "ServerErrorMessage"}});
}

} // namespace tidelark::server
