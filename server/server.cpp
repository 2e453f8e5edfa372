/*
 * Joins the world, which holds the state, with the sessions of connected clients, and offers both
 * to a front. HTTP calls go to answerHttp, sockets are admitted here and then live as a
 * Connection, and runTurn puts a batch of messages under one commit. The methods that arrange a
 * player's state all end in changePlayerOf, which tells clients only after its commit. Their short
 * forms look up the newest account and pass its id on.
 */
#include "server/server.h"

#include "platform/log.h"
#include "server/accounts/guests.h"
#include "server/game/account/network_links.h"
#include "server/game/fishing/bite.h"
#include "server/game/records/stored_player.h"
#include "server/game/upkeep.h"
#include "server/http/http_api.h"
#include "server/session/sessions.h"
#include "server/world.h"

#include <fmt/format.h>

#include <new>
#include <thread>

namespace tidelark::server {

namespace {

ServerOptions withStandInKey(ServerOptions options) {
    options.facebookStandInKey = keptStandInKey(options.dataFolder, std::move(options.facebookStandInKey));
    return options;
}

} // namespace

// Sessions takes a reference to the world, so `_world` has to stay declared before `_sessions`: it
// is then built first and destroyed last. The world's pointer back can only be set once both
// exist.
Server::Server(ServerOptions options, const Clock& clock)
    : _world(new World{withStandInKey(std::move(options)), clock}), _sessions(std::make_unique<Sessions>(*_world)) {
    _world->sessions = _sessions.get();
    scheduleMidnight(*_world);
}

// Defined here because World is only declared in the header, and deleting it needs the whole type.
Server::~Server() = default;

HttpReply Server::handleHttp(const HttpCall& call) {
    return answerHttp(*_world, call);
}

std::unique_ptr<Connection> Server::openSocket(const HttpCall& upgrade, SocketPeer& peer) {
    // The whole target is compared, so a query after the path is refused as well.
    if (upgrade.target != "/ws-api/") return nullptr;
    try {
        auto caller = admitGuest(*_world, upgrade);
        // Tried only when the caller was not admitted as a guest. If neither admits it, the result
        // is null, as it is after an Exception.
        if (!caller) caller = admitNetworkUser(*_world, upgrade);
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
    return playerValueOf(newestUserId(), path);
}

Json Server::playerValueOf(std::string_view userId, std::string_view path) {
    const auto player = _world->accounts.loadPlayer(userId);
    // Thrown here so that an unknown id is not taken for a player without a value at the path.
    if (player.isNull()) throw InvalidArgument(fmt::format("There is no player {}", userId));
    return storedUserOf(player).atPath(path);
}

void Server::setPlayerValue(std::string_view path, const Json& value) {
    setPlayerValueOf(newestUserId(), path, value);
}

void Server::setPlayerValueOf(std::string_view userId, std::string_view path, const Json& value) {
    changePlayerOf(userId, [&](Player& player) { player.user.atPath(path) = value; });
}

void Server::changePlayer(const std::function<void(Player&)>& change) {
    changePlayerOf(newestUserId(), change);
}

void Server::changePlayerOf(std::string_view userId, const std::function<void(Player&)>& change) {
    auto transaction = _world->accounts.transaction();
    Effects effects(*_world);
    change(effects.player(userId));
    // The order matters: saved within the transaction, committed, and only then delivered, so
    // clients never hear of a change that was not kept. If `change` throws, none of the three
    // happens.
    effects.save();
    transaction.commit();
    effects.deliver();
}

void Server::forceNextFish(std::string_view fishId, std::optional<int> stars) {
    forceNextFishOf(newestUserId(), fishId, stars);
}

void Server::forceNextFishOf(std::string_view userId, std::string_view fishId, std::optional<int> stars) {
    changePlayerOf(userId, [&](Player& player) { arrangeNextBite(player, fishId, stars); });
}

void Server::push(const Json& message) {
    pushTo(newestUserId(), message);
}

void Server::pushTo(std::string_view userId, const Json& message) {
    _sessions->push(userId, message);
}

bool Server::runTurn(const std::function<bool()>& handleNext) {
    try {
        auto transaction = _world->accounts.transaction();
        for (bool more = true; more;) {
            try {
                // When this throws, `more` is still true and the loop goes on. A handler must
                // therefore have taken its message off the queue before it can throw, or it would
                // meet the same one again.
                more = handleNext();
            } catch (const std::exception& error) {
                logError("Server: a frame could not be handled; its connection and the rest of the turn go on: {}",
                         error.what());
            }
            // What followed would be committed alone, and answered never.
            if (_world->accounts.database().lostTransaction()) throw IoError("The storage undid the turn");
        }
        // Sleeps with the transaction still open, so the work of the turn is done but not yet
        // committed.
        if (_world->faults.turnHold.count() > 0) std::this_thread::sleep_for(_world->faults.turnHold);
        if (_world->faults.failedTurns > 0) {
            --_world->faults.failedTurns;
            // Caught below like a real failure of the storage, so the caller gets false. With
            // failedTurns at 2, this turn and the next one fail.
            throw IoError("Injected failure");
        }
        if (_world->faults.thrownTurns > 0) {
            --_world->faults.thrownTurns;
            // Not an IoError, so it passes the handler below and leaves runTurn as an exception,
            // with the transaction uncommitted.
            throw std::bad_alloc();
        }
        transaction.commit();
        return true;
    } catch (const IoError& error) {
        logError("Server: the commands of a turn could not be committed, and none of them happened: {}", error.what());
        return false;
    }
}

int Server::runDueTasks() {
    // The qualifier is needed: inside the class, the plain name finds this member, which takes no
    // arguments.
    return server::runDueTasks(*_world);
}

World& Server::world() {
    return *_world;
}

std::string Server::newestUserId() {
    // Looked up anew on each call, so two short forms in a row can concern different players if an
    // account was made in between.
    auto userId = _world->accounts.newestUserId();
    if (!userId) throw InvalidOperation("No player has connected yet");
    return std::move(*userId);
}

} // namespace tidelark::server
