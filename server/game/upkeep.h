// What the passing of time does to a player. There are no timers: it is caught up with before each command.
#pragma once

namespace tidelark::server {

class Player;

void runUpkeep(Player& player);
/// Starts a new run of the prize wheel, unless the lure school still locks it.
void openWheelIfClosed(Player& player);

} // namespace tidelark::server
