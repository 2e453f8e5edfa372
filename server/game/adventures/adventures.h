// Adventures: goals in categories counted from what the player does, tiers of points with rewards, a leaderboard of
// each adventure's group, and placement rewards once the adventure has ended for the player.
#pragma once

#include "server/game/progress/lure_school.h"

namespace tidelark::server {

struct Call;
class Leaderboard;

/// Each deed counts towards every open goal of a running adventure that it matches.
void recordAdventureDeeds(Player& player, std::initializer_list<Deed> deeds);
/// After each command: puts the player's points on the group boards and grants the places of ended adventures.
void settleAdventures(Call& call);

/// Held, no adventure begins or is told, as for the journeys about something else. For the whole process.
void holdAdventures(bool held);
Json adventureMessage(const Player& player);
/// For the journey driver: the adventure ends for the player now, and its place is granted at the next command.
void endAdventure(Player& player, std::string_view id);
/// For the journey driver: the player's adventure begins afresh, off its group's board.
void restartAdventure(Player& player, Leaderboard& board, std::string_view id);

} // namespace tidelark::server
