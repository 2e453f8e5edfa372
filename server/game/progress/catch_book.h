// The player's best and total catches of each species, and the rewards for their stars.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// `points` are those of the cast result with the reel bonus counted in.
void enterInCatchBook(Player& player, const Json& castResult, std::int64_t points);

} // namespace tidelark::server
