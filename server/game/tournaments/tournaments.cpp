#include "server/game/tournaments/tournaments.h"

#include "server/commands/command.h"
#include "server/game/progress/lure_school.h"
#include "server/game/rewards/grants.h"
#include "server/game/upkeep.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace tidelark::server {
namespace {

using std::chrono::minutes;

constexpr std::string_view CATEGORIES[] = {"hourly", "daily", "special"};
/// Bots of this name are described as the client expects a tournament's bots to be.
constexpr std::string_view BOT_PREFIX = "bot:tournament:";
constexpr std::string_view CONTENT_PATH = "/content/";

struct Round {
    std::string id;
    std::string category;
    std::string locationId;
    TimePoint start;
    TimePoint end;

    std::string instanceId() const { return id + ".1"; }
};

/// Whether rounds run at all, for each server of the process: a journey about something else turns them off.
bool& runningOn(const Tables& tables) {
    static std::map<const Tables*, bool> running;
    return running.try_emplace(&tables, true).first->second;
}

std::int64_t& leastEntrants(const Tables& tables) {
    static std::map<const Tables*, std::int64_t> least;
    return least.try_emplace(&tables, 0).first->second;
}

// What every game of one server shares, and a restart keeps: the start of each category's run of rounds and the
// rounds ended early, in one shared record. The local players' scores are on the round's board.

constexpr std::string_view SCHEDULE = "tournamentSchedule";
constexpr std::string_view SCHEDULE_ID = "schedule";

Json scheduleOf(World& world) {
    auto schedule = world.shared.load(SCHEDULE, SCHEDULE_ID);
    return schedule.isNull() ? Json{{"starts", Json::object()}, {"cuts", Json::object()}} : schedule;
}

std::optional<TimePoint> timeIn(const Json& times, std::string_view key) {
    const auto& time = times[key];
    if (time.isNull()) return std::nullopt;
    return parseTime(time.text());
}

Leaderboard& scoreBoard(World& world) {
    return world.leaderboards.of(LeaderboardKind::TournamentRound);
}

const Json& rulesOf(const Tables& tables) {
    return tables.rules()["tournaments"];
}

/// Rounds of a category follow each other from here, on the hour and at midnight UTC, until a journey moves them.
TimePoint firstStart() {
    return TimePoint{};
}

std::int64_t ticksOf(TimePoint time) {
    return time.time_since_epoch().count();
}

std::optional<Round> roundAt(const Tables& tables, const Json& schedule, const std::string& locationId,
                             std::string_view category, TimePoint now) {
    const auto& rules = rulesOf(tables)["categories"][category];
    const minutes every(rules["everyMinutes"].integer()), length(rules["durationMinutes"].integer());
    const TimePoint first = timeIn(schedule["starts"], category).value_or(firstStart());
    if (now < first) return std::nullopt;
    const auto start = first + (now - first) / every * every;
    Round round{fmt::format("{}.{}.{}", locationId, category, ticksOf(start)), std::string(category), locationId, start,
                start + length};
    if (const auto cut = timeIn(schedule["cuts"], round.id)) round.end = std::min(round.end, *cut);
    if (now >= round.end) return std::nullopt;
    return round;
}

bool opensTournaments(const Player& player) {
    return player.hasFinishedTutorial() && !isLockedByLureSchool(player, "Tournaments");
}

/// The running rounds at the locations that the player has opened.
std::vector<Round> runningRounds(const Player& player) {
    std::vector<Round> rounds;
    if (!runningOn(player.tables)) return rounds;
    const auto schedule = scheduleOf(player.world);
    for (const auto& [locationId, categories] : rulesOf(player.tables)["locations"].members()) {
        if (!player.user["Inventory"]["locations"].has(locationId)) continue;
        for (const auto category : CATEGORIES)
            if (categories.has(category))
                if (auto round = roundAt(player.tables, schedule, locationId, category, player.now))
                    rounds.push_back(*round);
    }
    return rounds;
}

const Json& roundRules(const Tables& tables, const std::string& locationId, std::string_view category) {
    return rulesOf(tables)["locations"][locationId][category];
}

std::string imageUrl(const Player& player, const std::string& locationId, std::string_view category) {
    const auto& origin = player.notes["origin"];
    return fmt::format("{}{}{}.png", origin.textOr(), CONTENT_PATH,
                       roundRules(player.tables, locationId, category)["image"].text());
}

Json rewardBands(const Json& categoryRules) {
    auto bands = Json::array();
    for (const auto& band : categoryRules["rewards"].items()) bands.append(band);
    return bands;
}

Json configOf(const Player& player, const Round& round) {
    const auto& categoryRules = rulesOf(player.tables)["categories"][round.category];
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

/// Any round, running or not, by its id. Null for an id that names none.
std::optional<Round> roundNamed(World& world, std::string_view id) {
    const auto& tables = world.tables;
    const auto first = id.find('.'), second = id.find('.', first + 1);
    if (first == id.npos || second == id.npos) return std::nullopt;
    const std::string locationId(id.substr(0, first));
    const std::string category(id.substr(first + 1, second - first - 1));
    const auto& categoryRules = rulesOf(tables)["categories"][category];
    if (categoryRules.isNull() || roundRules(tables, locationId, category).isNull()) return std::nullopt;
    std::int64_t startTicks = 0;
    const auto digits = id.substr(second + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), startTicks);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;

    // Only a round that has begun can be named; a start from a client beyond that would overflow the clock's sums.
    const TimePoint start{Ticks(startTicks)};
    if (start < firstStart() || start > world.now()) return std::nullopt;
    Round round{std::string(id), category, locationId, start,
                start + minutes(categoryRules["durationMinutes"].integer())};
    if (const auto cut = timeIn(scheduleOf(world)["cuts"], round.id)) round.end = std::min(round.end, *cut);
    return round;
}

// Bots. Each is a seeded angler: its catches, and the moments within the round at which they come, follow from the
// instance and its place on the board alone.

std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

struct Range {
    std::int64_t low, high;

    explicit Range(const Json& range) : low(range["min"].integer()), high(range["max"].integer()) {}
    std::int64_t at(std::uint64_t draw) const { return low + std::int64_t(draw % std::uint64_t(high - low + 1)); }
};

/// The rules that every bot of a round follows, read once for the whole board.
struct BotRules {
    BotRules(const Tables& tables, const Round& round)
        : catches(rulesOf(tables)["categories"][round.category]["botCatches"]),
          points(rulesOf(tables)["bots"]["points"]),
          level(tables.location(round.locationId)["locationLevel"].integerOr(1)),
          length(minutes(rulesOf(tables)["categories"][round.category]["durationMinutes"].integer())),
          seed(hashOf(round.instanceId())) {}

    Range catches, points;
    std::int64_t level;
    /// Over the round as scheduled: a round ended early leaves its bots where they stood, with their later catches
    /// never made, rather than crowding all of them in before the end.
    Ticks length;
    std::uint64_t seed;
};

/// The bot's score at that moment of the round.
std::int64_t botScore(const BotRules& rules, const Round& round, int bot, TimePoint now) {
    auto state = rules.seed ^ mix(std::uint64_t(bot) + 1);
    const auto catches = rules.catches.at(state = mix(state));
    std::int64_t score = 0;
    for (std::int64_t index = 0; index < catches; ++index) {
        const auto points = rules.points.at(state = mix(state)) * rules.level;
        const auto at = round.start + rules.length * double((state = mix(state)) % 1000) / 1000.0;
        if (at <= now) score += points;
    }
    return score;
}

std::string botId(const Round& round, int bot) {
    return fmt::format("{}{}.{}", BOT_PREFIX, round.instanceId(), bot);
}

struct Standing {
    std::string userId;
    std::int64_t score;
};

/// A board before it is ranked: the local players who have entered, in the score board's order, and how many bots
/// fill the places left.
struct Entrants {
    std::vector<Standing> players;
    int bots = 0;
};

Entrants entrantsOf(World& world, const Round& round) {
    const auto& tables = world.tables;
    const auto& categoryRules = rulesOf(tables)["categories"][round.category];
    const auto places = std::max(categoryRules["maxParticipants"].integer(), leastEntrants(tables));
    Entrants entrants;
    for (const auto& entry : scoreBoard(world).top(round.instanceId(), places))
        entrants.players.push_back({entry.userId, entry.score});
    entrants.bots = int(std::max<std::int64_t>(places - std::ssize(entrants.players), 0));
    return entrants;
}

/// A place on a board: an index into the entrants' players, or past them a bot's seat counted on from there.
struct Place {
    std::int64_t score;
    std::size_t entrant;
};

/// Every local player who has entered, and bots for the places left. Highest score first; ties keep the players
/// before the bots, and then their order.
std::vector<Place> placesOf(World& world, const Round& round, const Entrants& entrants, TimePoint now) {
    const auto at = std::min(now, round.end);
    const BotRules botRules(world.tables, round);
    std::vector<Place> places;
    places.reserve(entrants.players.size() + std::size_t(entrants.bots));
    for (const auto& player : entrants.players) places.push_back({player.score, places.size()});
    for (int bot = 0; bot < entrants.bots; ++bot) places.push_back({botScore(botRules, round, bot, at), places.size()});
    std::ranges::sort(places, [](const Place& left, const Place& right) {
        return left.score != right.score ? left.score > right.score : left.entrant < right.entrant;
    });
    return places;
}

/// A local player's standing and index among placesOf's, found without ranking the whole board: before the
/// player come those with more points, and the players with as many who were on the board first.
std::optional<std::pair<Standing, std::size_t>> standingOf(World& world, const Round& round, TimePoint now,
                                                           std::string_view userId) {
    auto entrants = entrantsOf(world, round);
    auto& players = entrants.players;
    const auto found = std::ranges::find(players, userId, &Standing::userId);
    if (found == players.end()) return std::nullopt;
    const auto score = found->score;
    std::size_t ahead = 0;
    for (auto other = players.begin(); other != players.end(); ++other)
        ahead += other->score > score || (other->score == score && other < found);
    const auto at = std::min(now, round.end);
    const BotRules botRules(world.tables, round);
    for (int bot = 0; bot < entrants.bots; ++bot) ahead += botScore(botRules, round, bot, at) > score;
    return std::pair(std::move(*found), ahead);
}

// Written as text: a board has thousands of rows, and building each as values took several times as long.
void writeEntryRow(std::string& out, std::string_view quotedUserId, std::size_t index, std::int64_t score, bool final) {
    const auto number = [&out](std::int64_t value) {
        char digits[24];
        out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    };
    out += R"({"userId":)";
    out += quotedUserId;
    out += R"(,"rank":)";
    number(std::int64_t(index + 1));
    out += R"(,"score":)";
    number(score);
    out += R"(,"tiebreaker":0,"thruChallenge":0,"roundFinal":)";
    out += final ? "true" : "false";
    out += R"(,"baseScore":)";
    number(score);
    out += R"(,"baseTiebreaker":0})";
}

std::string asJsonText(std::string_view text) {
    std::string out;
    writeJsonText(out, text);
    return out;
}

Json entryRow(const Standing& standing, std::size_t index, bool final) {
    std::string row;
    writeEntryRow(row, asJsonText(standing.userId), index, standing.score, final);
    return Json::written(std::move(row));
}

/// The player's own score, as kept with the player while the round runs and with its badge once settled, is the one
/// on the board.
void registerOwnScore(const Player& player, const Round& round) {
    std::optional<std::int64_t> score;
    if (const auto& kept = player.notes["tournamentRounds"][round.id]; !kept.isNull())
        score = kept["score"].integerOr(0);
    for (const auto& badge : player.notes["tournamentBadges"].items())
        if (badge["tournamentInstanceId"] == Json(round.instanceId())) score = badge["score"].integerOr(0);
    if (!score) return;
    auto& board = scoreBoard(player.world);
    if (const auto entry = board.entry(round.instanceId(), player.id); !entry || entry->score != *score)
        board.set(round.instanceId(), player.id, *score);
}

std::optional<Round> roundOfInstance(World& world, std::string_view instanceId) {
    return roundNamed(world, instanceId.substr(0, instanceId.rfind('.')));
}

Json leaderboardOf(const Player& player, const Round& round) {
    registerOwnScore(player, round);
    const bool final = player.now >= round.end;
    const auto entrants = entrantsOf(player.world, round);
    const auto& players = entrants.players;
    const auto places = placesOf(player.world, round, entrants, player.now);
    // A bot's id is the round's prefix and its seat: the prefix is quoted once, and each seat put after it.
    auto botUserId = asJsonText(botId(round, 0));
    botUserId.resize(botUserId.size() - 2);
    const auto prefixLength = botUserId.size();
    std::string text = R"({"entries":[)";
    text.reserve(places.size() * 192 + 16);
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (index > 0) text += ',';
        const auto entrant = places[index].entrant;
        if (entrant < players.size()) {
            writeEntryRow(text, asJsonText(players[entrant].userId), index, places[index].score, final);
            continue;
        }
        botUserId.resize(prefixLength);
        botUserId += std::to_string(entrant - players.size());
        botUserId += '"';
        writeEntryRow(text, botUserId, index, places[index].score, final);
    }
    text += "]}";
    return Json::written(std::move(text));
}

std::size_t placeOf(const Player& player, const Round& round) {
    registerOwnScore(player, round);
    if (const auto standing = standingOf(player.world, round, player.now, player.id)) return standing->second + 1;
    const auto entrants = entrantsOf(player.world, round);
    return entrants.players.size() + std::size_t(entrants.bots) + 1;
}

/// What a place wins, in the form a grant gives it. Null beyond the last band.
Json rewardFor(const Json& categoryRules, std::size_t place) {
    if (std::int64_t(place) > categoryRules["maxParticipants"].integer()) return Json();
    for (const auto& band : categoryRules["rewards"].items()) {
        if (band["maxRank"].integer() < std::int64_t(place)) continue;
        Json reward{{"id", fmt::format("reward.tournament.{}", place)},
                    {"virtual", band["coins"].integerOr(0)},
                    {"premium", band["cash"].integerOr(0)}};
        if (band.has("boosts")) reward["boosts"] = band["boosts"];
        for (std::int64_t count = band["fishPackAmount"].integerOr(0); count > 0; --count)
            reward["fishPackIds"].append("lures." + band["fishPackBagType"].text());
        for (std::int64_t count = band["rodPackAmount"].integerOr(0); count > 0; --count)
            reward["rodPackIds"].append("rods." + band["rodPackBagType"].text());
        return reward;
    }
    return Json();
}

void settle(Player& player, const Round& round) {
    auto& data = player.user["tournament"];
    auto entry = data["activeEntries"][round.id];
    data["activeEntries"].erase(round.id);
    const auto place = placeOf(player, round);
    const auto score = player.notes["tournamentRounds"][round.id]["score"].integerOr(0);
    player.notes["tournamentRounds"].erase(round.id);
    const auto& categoryRules = rulesOf(player.tables)["categories"][round.category];
    const auto reward = rewardFor(categoryRules, place);
    const auto image = imageUrl(player, round.locationId, round.category);

    auto& grant =
        addGrant(player, "TournamentRewardGrant", "tournamentComplete", reward.isNull() ? Json::object() : reward);
    grant["tournamentRewardDefn"] = {{"id", player.nextSerial()},
                                     {"tournamentId", round.id},
                                     {"imageURL", image},
                                     {"place", std::int64_t(place)},
                                     {"hasRewardsToClaim", !reward.isNull()}};
    entry["rewardDefnId"] = grant["tournamentRewardDefn"]["id"];
    entry["stages"]["0"]["roundsCompleted"] = 1;
    entry["stages"]["0"]["processed"] = true;

    auto& recent = data["completedSubset"][round.category]["recent"];
    recent.items().insert(recent.items().begin(), entry);
    if (recent.size() > 10) recent.items().pop_back();
    if (!data["completedSubset"][round.category].has("top"))
        data["completedSubset"][round.category]["top"] = Json::array();

    player.notes["tournamentBadges"].append({{"tournamentInstanceId", round.instanceId()},
                                             {"rank", std::int64_t(place)},
                                             {"score", score},
                                             {"imageUrl", image},
                                             {"dateAwarded", formatTime(round.end)},
                                             {"category", round.category}});
}

/// Every running round is open to the player without a fee, so all of them are joined in advance.
void joinRunningRounds(Player& player) {
    auto joined = Json::object();
    for (const auto category : CATEGORIES) joined[category] = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) joined[round.category].append(round.id);
    if (player.user["tournament"]["preAutoJoined"] != joined) player.user["tournament"]["preAutoJoined"] = joined;
}

// The commands.

std::optional<Round> requestedRound(const Call& call, std::string_view member) {
    return roundNamed(call.world, call.params[member].text());
}

Json getTournamentInfo(Call& call) {
    const auto round = requestedRound(call, "tournamentId");
    return {{"tournamentInfo", round ? infoOf(call.player, *round) : Json()}};
}

Json getTournamentRewards(Call& call) {
    const auto round = requestedRound(call, "tournamentId");
    require(round.has_value(), "There is no such tournament");
    return {{"tournamentConfig", configOf(call.player, *round)}};
}

Json getTournamentLeaderboard(Call& call) {
    // A settled round's board stands as it ended.
    const auto round = roundOfInstance(call.world, call.params["tournamentInstanceId"].text());
    require(round.has_value(), "There is no such tournament");
    auto result = Json::object();
    result["leaderboard"] = leaderboardOf(call.player, *round);
    return result;
}

Json getLatestTournamentEntries(Call& call) {
    auto entries = Json::object();
    for (const auto& instanceId : call.params["tournamentInstanceIds"].items()) {
        const auto round = roundOfInstance(call.world, instanceId.text());
        if (!round) continue;
        registerOwnScore(call.player, *round);
        if (const auto standing = standingOf(call.world, *round, call.player.now, call.player.id))
            entries[instanceId.text()] = entryRow(standing->first, standing->second, call.player.now >= round->end);
    }
    return {{"tournamentEntries", entries}};
}

/// All-time standings are not kept on this server.
Json getGlobalTournamentLeaderboard(Call&) {
    return {{"topPlayers", Json::array()}, {"userLocalPlayers", Json::array()}};
}

Json scheduleContent(const Player& player) {
    auto scheduled = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) scheduled.append(infoOf(player, round));
    return {{"scheduledTournaments", scheduled}};
}

const LoginTopic topic{"tournament", "TournamentScheduleUpdatedMessage", scheduleContent};

constexpr std::string_view ROUND_ENDS = "tournament.roundEnds";

/// Loading each local entrant ranks the round for them (their upkeep settles it); then they are told.
void endRound(TaskCall& task) {
    const auto round = roundNamed(task.world, task.subject);
    if (!round) return;
    if (task.world.now() < round->end) {
        task.world.scheduler.schedule(round->end, ROUND_ENDS, round->id);
        return;
    }
    auto& board = scoreBoard(task.world);
    for (const auto& entry : board.top(round->instanceId(), board.size(round->instanceId()))) {
        const auto& userId = entry.userId;
        auto* player = task.effects.findPlayer(userId);
        if (!player) continue;
        Json::Array pushes;
        tellTournamentScheduleChange(*player, pushes);
        for (auto& message : pushes) task.pushTo(userId, std::move(message));
    }
}
const Task roundEnds{ROUND_ENDS, endRound};

void settle(Player& player) {
    settleEndedTournaments(player);
}
const Upkeep upkeep{"tournaments", settle};

/// A bot in one of the places of a round that the schedule made: "bot:tournament:INSTANCE.SEAT" as botId writes it.
bool seatsBot(World& world, std::string_view id) {
    const auto seatAt = id.rfind('.');
    if (seatAt == id.npos) return false;
    const auto instanceId = id.substr(BOT_PREFIX.size(), seatAt - BOT_PREFIX.size());
    const auto round = roundOfInstance(world, instanceId);
    if (!round || round->instanceId() != instanceId) return false;
    // Any start may be named, but only those of the schedule, or of a round it ended early, held a board.
    const auto schedule = scheduleOf(world);
    const auto made = roundAt(world.tables, schedule, round->locationId, round->category, round->start);
    if ((!made || made->id != round->id) && !schedule["cuts"].has(round->id)) return false;
    int seat = -1;
    const auto digits = id.substr(seatAt + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seat);
    if (error != std::errc() || end != digits.data() + digits.size() || seat < 0) return false;
    const auto places = std::max(rulesOf(world.tables)["categories"][round->category]["maxParticipants"].integer(),
                                 leastEntrants(world.tables));
    return seat < places && id == botId(*round, seat);
}
const BotBoard board{BOT_PREFIX, seatsBot};

const Command commands[] = {
    {"GetTournamentInfoCommand", getTournamentInfo},
    {"GetTournamentRewardsCommand", getTournamentRewards},
    {"GetTournamentLeaderboardCommand", getTournamentLeaderboard},
    {"GetLatestTournamentEntriesCommand", getLatestTournamentEntries},
    {"GetGlobalTournamentLeaderboardCommand", getGlobalTournamentLeaderboard},
};

} // namespace

void enterCatchInTournaments(Player& player, const Json& fish, std::int64_t points, std::int64_t stars, double weight) {
    // A duel's bot fishes through the same commands, and the boards have bots of their own.
    if (!opensTournaments(player) || isBot(player.id)) return;
    const auto& fishId = fish["id"];
    for (const auto& round : runningRounds(player)) {
        if (round.locationId != fish["locationId"].text()) continue;
        if (!roundRules(player.tables, round.locationId, round.category)["fish"].contains(fishId)) continue;

        auto& data = player.user["tournament"];
        auto& entry = data["activeEntries"][round.id];
        if (entry.isNull()) {
            entry = {{"id", round.id},
                     {"category", round.category},
                     {"cohort", {{"id", "1"}, {"tier", 0}}},
                     {"tournamentInstanceId", round.instanceId()},
                     {"rewardDefnId", 0},
                     {"stages",
                      {{"0",
                        {{"roundsStarted", 1},
                         {"roundsCompleted", 0},
                         {"processed", false},
                         {"objectiveResults", {{"fishStats", Json::object()}}}}}}}};
            data["historyStats"]["tournamentsEntered"].add(1);
            player.notes["tournamentRounds"][round.id] = {{"instanceId", round.instanceId()}, {"score", 0}};
        }
        auto& best = entry["stages"]["0"]["objectiveResults"]["fishStats"][fishId.text()];
        if (points > best["points"].integerOr(-1)) best = {{"points", points}, {"stars", stars}, {"weight", weight}};
        player.notes["tournamentRounds"][round.id]["score"].add(points);
        registerOwnScore(player, round);
    }
}

bool settleEndedTournaments(Player& player) {
    std::vector<Round> ended;
    for (const auto& [id, kept] : player.notes["tournamentRounds"].members())
        if (const auto round = roundNamed(player.world, id); round && player.now >= round->end) ended.push_back(*round);
    for (const auto& round : ended) settle(player, round);
    joinRunningRounds(player);
    return !ended.empty();
}

Json tournamentScheduleMessage(const Player& player) {
    auto message = scheduleContent(player);
    message.merge({{"topic", "tournament"}, {"type", "TournamentScheduleUpdatedMessage"}});
    return message;
}

void tellTournamentScheduleChange(Player& player, Json::Array& pushes) {
    auto ids = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) ids.append(round.id);
    if (player.notes["tournamentsTold"] == ids || (ids.size() == 0 && player.notes["tournamentsTold"].isNull())) return;
    player.notes["tournamentsTold"] = ids;
    pushes.push_back(tournamentScheduleMessage(player));
}

Json tournamentStatsOf(const Json& player) {
    auto badges = Json::object();
    for (const auto& badge : player["notes"]["tournamentBadges"].items())
        badges[badge["category"].text()].append(badge);
    return {{"recentBadges", badges},
            {"tournamentsEntered", player["user"]["tournament"]["historyStats"]["tournamentsEntered"]}};
}

void holdTournaments(const Tables& tables, bool held) {
    runningOn(tables) = held;
}

void fillTournamentBoards(const Tables& tables, std::int64_t entrants) {
    leastEntrants(tables) = entrants;
}

void scheduleTournamentEnds(World& world, const Player& player) {
    for (const auto& [id, kept] : player.notes["tournamentRounds"].members()) {
        const auto round = roundNamed(world, id);
        if (!round) continue;
        const auto pending = world.scheduler.pending(round->id);
        if (std::ranges::none_of(pending, [](const ScheduledTask& task) { return task.kind == ROUND_ENDS; }))
            world.scheduler.schedule(round->end, ROUND_ENDS, round->id);
    }
}

void endTournamentRounds(World& world, std::string_view category) {
    const auto& tables = world.tables;
    const auto now = world.now();
    auto schedule = scheduleOf(world);
    for (const auto name : CATEGORIES) {
        if (!category.empty() && category != name) continue;
        for (const auto& [locationId, categories] : rulesOf(tables)["locations"].members()) {
            if (!categories.has(name)) continue;
            const auto round = roundAt(tables, schedule, locationId, name, now);
            if (!round) continue;
            schedule["cuts"][round->id] = formatTime(now);
            world.scheduler.cancel(ROUND_ENDS, round->id);
            world.scheduler.schedule(now, ROUND_ENDS, round->id);
        }
        // Right after, so that the next round is not the one that has just been ended.
        schedule["starts"][name] = formatTime(now + Ticks(1));
    }
    world.shared.save(SCHEDULE, SCHEDULE_ID, schedule, {});
}

} // namespace tidelark::server
