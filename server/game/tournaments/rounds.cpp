/*
 * Works out tournament rounds from the rules and a small saved schedule, without storing the
 * rounds themselves: a Round is a value made on demand, and its id carries the location, category
 * and start. roundAt goes from a moment to a round and roundNamed from an id back to one; both
 * take the length from the rules and shorten it by the schedule's cuts, so they have to change
 * together. runningRounds gathers one player's rounds, and configOf and infoOf turn a round into
 * what the client reads.
 */
#include "server/game/tournaments/rounds.h"

#include "server/game/progress/lure_school.h"
#include "server/game/records/inventory.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/tournaments.h"
#include "server/game/tournaments/tournaments.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace tidelark::server {
namespace tournaments {
namespace {

using std::chrono::minutes;

constexpr std::string_view CONTENT_PATH = "/content/";
constexpr std::string_view SCHEDULE = "tournamentSchedule";
constexpr std::string_view SCHEDULE_ID = "schedule";

/// Whether rounds run at all, for each server of the process: a journey about something else turns them off.
bool& runningOn(const Tables& tables) {
    // Keyed by the address of the tables. try_emplace sets the default only once, so later calls
    // return what holdTournaments has written.
    static std::map<const Tables*, bool> running;
    return running.try_emplace(&tables, true).first->second;
}

std::int64_t& leastEntrants(const Tables& tables) {
    static std::map<const Tables*, std::int64_t> least;
    return least.try_emplace(&tables, 0).first->second;
}

std::optional<TimePoint> timeIn(const Json& times, std::string_view key) {
    const auto& time = times[key];
    if (time.isNull()) return std::nullopt;
    return parseTime(time.text());
}

const Json& rulesOf(const Tables& tables) {
    return tables.rules()["tournaments"];
}

/// Rounds of a category follow each other from here, on the hour and at midnight UTC, until a journey moves them.
TimePoint firstStart() {
    return TimePoint{};
}

// Becomes the third part of a round's id. roundNamed turns the number back into a time, so both
// must use the same epoch and unit.
std::int64_t ticksOf(TimePoint time) {
    return time.time_since_epoch().count();
}

Json rewardBands(const Json& categoryRules) {
    auto bands = Json::array();
    for (const auto& band : categoryRules["rewards"].items()) bands.append(band);
    return bands;
}

} // namespace

// What every game of one server shares, and a restart keeps, is in one shared record. The local players' scores are
// on the round's board.

Json scheduleOf(World& world) {
    // The caller gets a copy, and a change to it counts only once saveSchedule has stored it.
    // Until the first save a new schedule stands in.
    auto schedule = world.shared.load(SCHEDULE, SCHEDULE_ID);
    return schedule.isNull() ? newTournamentSchedule() : schedule;
}

void saveSchedule(World& world, const Json& schedule) {
    world.shared.save(SCHEDULE, SCHEDULE_ID, schedule, {});
}

Leaderboard& scoreBoard(World& world) {
    return world.leaderboards.of(LeaderboardKind::TournamentRound);
}

const Json& categoryRules(const Tables& tables, std::string_view category) {
    return rulesOf(tables)["categories"][category];
}

const Json& roundRules(const Tables& tables, const std::string& locationId, std::string_view category) {
    return locationRules(tables)[locationId][category];
}

const Json& locationRules(const Tables& tables) {
    return rulesOf(tables)["locations"];
}

std::int64_t placesOnBoard(const Tables& tables, std::string_view category) {
    // With 50 places in the rules, a setting of 0 gives 50 and one of 200 gives 200. rewardFor
    // still goes by the rules' number, so the added places win nothing.
    return std::max(categoryRules(tables, category)["maxParticipants"].integer(), leastEntrants(tables));
}

std::optional<Round> roundAt(const Tables& tables, const Json& schedule, std::string_view locationId,
                             std::string_view category, TimePoint now) {
    const auto& rules = categoryRules(tables, category);
    const minutes every(rules["everyMinutes"].integer()), length(rules["durationMinutes"].integer());
    const TournamentSchedule times(schedule);
    const TimePoint first = timeIn(times.starts(), category).value_or(firstStart());
    if (now < first) return std::nullopt;
    // The division drops the part of the interval already gone. With rounds every 60 minutes from
    // 10:00, 12:35 is 155 minutes on, 155 / 60 gives 2, and the round began at 12:00; if it lasts
    // 50 minutes, none runs from 12:50 until 13:00.
    const auto start = first + (now - first) / every * every;
    Round round{fmt::format("{}.{}.{}", locationId, category, ticksOf(start)), std::string(category),
                std::string(locationId), start, start + length};
    // A cut can only shorten a round. The end no longer belongs to the round, so one that is cut
    // at this very moment is already over.
    if (const auto cut = timeIn(times.cuts(), round.id)) round.end = std::min(round.end, *cut);
    if (now >= round.end) return std::nullopt;
    return round;
}

bool opensTournaments(const Player& player) {
    return player.hasFinishedTutorial() && !isLockedByLureSchool(player, "Tournaments");
}

std::vector<Round> runningRounds(const Player& player) {
    std::vector<Round> rounds;
    if (!runningOn(player.tables)) return rounds;
    // Read once for all locations. The rounds come out by location and then in the order of
    // CATEGORIES, and tellTournamentScheduleChange needs that order to be steady when it compares
    // ids. Whether tournaments are open to the player at all is left to the callers.
    const auto schedule = scheduleOf(player.world);
    for (const auto& [locationId, categories] : locationRules(player.tables).members()) {
        if (!inventoryOf(player).hasLocation(locationId)) continue;
        for (const auto category : CATEGORIES)
            if (categories.has(category))
                if (auto round = roundAt(player.tables, schedule, locationId, category, player.now))
                    rounds.push_back(*round);
    }
    return rounds;
}

std::string imageUrl(const Player& player, const std::string& locationId, std::string_view category) {
    return fmt::format("{}{}{}.png", originOf(player).textOr(), CONTENT_PATH,
                       roundRules(player.tables, locationId, category)["image"].text());
}

// The stage times are the round's own, so a round ended early shows its early end. The reward
// table goes by category, since all locations share a category's bands.
Json configOf(const Player& player, const Round& round) {
    const auto& categoryRules = tournaments::categoryRules(player.tables, round.category);
    const auto& rules = roundRules(player.tables, round.locationId, round.category);
    const auto name = fmt::format("tournaments.name.{}.{}", round.locationId, round.category);
    return {{"name", name},
            {"displayName", name},
            {"openDuration", formatPeriod(minutes(0))},
            {"closeDuration", formatPeriod(minutes(categoryRules["closeMinutes"].integerOr(10)))},
            {"vcPointsEnabled", false},
            {"categoryConfig",
             {{"category", round.category},
              {"maxParticipants", categoryRules["maxParticipants"]},
              {"maxReplays", 0},
              {"rewardPreview", {{"rewards", rewardBands(categoryRules)}}},
              {"rewardTiers", Json::array()},
              {"stages", Json::array({{{"cutLine", 0}, {"objectivesConfig", {{"fishIds", rules["fish"]}}}}})}}},
            {"rules", ""},
            {"imageUrl", imageUrl(player, round.locationId, round.category)},
            {"rewardTableHash", round.category},
            {"stages", Json::array({{{"startTime", formatTime(round.start)}, {"endTime", formatTime(round.end)}}})},
            {"resetStageScores", false},
            {"entryRequirements", Json::array()},
            {"metadata", {{"featured", round.category == "special"}, {"displayWhenIneligible", false}}}};
}

Json infoOf(const Player& player, const Round& round) {
    return {{"id", round.id},
            {"config", configOf(player, round)},
            {"userEligible", true},
            {"cohort", {{"id", "1"}, {"tier", 0}}}};
}

std::optional<Round> roundNamed(World& world, std::string_view id) {
    const auto& tables = world.tables;
    // For bay.daily.600 the parts are bay, daily and 600 ticks. An instance id has a fourth part
    // and is refused here, because the digits must run to the end of the text.
    const auto first = id.find('.'), second = id.find('.', first + 1);
    if (first == id.npos || second == id.npos) return std::nullopt;
    const std::string locationId(id.substr(0, first));
    const std::string category(id.substr(first + 1, second - first - 1));
    const auto& rules = categoryRules(tables, category);
    if (rules.isNull() || roundRules(tables, locationId, category).isNull()) return std::nullopt;
    std::int64_t startTicks = 0;
    const auto digits = id.substr(second + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), startTicks);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;

    // Only a round that has begun can be named; a start from a client beyond that would overflow the clock's sums.
    const TimePoint start{Ticks(startTicks)};
    if (start < firstStart() || start > world.now()) return std::nullopt;
    Round round{std::string(id), category, locationId, start, start + minutes(rules["durationMinutes"].integer())};
    const auto schedule = scheduleOf(world);
    if (const auto cut = timeIn(TournamentSchedule(schedule).cuts(), round.id)) round.end = std::min(round.end, *cut);
    return round;
}

std::optional<Round> roundOfInstance(World& world, std::string_view instanceId) {
    // Drops the last part, so bay.daily.600.1 leads to bay.daily.600. Without a dot the whole text
    // stays, and roundNamed finds no round in it.
    return roundNamed(world, instanceId.substr(0, instanceId.rfind('.')));
}

bool wasScheduled(World& world, const Round& round) {
    // Any start may be named, but only those of the schedule, or of a round it ended early, held a board.
    const auto schedule = scheduleOf(world);
    // Asked about the round's own start, roundAt gives the same id only if that start lies on the
    // schedule's grid: with rounds every 60 minutes from 0, a start at 120 matches, but 125 leads
    // to the round of 120. A cut round lies before its category's moved start, so only its cut
    // still proves it.
    const auto made = roundAt(world.tables, schedule, round.locationId, round.category, round.start);
    return (made && made->id == round.id) || TournamentSchedule(schedule).cuts().has(round.id);
}

} // namespace tournaments

void holdTournaments(const Tables& tables, bool held) {
    // Of the functions here only runningRounds reads this, so rounds already entered are still
    // settled while it is off.
    tournaments::runningOn(tables) = held;
}

void fillTournamentBoards(const Tables& tables, std::int64_t entrants) {
    tournaments::leastEntrants(tables) = entrants;
}

} // namespace tidelark::server
