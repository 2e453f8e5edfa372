// Duels: two anglers, or an angler and a bot, fish one lake at once for two target fish, against the clock.
#pragma once

#include "server/commands/command.h"

namespace tidelark::server {

class Player;

/// The client's topic "h2h": joins, cancels and rematch refusals. Null when the message is answered later, or never.
Json answerDuelMessage(Call& call, const Json& message);

/// For a cast made in a duel: the lure it is made with, checked against the match. Empty for a cast outside one.
std::optional<std::string> duelCastLure(Call& call);
/// Tells both sides of the duel of a cast, or of a kept fish and its points.
void announceDuelCast(Call& call, const Json& boosts);
void announceDuelCatch(Call& call, const Json& castResult, std::int64_t points);
/// Whether the fish on the line is a duel's whose clock has run out, or whose match is over: the game then keeps it
/// at once, before its fight could have ended. True once a match, and marks it.
bool duelEndedTheFight(Call& call);

/// Adds the period without trophy losses that runs now, or the next one, as the live configuration tells the client.
void addDuelLiveConfig(const Player& player, Json& configs);

} // namespace tidelark::server
