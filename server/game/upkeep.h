// What the passing of time does to a player. There are no timers: it is caught up with before each command.
#pragma once

namespace tidelark::server {

class Player;

void runUpkeep(Player& player);

} // namespace tidelark::server
