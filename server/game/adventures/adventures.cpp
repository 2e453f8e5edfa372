#include "server/game/adventures/adventures.h"

#include "server/commands/command.h"
#include "server/game/records/adventures.h"
#include "server/game/records/grants.h"
#include "server/game/records/player_notes.h"
#include "server/game/rewards/grants.h"
#include "server/game/rewards/rewards.h"
#include "server/game/upkeep.h"
#include "server/shared/bots.h"
#include "server/shared/leaderboards.h"
#include "server/support/dice.h"
#include "server/support/time.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace tidelark::server {
namespace {

constexpr std::int64_t ALL_REWARDS = -1;

/// For the whole process, which the journey driver gives to one journey and its restarts.
std::atomic<bool> held = false;

/// None while adventures are held.
const Json& definitions(const Player& player) {
    static const Json none = Json::object();
    return held ? none : player.rules["adventures"];
}

Json& records(Player& player) {
    return adventureDataOf(player).activeAdventures();
}

Json goalReward(const Json& goal) {
    Json reward = Json::object();
    for (const auto* currency : {"virtual", "premium"})
        if (goal.has(currency)) reward[currency] = goal[currency];
    return reward;
}

/// A picture that the content serves, at the address the player's game reached the server by.
Json pictureUrl(const Player& player, const Json& name) {
    return fmt::format("{}/content/{}", originOf(player).textOr(), name.textOr());
}

Json configOf(const Player& player, const std::string& id, const Json& rules) {
    Json categories = Json::object();
    std::int64_t order = 0;
    const auto days = [](std::int64_t count) { return formatPeriod(std::chrono::days(count)); };
    for (const auto& category : rules["categories"].items()) {
        // A category lasts the whole adventure unless it opens later, after `unlockDays`, for `days`.
        auto& entry = categories[category["category"].text()] = {{"category", category["category"]},
                                                                 {"order", order++},
                                                                 {"name", category["name"]},
                                                                 {"unlockLevel", category["unlockLevel"].integerOr(0)}};
        if (category.has("unlockDays")) {
            entry["unlock"] = days(category["unlockDays"].integer());
            entry["duration"] = days(category["days"].integerOr(rules["days"].integer()));
        } else entry["duration"] = days(rules["days"].integer());
    }
    auto items = Json::array();
    for (const auto& goal : rules["goals"].items()) {
        Json params = Json::object();
        if (goal.has("rarity")) params["rarity"] = goal["rarity"];
        if (goal.has("stars")) params["stars"] = goal["stars"];
        items.append({{"adventureItemId", goal["id"]},
                      {"category", goal["category"]},
                      {"questType", "Cumulative"},
                      {"gameActionConfigItem",
                       {{"action", goal["action"]},
                        {"actionType", "Cumulative"},
                        {"amountRequired", goal["amount"]},
                        {"actionParams", params}}},
                      {"points", goal["points"]},
                      {"unlocksNext", false},
                      {"rewards", Json::array({goalReward(goal)})}});
    }
    auto tiers = Json::array();
    for (const auto& tier : rules["tiers"].items())
        tiers.append({{"reward", tier["reward"]},
                      {"points", tier["points"]},
                      {"boxType", tier["box"].isNull() ? Json("ui_tackleBox_lures_gold") : tier["box"]}});
    auto places = Json::array();
    for (const auto& place : rules["places"].items())
        places.append({{"first", place["place"]},
                       {"second", {{"itemType", "coins"}, {"quantity", place["coins"].integerOr(0)}}}});
    return {{"id", id},
            {"eventName", rules["eventName"]},
            {"eventDescription", rules["eventDescription"]},
            {"eventType", "adventure"},
            {"eventTypeMetadata", {{"locationId", 0}}},
            {"categories", categories},
            {"rewards", tiers},
            {"rewardMetadata", Json::array()},
            {"metadata",
             {{"name", rules["eventName"]},
              {"AdventureHeaderImage", pictureUrl(player, rules["header"])},
              {"AdventureButtonImage", pictureUrl(player, rules["button"])},
              {"AdventureBackgroundImage", pictureUrl(player, rules["background"])}}},
            {"items", items},
            {"hasLeaderboard", rules.has("group")},
            {"leaderboardRewardMetadata", places},
            {"isCollectionAdventure", false},
            {"adventureStoreItems", Json::object()},
            {"adventureGroupRewardsTemplateId", rules["group"].isNull() ? Json("") : rules["group"]},
            {"difficulty", rules["difficulty"].isNull() ? Json("") : rules["difficulty"]}};
}

/// The table of places of a group, as the client lists it.
Json placeTable(const std::string& id, const Json& rules) {
    auto table = Json::array();
    std::int64_t row = 0;
    for (const auto& place : rules["places"].items())
        table.append({{"id", ++row},
                      {"adventureId", id},
                      {"adventureGroupId", rules["group"]},
                      {"place", place["place"]},
                      {"coins", place["coins"].integerOr(0)},
                      {"cash", place["cash"].integerOr(0)}});
    return table;
}

Json adventureTopic(const Player& player) {
    auto configs = Json::array();
    auto tables = Json::object();
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!adventureDataOf(player).activeAdventures().has(id)) continue;
        configs.append(configOf(player, id, rules));
        if (rules.has("group")) tables[rules["group"].text()] = placeTable(id, rules);
    }
    return {{"updatedAdventureData",
             {{"configs", configs}, {"completedConfigs", Json::array()}, {"adventureGroupRewardTemplates", tables}}}};
}

Json newRecord(const Player& player, const std::string& id, const Json& rules) {
    auto items = Json::array();
    for (std::size_t n = 0; n < rules["goals"].items().size(); ++n) items.append(newAdventureGoal());
    const auto end = player.now + std::chrono::duration_cast<Ticks>(std::chrono::days(rules["days"].integer()));
    Json record = newAdventureEntry(std::move(items), formatTime(player.now), formatTime(end),
                                    id + "_" + std::to_string(player.now.time_since_epoch().count()));
    if (rules.has("group")) AdventureEntry(record).groupEntry().json() = newAdventureGroupEntry(rules["group"]);
    return record;
}

/// Starts each adventure that the player has not had yet.
void startAdventures(Player& player) {
    const auto data = adventureDataOf(player);
    if (data.completedAdventures().isNull()) data.completedAdventures() = Json::object();
    if (data.activeAdventures().isNull()) data.activeAdventures() = Json::object();
    for (const auto& [id, rules] : definitions(player).members())
        if (!data.activeAdventures().has(id) && !data.completedAdventures().has(id))
            data.activeAdventures()[id] = newRecord(player, id, rules);
}

bool counts(const Deed& deed, const Json& goal) {
    return goal["action"] == deed.action && deed.amount > 0 && deed.stars >= goal["stars"].integerOr(0) &&
           (!goal.has("rarity") || goal["rarity"] == deed.rarity);
}

bool hasEnded(const Player& player, const Json& record) {
    return player.hasPassed(AdventureEntry(record).expirationTime());
}

struct Adventure {
    const Json& rules;
    Json& record;
};

Adventure runningAdventure(Call& call) {
    auto& player = call.player;
    const auto& id = call.params["adventureId"].text();
    require(records(player).has(id) && definitions(player).has(id), "There is no such adventure");
    return {definitions(player)[id], records(player)[id]};
}

bool goalOpen(const Json& progress) {
    const GoalProgress goal(progress);
    return goal.isAchieved() && !goal.rewardClaimed().flag();
}

bool tierOpen(const Json& record, const Json& tiers, std::size_t index) {
    const AdventureEntry entry(record);
    return entry.points().integer() >= tiers.items()[index]["points"].integer() &&
           !entry.claimedRewardIndexes().contains(Json(std::int64_t(index)));
}

void pay(Player& player, const Json& reward, Json& given) {
    if (!reward.isNull() && reward.size() > 0) given.append(giveReward(player, reward));
}

Json claimReward(Call& call) {
    auto& player = call.player;
    const auto adventure = runningAdventure(call);
    const auto index = call.params["itemIndex"].integerOr(0);
    const bool tier = call.params["isTierReward"].flagOr(false);
    const AdventureEntry entry(adventure.record);
    auto& goals = entry.items().items();
    const auto& tiers = adventure.rules["tiers"].items();
    Json given = Json::array();
    // What an ended adventure still holds is handed over all at once, with its results.
    require(index == ALL_REWARDS || !hasEnded(player, adventure.record), "The adventure has ended");

    if (index == ALL_REWARDS) {
        for (std::size_t n = 0; n < goals.size(); ++n)
            if (goalOpen(goals[n])) {
                GoalProgress(goals[n]).rewardClaimed() = true;
                pay(player, goalReward(adventure.rules["goals"].items()[n]), given);
            }
        for (std::size_t n = 0; n < tiers.size(); ++n)
            if (tierOpen(adventure.record, adventure.rules["tiers"], n)) {
                entry.claimedRewardIndexes().append(std::int64_t(n));
                pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
            }
    } else if (tier) {
        require(index >= 0 && index < std::int64_t(tiers.size()), "The adventure has no such tier");
        const auto n = std::size_t(index);
        require(!entry.claimedRewardIndexes().contains(Json(index)), "The tier is already claimed");
        require(entry.points().integer() >= tiers[n]["points"].integer(), "The tier is not reached yet");
        entry.claimedRewardIndexes().append(index);
        pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
    } else {
        require(index >= 0 && index < std::int64_t(goals.size()), "The adventure has no such goal");
        const GoalProgress progress(goals[std::size_t(index)]);
        require(progress.isAchieved(), "The goal is not reached yet");
        require(!progress.rewardClaimed().flag(), "The reward is already claimed");
        progress.rewardClaimed() = true;
        pay(player, goalReward(adventure.rules["goals"].items()[std::size_t(index)]), given);
    }
    return {{"adventureReward", {{"rewardedItems", given}}}};
}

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

void grantPlace(Call& call, const std::string& id, const Json& rules, Json& record) {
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

/// A bot that its group has entered on the board.
bool seatsBot(World& world, std::string_view id) {
    const auto seatAt = id.rfind('.');
    if (seatAt == id.npos) return false;
    const auto group = world.shared.load(GROUP, id.substr(BOT_PREFIX.size(), seatAt - BOT_PREFIX.size()));
    return AdventureGroup(group).scores().has(id);
}
const BotBoard board{BOT_PREFIX, seatsBot};

const Upkeep upkeep{"adventures", startAdventures};

const LoginTopic topics[] = {
    {"adventure", "AdventureDataUpdatedMessage", adventureTopic},
};

const Command commands[] = {
    {"ClaimAdventureRewardCommand", claimReward},
    {"GetAdventureLeaderboardCommand", leaderboard},
};

} // namespace

void recordAdventureDeeds(Player& player, std::initializer_list<Deed> deeds) {
    if (adventureDataOf(player).activeAdventures().isNull()) return;
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id)) continue;
        auto& record = records(player)[id];
        if (hasEnded(player, record)) continue;
        const AdventureEntry entry(record);
        auto& items = entry.items().items();
        const auto& goals = rules["goals"].items();
        for (std::size_t n = 0; n < goals.size() && n < items.size(); ++n) {
            const GoalProgress progress(items[n]);
            if (!progress.state().isNull()) continue;
            for (const auto& deed : deeds)
                if (counts(deed, goals[n])) progress.progressAmount().add(deed.amount);
            const auto required = goals[n]["amount"].integer();
            if (required > 0 && progress.progressAmount().integer() >= required) {
                progress.achieve(required);
                entry.points().add(goals[n]["points"].integer());
            }
        }
    }
}

void settleAdventures(Call& call) {
    auto& player = call.player;
    if (adventureDataOf(player).activeAdventures().isNull()) return;
    auto& board = call.world.leaderboards.of(LeaderboardKind::AdventureGroup);
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id) || !rules.has("group")) continue;
        auto& record = records(player)[id];
        const AdventureEntry entry(record);
        const AdventureNotes notes(adventureNotesOf(player)[id]);
        const auto& groupId = entry.groupEntry().adventureGroupId().text();
        const auto points = entry.points().integer();
        if (points > 0 && notes.points().integerOr(0) != points && !hasEnded(player, record)) {
            moveBots(call.world, rules, groupId, player.now);
            board.set(groupId, player.id, points);
            notes.points() = points;
            const auto rank = board.entry(groupId, player.id)->rank;
            auto& highest = entry.groupEntry().highestLeaderboardRankReached();
            if (highest.integer() == 0 || rank < highest.integer()) highest = rank;
        }
        if (hasEnded(player, record) && !notes.placed().flagOr(false)) {
            notes.placed() = true;
            grantPlace(call, id, rules, record);
        }
    }
}

void holdAdventures(bool hold) {
    held = hold;
}

Json adventureMessage(const Player& player) {
    Json message{{"topic", "adventure"}, {"type", "AdventureDataUpdatedMessage"}};
    message.merge(adventureTopic(player));
    return message;
}

void endAdventure(Player& player, std::string_view id) {
    require(records(player).has(id), "The player has no such adventure");
    AdventureEntry(records(player)[id]).expirationTime() = formatTime(player.now);
}

void restartAdventure(Player& player, Leaderboard& board, std::string_view id) {
    require(definitions(player).has(id), "There is no such adventure");
    const auto& rules = definitions(player)[id];
    records(player).erase(id);
    adventureDataOf(player).completedAdventures().erase(id);
    adventureNotesOf(player).erase(id);
    if (rules.has("group")) board.remove(rules["group"].text(), player.id);
    startAdventures(player);
}

} // namespace tidelark::server
