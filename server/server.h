// The local game server without any transport. A front (fronts/) carries its HTTP calls and WebSocket frames; tests
// and journeys also use it to look at a player and to arrange what happens next. For one thread at a time.
#pragma once

#include "platform/clock.h"
#include "server/faults.h"
#include "server/http/http_exchange.h"
#include "server/server_options.h"
#include "server/session/connection.h"

#include <memory>

namespace tidelark::server {

class Player;

class Server {
public:
    Server(ServerOptions options, const Clock& clock);
    ~Server();

    HttpReply handleHttp(const HttpCall& call);
    /// Null when the upgrade request is refused. A guest that is not known yet gets an account.
    std::unique_ptr<Connection> openSocket(const HttpCall& upgrade, SocketPeer& peer);

    Faults& faults();
    void cutSockets();
    /// A socket that a stall caught stays silent after the stall is lifted.
    bool holdsStalledSockets() const;
    /// The next attempt to resume is answered with NOT_FOUND.
    void forgetSessions();

    // What follows concerns the player whose account was made last.

    /// A value of the player as the client knows it, such as "wallet.virtual". The empty path gives all of it.
    Json playerValue(std::string_view path = {});
    /// Changes the player, and tells the client as far as a sideband can.
    void setPlayerValue(std::string_view path, const Json& value);
    void changePlayer(const std::function<void(Player&)>& change);
    /// Decides the next bite. Stars run from 1 to 13; without them the size is left to chance.
    void forceNextFish(std::string_view fishId, std::optional<int> stars = {});
    /// Sends an application message, such as a topic's, to the logged-in player.
    void push(const Json& message);

private:
    std::unique_ptr<World> _world;
    std::unique_ptr<Sessions> _sessions;

    std::string newestUserId();
};

} // namespace tidelark::server
