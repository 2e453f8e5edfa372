// Paying out a reward: its currencies, its boosts, and whatever its packs turn out to hold.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Returns the "rewarded item" that tells the client what was given. Lures and rods are those of `locationId`, or of
/// the selected location without one.
Json giveReward(Player& player, const Json& reward, std::string_view locationId = {});

} // namespace tidelark::server
