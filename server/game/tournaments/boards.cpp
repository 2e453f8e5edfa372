#include "server/game/tournaments/boards.h"

#include "server/game/records/tournaments.h"
#include "server/shared/bots.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tidelark::server::tournaments {
namespace {

using std::chrono::minutes;

/// Bots of this name are described as the client expects a tournament's bots to be.
constexpr std::string_view BOT_PREFIX = "bot:tournament:";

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
        : catches(categoryRules(tables, round.category)["botCatches"]),
          points(tables.rules()["tournaments"]["bots"]["points"]),
          level(tables.location(round.locationId)["locationLevel"].integerOr(1)),
          length(minutes(categoryRules(tables, round.category)["durationMinutes"].integer())),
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
    const auto places = placesOnBoard(world.tables, round.category);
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
std::vector<Place> rankedPlaces(World& world, const Round& round, const Entrants& entrants, TimePoint now) {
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

/// A local player's standing and index among rankedPlaces's, found without ranking the whole board: before the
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

/// A bot in one of the places of a round that the schedule made: "bot:tournament:INSTANCE.SEAT" as botId writes it.
bool seatsBot(World& world, std::string_view id) {
    const auto seatAt = id.rfind('.');
    if (seatAt == id.npos) return false;
    const auto instanceId = id.substr(BOT_PREFIX.size(), seatAt - BOT_PREFIX.size());
    const auto round = roundOfInstance(world, instanceId);
    if (!round || round->instanceId() != instanceId) return false;
    if (!wasScheduled(world, *round)) return false;
    int seat = -1;
    const auto digits = id.substr(seatAt + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seat);
    if (error != std::errc() || end != digits.data() + digits.size() || seat < 0) return false;
    return seat < placesOnBoard(world.tables, round->category) && id == botId(*round, seat);
}
const BotBoard board{BOT_PREFIX, seatsBot};

} // namespace

void registerOwnScore(const Player& player, const Round& round) {
    const auto notes = tournamentNotesOf(player);
    std::optional<std::int64_t> score;
    if (const auto kept = notes.round(round.id); !kept.json().isNull()) score = kept.score().integerOr(0);
    for (const auto& item : notes.badges().items())
        if (const TournamentBadge badge(item); badge.tournamentInstanceId() == Json(round.instanceId()))
            score = badge.score().integerOr(0);
    if (!score) return;
    auto& board = scoreBoard(player.world);
    if (const auto entry = board.entry(round.instanceId(), player.id); !entry || entry->score != *score)
        board.set(round.instanceId(), player.id, *score);
}

Json leaderboardOf(const Player& player, const Round& round) {
    registerOwnScore(player, round);
    const bool final = player.now >= round.end;
    const auto entrants = entrantsOf(player.world, round);
    const auto& players = entrants.players;
    const auto places = rankedPlaces(player.world, round, entrants, player.now);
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

Json entryRowOf(const Player& player, const Round& round) {
    registerOwnScore(player, round);
    const auto standing = standingOf(player.world, round, player.now, player.id);
    if (!standing) return Json();
    std::string row;
    writeEntryRow(row, asJsonText(standing->first.userId), standing->second, standing->first.score,
                  player.now >= round.end);
    return Json::written(std::move(row));
}

std::size_t placeOf(const Player& player, const Round& round) {
    registerOwnScore(player, round);
    if (const auto standing = standingOf(player.world, round, player.now, player.id)) return standing->second + 1;
    const auto entrants = entrantsOf(player.world, round);
    return entrants.players.size() + std::size_t(entrants.bots) + 1;
}

} // namespace tidelark::server::tournaments
