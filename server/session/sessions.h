// The sessions and sockets that a server holds. They live in memory, so a restart ends them.
#pragma once

#include "server/session/presence.h"
#include "server/session/session.h"

#include <list>
#include <map>
#include <set>
#include <vector>

namespace tidelark::server {

class Sessions {
public:
    explicit Sessions(World& world) : _world(world) {}
    ~Sessions();

    Session& create(Caller caller);
    /// Only the credentials that opened a session find it again.
    Session* find(std::string_view sessionId, std::string_view token);
    /// Tells the player's other sessions that `session` has logged in.
    void supersedeOthers(const Session& session);
    /// Sends a message to every session in which the player is logged in.
    void push(std::string_view userId, const Json& message);
    /// Each once, in the order their sessions began.
    std::vector<std::string> loggedInUserIds() const;
    Presence presenceOf(std::string_view userId) const;
    /// Called by a session whose player may have come online or gone offline.
    void notePresence(std::string_view userId);
    void forgetAll();
    void forgetExpired();

    void add(Connection& connection) { _connections.insert(&connection); }
    void remove(Connection& connection) { _connections.erase(&connection); }
    void cutAllSockets();
    bool anyStalled() const;

private:
    World& _world;
    std::set<Connection*> _connections;
    std::list<Session> _sessions;
    /// As last told, for the players seen since the start.
    std::map<std::string, Presence, std::less<>> _presence;
    bool _closing = false;

    bool isOnline(std::string_view userId) const;
};

} // namespace tidelark::server
