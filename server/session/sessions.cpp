#include "server/session/sessions.h"

#include "platform/codec/secure_random.h"
#include "server/session/connection.h"
#include "server/support/refusal.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {

Sessions::~Sessions() {
    // A server that stops tells nobody: its sessions end with it.
    _closing = true;
    cutAllSockets();
}

Session& Sessions::create(Caller caller) {
    caller.sessionId = newGuid();
    return _sessions.emplace_back(_world, *this, std::move(caller));
}

Session* Sessions::find(std::string_view sessionId, std::string_view token) {
    for (auto& session : _sessions)
        if (session.caller().sessionId == sessionId && session.caller().token == token) return &session;
    return nullptr;
}

void Sessions::supersedeOthers(const Session& session) {
    for (auto& other : _sessions)
        if (&other != &session && other.caller().loggedIn && other.caller().userId == session.caller().userId)
            other.sendError(Refusal("INVALID_SESSION_ID", "The player has logged in elsewhere").toJson());
}

void Sessions::push(std::string_view userId, const Json& message) {
    for (auto& session : _sessions)
        if (session.caller().loggedIn && session.caller().userId == userId) session.send(message);
}

std::vector<std::string> Sessions::loggedInUserIds() const {
    std::vector<std::string> ids;
    for (const auto& session : _sessions)
        if (session.caller().loggedIn && std::ranges::find(ids, session.caller().userId) == ids.end())
            ids.push_back(session.caller().userId);
    return ids;
}

bool Sessions::isOnline(std::string_view userId) const {
    return std::ranges::any_of(_sessions, [&](const Session& session) {
        return session.caller().loggedIn && session.caller().userId == userId && session.isConnected();
    });
}

Presence Sessions::presenceOf(std::string_view userId) const {
    const auto found = _presence.find(userId);
    return found == _presence.end() ? Presence{.connected = isOnline(userId)} : found->second;
}

void Sessions::notePresence(std::string_view userId) {
    if (_closing || userId.empty()) return;
    const bool online = isOnline(userId);
    auto& known = _presence[std::string(userId)];
    if (known.connected == online) return;
    known.connected = online;
    known.lastSeen = online ? std::nullopt : std::optional(_world.now());
    _world.scheduler.schedule(_world.now(), PRESENCE_CHANGED, userId);
}

void Sessions::forgetAll() {
    const auto players = loggedInUserIds();
    _sessions.clear();
    for (const auto& userId : players) notePresence(userId);
}

void Sessions::forgetExpired() {
    std::vector<std::string> players;
    for (const auto& session : _sessions)
        if (session.hasExpired() && session.caller().loggedIn) players.push_back(session.caller().userId);
    _sessions.remove_if([](const Session& session) { return session.hasExpired(); });
    for (const auto& userId : players) notePresence(userId);
}

bool Sessions::anyStalled() const {
    return std::ranges::any_of(_connections, &Connection::stalled);
}

void Sessions::cutAllSockets() {
    while (!_connections.empty()) (*_connections.begin())->cut();
}

} // namespace tidelark::server
