#include "server/session/sessions.h"

#include "platform/codec/secure_random.h"
#include "platform/log.h"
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
    auto& session = _sessions.emplace_back(_world, *this, std::move(caller));
    _byId.emplace(session.caller().sessionId, std::prev(_sessions.end()));
    _byUser.emplace(session.caller().userId, &session);
    // A session that never gets a socket expires as one that lost it.
    noteDetached(session);
    forgetOldestOf(session.caller().userId);
    return session;
}

// Those of one player are in the order they began, so the first is the oldest.
void Sessions::forgetOldestOf(std::string_view userId) {
    while (std::int64_t(_byUser.count(userId)) > std::max<std::int64_t>(1, _world.options.limits.sessionsPerAccount))
        forget(_byUser.find(userId)->second->caller().sessionId);
}

Session* Sessions::find(std::string_view sessionId, std::string_view token) {
    const auto found = _byId.find(sessionId);
    if (found == _byId.end() || found->second->caller().token != token) return nullptr;
    return &*found->second;
}

void Sessions::supersedeOthers(const Session& session) {
    const auto [first, last] = _byUser.equal_range(session.caller().userId);
    for (auto it = first; it != last; ++it)
        if (it->second != &session && it->second->caller().loggedIn) it->second->supersede();
}

void Sessions::push(std::string_view userId, const Json& message) {
    // Those of one player are in the order they began.
    const auto [first, last] = _byUser.equal_range(userId);
    for (auto it = first; it != last; ++it)
        if (it->second->caller().loggedIn) it->second->send(message);
}

std::vector<std::string> Sessions::loggedInUserIds() const {
    std::vector<std::string> ids;
    std::set<std::string_view> seen;
    for (const auto& session : _sessions)
        if (session.caller().loggedIn && seen.insert(session.caller().userId).second)
            ids.push_back(session.caller().userId);
    return ids;
}

bool Sessions::isOnline(std::string_view userId) const {
    const auto [first, last] = _byUser.equal_range(userId);
    return std::any_of(
        first, last, [](const auto& entry) { return entry.second->caller().loggedIn && entry.second->isConnected(); });
}

Presence Sessions::presenceOf(std::string_view userId) const {
    const auto found = _presence.find(userId);
    return found == _presence.end() ? Presence{.connected = isOnline(userId)} : found->second;
}

void Sessions::notePresence(std::string_view userId) {
    if (markPresence(userId)) _world.scheduler.schedule(_world.now(), PRESENCE_CHANGED, userId);
}

bool Sessions::markPresence(std::string_view userId) {
    if (_closing || userId.empty()) return false;
    const bool online = isOnline(userId);
    auto& known = _presence[std::string(userId)];
    if (known.connected == online) return false;
    known.connected = online;
    known.lastSeen = online ? std::nullopt : std::optional(_world.now());
    return true;
}

void Sessions::forgetAll() {
    const auto players = loggedInUserIds();
    _byUser.clear();
    _byId.clear();
    _detached.clear();
    _overflowing.clear();
    _sessions.clear();
    // Every player goes offline in memory before any of it is stored: this follows a commit that failed, and a store
    // that fails again must leave no one marked connected without a session.
    std::vector<std::string> gone;
    for (const auto& userId : players)
        if (markPresence(userId)) gone.push_back(userId);
    for (const auto& userId : gone) {
        try {
            _world.scheduler.schedule(_world.now(), PRESENCE_CHANGED, userId);
        } catch (const Exception& error) {
            logError("Sessions: that {} went offline could not be stored: {}", userId, error.what());
        }
    }
}

void Sessions::noteDetached(const Session& session) {
    if (_closing) return;
    _detached.push_back({session.detachedAt(), session.caller().sessionId});
    // Those of sessions forgotten since, or that found a socket again, would wait out the time of a resume, and a
    // client that opens and drops session after session would pile them up for as long.
    if (_detached.size() > 2 * _sessions.size() + 64) dropStaleDetached();
}

void Sessions::dropStaleDetached() {
    std::erase_if(_detached, [this](const Detached& entry) {
        const auto found = _byId.find(entry.sessionId);
        return found == _byId.end() || found->second->isConnected() || found->second->detachedAt() != entry.at;
    });
}

void Sessions::noteOverflowing(const Session& session) {
    if (!_closing) _overflowing.push_back(session.caller().sessionId);
}

void Sessions::forgetExpired() {
    for (auto overflowing = std::exchange(_overflowing, {}); const auto& sessionId : overflowing)
        forgetIfExpired(sessionId);
    const auto expired = _world.clock.monotonicSeconds() - double(_world.options.limits.sessionResumeSeconds);
    while (!_detached.empty() && _detached.front().at < expired) {
        const auto sessionId = std::move(_detached.front().sessionId);
        _detached.pop_front();
        forgetIfExpired(sessionId);
    }
}

void Sessions::forgetIfExpired(std::string_view sessionId) {
    const auto found = _byId.find(sessionId);
    if (found != _byId.end() && found->second->hasExpired()) forget(sessionId);
}

void Sessions::forget(std::string_view sessionId) {
    const auto found = _byId.find(sessionId);
    const auto session = found->second;
    const bool loggedIn = session->caller().loggedIn;
    const auto userId = session->caller().userId;
    const auto [first, last] = _byUser.equal_range(userId);
    _byUser.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &*session; }));
    _byId.erase(found);
    _sessions.erase(session);
    if (loggedIn) notePresence(userId);
}

bool Sessions::anyStalled() const {
    return std::ranges::any_of(_connections, &Connection::stalled);
}

void Sessions::cutAllSockets() {
    while (!_connections.empty()) (*_connections.begin())->cut();
}

} // namespace tidelark::server
