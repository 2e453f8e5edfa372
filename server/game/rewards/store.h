// The store's catalogue, limits and purchases.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// The "store" topic message with the player's catalogue as it stands.
Json storeMessage(const Player& player);
/// Starts a new day of daily lures, ends a tag's limit period, and starts the clock of each special offer.
void runStoreUpkeep(Player& player);

} // namespace tidelark::server
