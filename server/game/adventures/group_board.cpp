// The board of an adventure's group, its seeded bots, and the places that it pays once the adventure has ended.
#include "server/commands/command.h"
#include "server/game/adventures/running.h"
#include "server/game/records/adventures.h"
#include "server/game/records/grants.h"
#include "server/game/rewards/grants.h"
#include "server/shared/bots.h"
#include "server/shared/leaderboards.h"
#include "server/support/dice.h"
#include "server/support/time.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace tidelark::server::adventures {
namespace {

// The bots of a group. Each is a seeded angler who reaches some of the goals, one by one, over the adventure's days
// from a while before the group's first player came: its score at any moment follows from the group and its place.

constexpr std::string_view GROUP = "adventureGroup";
/// The leaders a group's board lists.
constexpr std::int64_t SHOWN_PLACES = 50;

std::uint64_t seedOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::int64_t botScore(const Json& rules, std::string_view groupId, TimePoint start, std::int64_t bot, TimePoint now) {
    const auto& goals = rules["goals"].items();
    const auto& range = rules["bots"]["goals"];
    Dice dice(seedOf(fmt::format("{}.{}.{}", groupId, start.time_since_epoch().count(), bot)));
    const auto low = range["min"].integerOr(0), high = std::min<std::int64_t>(range["max"].integerOr(0), goals.size());
    const auto reached = low >= high ? low : low + std::int64_t(dice.index(std::size_t(high - low + 1)));
    std::vector<std::size_t> order(goals.size());
    std::iota(order.begin(), order.end(), 0);
    const auto length = std::chrono::duration_cast<Ticks>(std::chrono::days(rules["days"].integerOr(1)));
    std::int64_t score = 0;
    for (std::int64_t n = 0; n < reached && n < std::ssize(order); ++n) {
        std::swap(order[std::size_t(n)], order[std::size_t(n) + dice.index(order.size() - std::size_t(n))]);
        const auto at = start + std::chrono::duration_cast<Ticks>(length * dice.fraction());
        if (at <= now) score += goals[order[std::size_t(n)]]["points"].integer();
    }
    return score;
}

constexpr std::string_view BOT_PREFIX = "bot:adventure:";

std::string botId(std::string_view groupId, std::int64_t bot) {
    return fmt::format("{}{}.{}", BOT_PREFIX, groupId, bot);
}

} // namespace

/// Brings the group's bots up to the moment; the first time, it starts the group's clock and enters them all. A score
/// never goes down, as players of the group may have been told it; only raised ones are written.
void moveBots(World& world, const Json& rules, std::string_view groupId, TimePoint now) {
    const auto count = rules["bots"]["count"].integerOr(0);
    if (count <= 0) return;
    auto group = world.shared.load(GROUP, groupId);
    if (group.isNull()) {
        const auto headStart = std::chrono::hours(rules["bots"]["headStartHours"].integerOr(0));
        group = newAdventureGroup(formatTime(now - std::chrono::duration_cast<Ticks>(headStart)));
    }
    const AdventureGroup kept(group);
    const auto start = parseTime(kept.start().text());
    auto& board = world.leaderboards.of(LeaderboardKind::AdventureGroup);
    bool changed = !world.shared.has(GROUP, groupId);
    for (std::int64_t bot = 0; bot < count; ++bot) {
        const auto id = botId(groupId, bot);
        const auto score = botScore(rules, groupId, start, bot, now);
        auto& written = kept.scores()[id];
        if (!written.isNull() && score <= written.integer()) continue;
        board.set(groupId, id, score);
        written = score;
        changed = true;
    }
    if (changed) world.shared.save(GROUP, groupId, group, {});
}

namespace {

/// The rules of the adventure whose group this is.
const Json* groupRules(const Player& player, std::string_view groupId) {
    for (const auto& [id, rules] : definitions(player).members())
        if (rules["group"] == Json(std::string(groupId))) return &rules;
    return nullptr;
}

Json leaderboard(Call& call) {
    const auto& groupId = call.params["adventureGroupId"].text();
    if (const auto* rules = groupRules(call.player, groupId)) moveBots(call.world, *rules, groupId, call.player.now);
    auto& board = call.world.leaderboards.of(LeaderboardKind::AdventureGroup);
    auto entries = Json::array();
    const auto row = [&](const LeaderboardEntry& entry) {
        entries.append(
            {{"userId", entry.userId}, {"points", entry.score}, {"tiebreaker", 0}, {"rankIndex", entry.rank - 1}});
    };
    bool ownShown = false;
    for (const auto& entry : board.top(groupId, SHOWN_PLACES)) {
        row(entry);
        ownShown |= entry.userId == call.player.id;
    }
    // A player below the top still finds their own place, after it.
    if (const auto own = board.entry(groupId, call.player.id); own && !ownShown) row(*own);
    return {{"leaderboard", {{"adventureGroupId", groupId}, {"entries", entries}}}};
}

/// The row of the place table that covers `rank`: the first whose place is at or below it.
const Json* placeReward(const Json& places, std::int64_t rank) {
    for (const auto& place : places.items())
        if (rank <= place["place"].integer()) return &place;
    return nullptr;
}

} // namespace

void grantPlace(Call& call, std::string_view id, const Json& rules, Json& record) {
    auto& player = call.player;
    const AdventureEntry entered(record);
    const auto& groupId = entered.groupEntry().adventureGroupId().text();
    // The bots stand as they were when the adventure ended for the player.
    moveBots(call.world, rules, groupId, parseTime(entered.expirationTime().text()));
    const auto entry = call.world.leaderboards.of(LeaderboardKind::AdventureGroup).entry(groupId, player.id);
    if (!entry) return;
    const auto* place = placeReward(rules["places"], entry->rank);
    if (!place) return;
    const auto reward = newCurrencyReward((*place)["coins"].integerOr(0), (*place)["cash"].integerOr(0));
    const Grant grant(addGrant(player, "AdventureGroupRewardGrant", "adventureGroupComplete", reward));
    grant.adventureGroupRewardDefn() = newAdventureGroupRewardDefn(
        grant.grantId(), id, groupId, entry->rank, (*place)["coins"].integerOr(0), (*place)["cash"].integerOr(0));
}

namespace {

/// A bot that its group has entered on the board.
bool seatsBot(World& world, std::string_view id) {
    const auto seatAt = id.rfind('.');
    if (seatAt == id.npos) return false;
    const auto group = world.shared.load(GROUP, id.substr(BOT_PREFIX.size(), seatAt - BOT_PREFIX.size()));
    return AdventureGroup(group).scores().has(id);
}
const BotBoard board{BOT_PREFIX, seatsBot};

const Command commands[] = {
    {"GetAdventureLeaderboardCommand", leaderboard},
};

} // namespace
} // namespace tidelark::server::adventures
