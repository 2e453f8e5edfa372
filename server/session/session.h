// One client's ordered exchange of application messages. It outlives its sockets: what the client has not
// acknowledged is kept, and sent again on the socket that resumes the session.
#pragma once

#include "server/commands/caller.h"
#include "server/support/json.h"
#include "server/support/queue.h"

#include <optional>
#include <vector>

namespace tidelark::server {

class Connection;
class Sessions;
struct World;

class Session {
public:
    Session(World& world, Sessions& sessions, Caller caller);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Caller& caller() const { return _caller; }
    std::optional<std::int64_t> lastReceived() const { return _lastReceived; }
    bool isConnected() const { return _connection != nullptr; }
    /// On the clock's monotonic seconds.
    double detachedAt() const { return _detachedAt; }
    /// Without a socket for too long, or with a client that acknowledges too little of what it is sent.
    bool hasExpired() const;

    /// Takes the session over from any earlier socket. Nothing is sent until start().
    void attach(Connection& connection);
    void start();
    void detach();

    void acknowledge(std::int64_t sequenceNumber);
    /// Counts an envelope as received. False for one that has been received before.
    bool admit(std::int64_t sequenceNumber);
    /// Handles an application message. Throws JsonError for a malformed one.
    void handle(const Json& message);
    void send(Json message);
    void sendError(const Json& exception);
    /// Tells the client that its player has logged in on another session, which gets the player's pushes from now on.
    void supersede();

private:
    World& _world;
    Sessions& _sessions;
    Caller _caller;
    Connection* _connection = nullptr;
    bool _started = false;
    bool _ending = false;
    double _detachedAt;
    std::optional<std::int64_t> _lastReceived;
    std::int64_t _nextSequenceNumber = 0;
    /// Kept as sent: an answer of thousands of rows is written once, and never copied as values.
    struct Envelope {
        std::int64_t sequenceNumber;
        std::string text;
    };
    Queue<Envelope> _unacknowledged;
    std::size_t _unacknowledgedBytes = 0;
    /// The envelope of each answer that the client has not acknowledged yet, by the id of the command it answers: a
    /// request sent again gets the same. Once it has the answer, the client never asks again.
    struct Answer {
        std::string commandId;
        std::int64_t sequenceNumber;
    };
    std::vector<Answer> _recentResponses;

    bool isOverflowing() const;
    /// The message that an envelope still unacknowledged carries, as sendText() was given it.
    std::string messageOf(std::int64_t sequenceNumber) const;
    void answerCommand(const Json& request);
    void answerDuelRequest(const Json& request);
    /// `message` is the text of an object without an "id", which each sending gives it anew.
    void sendText(std::string_view message);
};

} // namespace tidelark::server
