// Tournaments: rounds of each category at each location, one after another, from content/data/tournaments.yaml. A
// kept fish that counts enters the player and adds its points; bots fill the rest of each board and catch over the
// round as a seeded player would. When a round ends, the next request of each entrant ranks it, grants the place's
// reward and keeps the badge.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

struct World;

/// Enters every running round in which the fish counts.
void enterCatchInTournaments(Player& player, const Json& fish, std::int64_t points, std::int64_t stars, double weight);
/// Makes sure that each round the player has entered is ranked for all its players when it ends, and that they are
/// told.
void scheduleTournamentEnds(World& world, const Player& player);
/// Ranks the player's rounds that have ended. True when any was.
bool settleEndedTournaments(Player& player);
/// The topic message with the schedule as the player sees it now.
Json tournamentScheduleMessage(const Player& player);
/// Adds that message when a round has begun or ended since the player was last told.
void tellTournamentScheduleChange(Player& player, Json::Array& pushes);
/// The badges for a summary of the stored player {"user", "notes"}.
Json tournamentStatsOf(const Json& player);
/// Without them no round runs. They are held unless a journey says otherwise.
void holdTournaments(const Tables& tables, bool held);
/// For measuring long boards: bots fill every round's board to at least that many. Zero keeps the rules'.
void fillTournamentBoards(const Tables& tables, std::int64_t entrants);
/// Ends the running rounds of the category (every category when empty) now; their next rounds begin right after.
void endTournamentRounds(World& world, std::string_view category);

} // namespace tidelark::server
