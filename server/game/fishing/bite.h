// What bites: the species, its size, and what it is worth.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Draws one cast result for the lure and rod that are in use at `location`.
Json drawBite(Player& player, const Json& location, const Json& boosts);

/// Takes the next bite out of the hands of chance.
void arrangeNextBite(Player& player, std::string_view fishId, std::optional<int> stars);

} // namespace tidelark::server
