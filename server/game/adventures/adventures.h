// Adventures: goals in categories counted from what the player does, tiers of points with rewards, a leaderboard of
// each adventure's group, and placement rewards once the adventure has ended for the player.
#pragma once

#include "server/game/progress/lure_school.h"

namespace tidelark::server {

struct Call;

/// Each deed counts towards every open goal of a running adventure that it matches.
void recordAdventureDeeds(Player& player, std::initializer_list<Deed> deeds);
/// After each command: puts the player's points on the group boards and grants the places of ended adventures.
void settleAdventures(Call& call);

} // namespace tidelark::server
