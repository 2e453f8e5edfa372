// The schedule of tournament rounds, which the rounds' boards and entries share: which rounds run, and what the
// client is told of each.
#pragma once

#include "server/game/player.h"

#include <optional>
#include <vector>

namespace tidelark::server {

class Leaderboard;
struct World;

namespace tournaments {

inline constexpr std::string_view CATEGORIES[] = {"hourly", "daily", "special"};

struct Round {
    std::string id;
    std::string category;
    std::string locationId;
    TimePoint start;
    TimePoint end;

    std::string instanceId() const { return id + ".1"; }
};

/// The start of each category's run of rounds and the rounds ended early, shared by every game of one server.
Json scheduleOf(World& world);
void saveSchedule(World& world, const Json& schedule);
/// The local players' scores, by round instance.
Leaderboard& scoreBoard(World& world);
/// The rules of one category.
const Json& categoryRules(const Tables& tables, std::string_view category);
/// The rules of a category at one location, null where it has none.
const Json& roundRules(const Tables& tables, const std::string& locationId, std::string_view category);
/// By location id, its categories' rules.
const Json& locationRules(const Tables& tables);
/// The least number of places on a board, which bots fill: the rules' unless a measurement asks for more.
std::int64_t placesOnBoard(const Tables& tables, std::string_view category);

/// The round of the category at the location at that moment, if one runs.
std::optional<Round> roundAt(const Tables& tables, const Json& schedule, std::string_view locationId,
                             std::string_view category, TimePoint now);
/// Any round, running or not, by its id. None for an id that names none.
std::optional<Round> roundNamed(World& world, std::string_view id);
std::optional<Round> roundOfInstance(World& world, std::string_view instanceId);
/// Whether the schedule made the round, or ended it early.
bool wasScheduled(World& world, const Round& round);

bool opensTournaments(const Player& player);
/// The running rounds at the locations that the player has opened.
std::vector<Round> runningRounds(const Player& player);

std::string imageUrl(const Player& player, const std::string& locationId, std::string_view category);
Json configOf(const Player& player, const Round& round);
Json infoOf(const Player& player, const Round& round);

} // namespace tournaments
} // namespace tidelark::server
