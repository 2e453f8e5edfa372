// What the parts of the adventures share: the adventures that run, the player's entries in them, and the bots and
// places of their groups.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

struct Call;
struct World;

namespace adventures {

/// The adventures of the content, by id; none while adventures are held.
const Json& definitions(const Player& player);
/// The player's entries in them, by adventure id.
Json& records(Player& player);
/// What reaching a goal pays.
Json goalReward(const Json& goal);
bool hasEnded(const Player& player, const Json& record);
/// Starts each adventure that the player has not had yet.
void startAdventures(Player& player);

/// Brings the group's bots up to the moment; the first time, it starts the group's clock and enters them all.
void moveBots(World& world, const Json& rules, std::string_view groupId, TimePoint now);
/// Grants the player's place on the group's board, once the adventure has ended for it.
void grantPlace(Call& call, std::string_view id, const Json& rules, Json& record);

} // namespace adventures
} // namespace tidelark::server
