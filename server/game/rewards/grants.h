// Grants are rewards that wait on the player's record. Nothing is given until one is claimed.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Returns the new grant, for the members of its kind to be added. The reference holds until the next grant.
Json& addGrant(Player& player, std::string_view kind, std::string_view reason, const Json& reward);

} // namespace tidelark::server
