// What one transaction does beyond its own player: the other players it changes, and the messages it sends them.
// Players load once each, are saved together before the commit, and hear of their changes after it.
#pragma once

#include "server/support/json.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tidelark::server {

class Player;
struct World;

class Effects {
public:
    explicit Effects(World& world);
    ~Effects();
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    World& world() const { return _world; }

    /// A player that someone else loaded and saves, such as a command's own: player() then returns it for its id.
    void include(Player& player);
    /// Loads a player into this transaction, once, and brings it up to date as a command's own player would be.
    /// Refuses an unknown or deleted id.
    Player& player(std::string_view userId);
    /// The same, or null for an unknown or deleted id.
    Player* findPlayer(std::string_view userId);

    /// Queues a message for every session in which the player is logged in, sent after the commit in the order
    /// queued. A session without a socket keeps it for its resume; a player without a session never gets it.
    void push(std::string_view userId, Json message);

    /// Saves the players that it loaded itself, and queues for each one whose client must hear of a change the
    /// sideband that says so. Before the commit.
    void save();
    /// Sends what was queued. After the commit; an effect that is not delivered is dropped with its transaction.
    void deliver();

private:
    struct Delivery {
        std::string userId;
        Json message;
    };

    World& _world;
    std::map<std::string, Player*, std::less<>> _included;
    std::map<std::string, std::unique_ptr<Player>, std::less<>> _loaded;
    std::vector<Delivery> _deliveries;
};

} // namespace tidelark::server
