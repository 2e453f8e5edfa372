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
struct World;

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

    /// Calls `handleNext` for each message that a front has at hand, until it returns false, in one transaction: each
    /// command keeps one of its own within it, which a refusal undoes alone, and a single commit serves them all. A
    /// message whose handling throws is logged and ends there, as it would alone. Returns whether the commit was made.
    /// When it was not, none of the work happened: the front drops what it was given to send meanwhile, and then
    /// forgets the sessions, which hold the answers.
    bool runTurn(const std::function<bool()>& handleNext);

    /// Runs the scheduled work whose time has come on the server's clock, as the fronts do between messages.
    /// Returns how many tasks ran.
    int runDueTasks();

    // What follows concerns one player, named by id. Each also has an older form for the player whose account was
    // made last.

    /// A value of the player as the client knows it, such as "wallet.virtual". The empty path gives all of it.
    Json playerValueOf(std::string_view userId, std::string_view path = {});
    /// Changes the player, and tells its clients as far as a sideband can.
    void setPlayerValueOf(std::string_view userId, std::string_view path, const Json& value);
    /// As a command would: in a transaction, after the player's upkeep.
    void changePlayerOf(std::string_view userId, const std::function<void(Player&)>& change);
    /// Decides the next bite. Stars run from 1 to 13; without them the size is left to chance.
    void forceNextFishOf(std::string_view userId, std::string_view fishId, std::optional<int> stars = {});
    /// Sends an application message, such as a topic's, to every session of the player.
    void pushTo(std::string_view userId, const Json& message);

    Json playerValue(std::string_view path = {});
    void setPlayerValue(std::string_view path, const Json& value);
    void changePlayer(const std::function<void(Player&)>& change);
    void forceNextFish(std::string_view fishId, std::optional<int> stars = {});
    void push(const Json& message);
    /// Throws when no player has connected yet.
    std::string newestUserId();

    /// For tests that arrange shared state, tasks or leaderboards directly.
    World& world();

private:
    std::unique_ptr<World> _world;
    std::unique_ptr<Sessions> _sessions;
};

} // namespace tidelark::server
