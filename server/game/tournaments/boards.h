// A round's board: the local players who have entered and the seeded bots that fill the places left, ranked.
#pragma once

#include "server/game/tournaments/rounds.h"

namespace tidelark::server::tournaments {

/// The board's place of the player, from 1; one past the last when the player is not on it.
std::size_t placeOf(const Player& player, const Round& round);
/// The whole board, as the client is sent it.
Json leaderboardOf(const Player& player, const Round& round);
/// The player's own row of the board, null when the player is not on it.
Json entryRowOf(const Player& player, const Round& round);
/// The player's own score, as kept with the player while the round runs and with its badge once settled, is the one
/// on the board.
void registerOwnScore(const Player& player, const Round& round);

} // namespace tidelark::server::tournaments
