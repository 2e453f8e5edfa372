// What the duel's files share: the match record with its log of events, and how a match starts, moves on and ends.
#pragma once

#include "server/commands/command.h"

#include <chrono>
#include <optional>
#include <utility>

namespace tidelark::server {

class Player;

/// How long the fishing of a duel lasts.
constexpr auto DUEL_CATCH_TIME = std::chrono::seconds(90);

/// Null for an empty id, or a match that is gone.
Json loadMatch(World& world, std::string_view matchId);
void saveMatch(World& world, const Json& match);
/// The ids of the players who are not bots.
Json::Array humansOf(const Json& match);
bool isPlayerOf(const Json& match, std::string_view userId);
std::string opponentOf(const Json& match, std::string_view userId);
/// The match as a join's answer and `GetMatchInfoCommand` tell it.
Json matchInfoOf(const Json& match);

/// Into the log, and out to those who follow the match.
void emitMatchEvent(Effects& effects, Json& match, std::string_view type, TimePoint now, Json members = Json::object());

/// The period that runs at `now`, or else the next one; none when the rules set no period.
std::optional<std::pair<TimePoint, TimePoint>> zeroTrophiesPeriod(const Json& rules, TimePoint now);

bool isTutorialDuel(const Player& player);

struct MatchSetup {
    /// Each player's `h2hMatchOptions`, or null.
    Json firstWishes, secondWishes;
    bool friendMatch = false;
};

/// Starts a match of `first`, who asked at `locationId`, against `second`, a player or a bot.
Json startMatch(Effects& effects, World& world, Player& first, Player& second, std::string_view locationId,
                const MatchSetup& setup = {});
Json joinResponse(const Json& requestId, const Json& match);
Json joinRefusal(const Json& requestId, std::string_view code, std::string_view message);

/// Each phase follows only the one before it.
void completeSelection(Effects& effects, World& world, Json& match, TimePoint now);
void startCatch(Effects& effects, World& world, Json& match, TimePoint now);
/// `leaver` gave up ("FORFEITED") or was gone too long ("DISCONNECTED"); without one the points decide.
void completeMatch(Effects& effects, World& world, Json& match, TimePoint now, const std::string& leaver = {},
                   std::string_view leaverStatus = "FORFEITED");

} // namespace tidelark::server
