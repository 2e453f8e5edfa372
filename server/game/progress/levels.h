// Player levels. Experience comes from lure upgrades; levels pay rewards and open locations.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

void gainExperience(Player& player, std::int64_t experience);
/// Starts the level afresh and opens its locations, without any reward.
void setLevel(Player& player, std::int64_t level);

} // namespace tidelark::server
