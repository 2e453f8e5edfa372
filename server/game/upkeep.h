// What the passing of time does to a player. It is caught up with whenever the player is loaded into a transaction
// (before each of its commands, and when another's command or a scheduled task reaches it), and at each midnight for
// the players who are logged in, so that their clients see a new day begin without asking.
//
// Rules add their own, run after the daily reset in the order of their names:
//
//     void newDay(Player& player) { if (storeNotesOf(player).day() != dayNumber(player.now)) ...; }
//     const Upkeep storeUpkeep{"store", newDay};
#pragma once

#include "server/support/json.h"

#include <string_view>

namespace tidelark::server {

class Player;
struct World;

void runUpkeep(Player& player);
/// Starts a new run of the prize wheel, unless the lure school still locks it.
void openWheelIfClosed(Player& player);

class Upkeep {
public:
    using Handler = void (*)(Player&);
    Upkeep(std::string_view name, Handler handler);
};

/// A message for the clients of the players logged in at midnight, made after their upkeep: what a new day changes
/// beyond the player itself, such as the store's daily lures. Registered beside the rules, as an Upkeep is.
class MidnightMessage {
public:
    using Content = Json (*)(const Player&);
    explicit MidnightMessage(Content content);
};

/// Makes sure that the next midnight's upkeep is scheduled. The server does it as it starts.
void scheduleMidnight(World& world);

} // namespace tidelark::server
