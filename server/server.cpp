#include "server/server.h"

#include "platform/log.h"
#include "server/accounts/guests.h"
#include "server/game/fishing/bite.h"
#include "server/http/http_api.h"
#include "server/session/sessions.h"
#include "server/world.h"

namespace tidelark::server {

Server::Server(ServerOptions options, const Clock& clock)
    : _world(new World{std::move(options), clock}), _sessions(std::make_unique<Sessions>(*_world)) {}

Server::~Server() = default;

HttpReply Server::handleHttp(const HttpCall& call) {
    return answerHttp(*_world, call);
}

std::unique_ptr<Connection> Server::openSocket(const HttpCall& upgrade, SocketPeer& peer) {
    if (upgrade.target != "/ws-api/") return nullptr;
    try {
        auto caller = admitGuest(*_world, upgrade);
        return caller ? std::make_unique<Connection>(*_world, *_sessions, peer, std::move(*caller)) : nullptr;
    } catch (const Exception& error) {
        logError("Server: cannot admit a guest: {}", error.what());
        return nullptr;
    }
}

Faults& Server::faults() {
    return _world->faults;
}

void Server::cutSockets() {
    _sessions->cutAllSockets();
}

bool Server::holdsStalledSockets() const {
    return _sessions->anyStalled();
}

void Server::forgetSessions() {
    _sessions->forgetAll();
}

Json Server::playerValue(std::string_view path) {
    const auto player = _world->accounts.loadPlayer(newestUserId());
    return player["user"].atPath(path);
}

void Server::setPlayerValue(std::string_view path, const Json& value) {
    changePlayer([&](Player& player) { player.user.atPath(path) = value; });
}

void Server::changePlayer(const std::function<void(Player&)>& change) {
    Player player(*_world, newestUserId());
    change(player);
    player.save();
    if (auto sideband = player.sideband(); !sideband.isNull())
        push({{"topic", "user"}, {"sideband", std::move(sideband)}, {"type", "UserStateUpdatedMessage"}});
}

void Server::forceNextFish(std::string_view fishId, std::optional<int> stars) {
    changePlayer([&](Player& player) { arrangeNextBite(player, fishId, stars); });
}

void Server::push(const Json& message) {
    _sessions->push(newestUserId(), message);
}

std::string Server::newestUserId() {
    auto userId = _world->accounts.newestUserId();
    if (!userId) throw InvalidOperation("No player has connected yet");
    return std::move(*userId);
}

} // namespace tidelark::server
