// The sessions and sockets that a server holds. They live in memory, so a restart ends them.
#pragma once

#include "server/session/presence.h"
#include "server/session/session.h"

#include <deque>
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
    /// Ends the sessions whose time is up. It costs what they are, not what is kept, so every frame can ask.
    void forgetExpired();

    /// Called by a session that has just lost its socket, or has just sent more than its client acknowledges.
    void noteDetached(const Session& session);
    void noteOverflowing(const Session& session);

    void add(Connection& connection) { _connections.insert(&connection); }
    void remove(Connection& connection) { _connections.erase(&connection); }
    void cutAllSockets();
    bool anyStalled() const;

private:
    World& _world;
    std::set<Connection*> _connections;
    /// In the order they began.
    std::list<Session> _sessions;
    std::map<std::string, std::list<Session>::iterator, std::less<>> _byId;
    std::multimap<std::string, Session*, std::less<>> _byUser;
    /// Sessions as they lost their sockets, so by time: one that has found a socket again since is passed over.
    struct Detached {
        double at;
        std::string sessionId;
    };
    std::deque<Detached> _detached;
    std::vector<std::string> _overflowing;
    /// As last told, for the players seen since the start.
    std::map<std::string, Presence, std::less<>> _presence;
    bool _closing = false;

    bool isOnline(std::string_view userId) const;
    /// Keeps what is known of the player's presence up to date, and says whether it changed.
    bool markPresence(std::string_view userId);
    /// Keeps of `_detached` only the sessions still waiting for a socket since then.
    void dropStaleDetached();
    /// Ends the session by that id if it has expired.
    void forgetIfExpired(std::string_view sessionId);
    /// Ends a session that is kept, whatever its time.
    void forget(std::string_view sessionId);
    /// Keeps the player's sessions within their limit.
    void forgetOldestOf(std::string_view userId);
};

} // namespace tidelark::server
