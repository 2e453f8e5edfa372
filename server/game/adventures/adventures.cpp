#include "server/game/adventures/adventures.h"

#include "server/commands/command.h"
#include "server/game/rewards/grants.h"
#include "server/game/rewards/rewards.h"
#include "server/game/upkeep.h"
#include "server/shared/leaderboards.h"
#include "server/world.h"

#include <atomic>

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
    return player.user["adventures"]["activeAdventures"];
}

Json goalReward(const Json& goal) {
    Json reward = Json::object();
    for (const auto* currency : {"virtual", "premium"})
        if (goal.has(currency)) reward[currency] = goal[currency];
    return reward;
}

Json configOf(const std::string& id, const Json& rules) {
    Json categories = Json::object();
    std::int64_t order = 0;
    for (const auto& category : rules["categories"].items())
        categories[category["category"].text()] = {{"category", category["category"]},
                                                   {"order", order++},
                                                   {"name", category["name"]},
                                                   {"unlockLevel", category["unlockLevel"].integerOr(0)}};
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
        tiers.append({{"reward", tier["reward"]}, {"points", tier["points"]}, {"boxType", "gold"}});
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
              {"AdventureHeaderImage", rules["header"]},
              {"AdventureButtonImage", rules["button"]},
              {"AdventureBackgroundImage", rules["background"]}}},
            {"items", items},
            {"hasLeaderboard", rules.has("group")},
            {"leaderboardRewardMetadata", places},
            {"isCollectionAdventure", false},
            {"adventureStoreItems", Json::object()},
            {"adventureGroupRewardsTemplateId", rules["group"].isNull() ? Json("") : rules["group"]}};
}

Json adventureTopic(const Player& player) {
    auto configs = Json::array();
    for (const auto& [id, rules] : definitions(player).members())
        if (player.user["adventures"]["activeAdventures"].has(id)) configs.append(configOf(id, rules));
    return {{"updatedAdventureData",
             {{"configs", configs},
              {"completedConfigs", Json::array()},
              {"adventureGroupRewardTemplates", Json::object()}}}};
}

Json newRecord(const Player& player, const std::string& id, const Json& rules) {
    auto items = Json::array();
    for (std::size_t n = 0; n < rules["goals"].items().size(); ++n)
        items.append({{"progressAmount", 0}, {"rewardClaimed", false}, {"activeState", "Active"}});
    const auto end = player.now + std::chrono::duration_cast<Ticks>(std::chrono::days(rules["days"].integer()));
    Json record{{"items", items},
                {"points", 0},
                {"startTime", formatTime(player.now)},
                {"expirationTime", formatTime(end)},
                {"claimedRewardIndexes", Json::array()},
                {"instanceId", id + "_" + std::to_string(player.now.time_since_epoch().count())}};
    if (rules.has("group"))
        record["adventureGroupEntry"] = {{"adventureGroupId", rules["group"]}, {"highestLeaderboardRankReached", 0}};
    return record;
}

/// Starts each adventure that the player has not had yet.
void startAdventures(Player& player) {
    auto& data = player.user["adventures"];
    if (data["completedAdventures"].isNull()) data["completedAdventures"] = Json::object();
    if (data["activeAdventures"].isNull()) data["activeAdventures"] = Json::object();
    for (const auto& [id, rules] : definitions(player).members())
        if (!data["activeAdventures"].has(id) && !data["completedAdventures"].has(id))
            data["activeAdventures"][id] = newRecord(player, id, rules);
}

bool counts(const Deed& deed, const Json& goal) {
    return goal["action"] == deed.action && deed.amount > 0 && deed.stars >= goal["stars"].integerOr(0) &&
           (!goal.has("rarity") || goal["rarity"] == deed.rarity);
}

bool hasEnded(const Player& player, const Json& record) {
    return player.hasPassed(record["expirationTime"]);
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
    return progress["state"] == "Achieved" && !progress["rewardClaimed"].flag();
}

bool tierOpen(const Json& record, const Json& tiers, std::size_t index) {
    return record["points"].integer() >= tiers.items()[index]["points"].integer() &&
           !record["claimedRewardIndexes"].contains(Json(std::int64_t(index)));
}

void pay(Player& player, const Json& reward, Json& given) {
    if (!reward.isNull() && reward.size() > 0) given.append(giveReward(player, reward));
}

Json claimReward(Call& call) {
    auto& player = call.player;
    const auto adventure = runningAdventure(call);
    const auto index = call.params["itemIndex"].integerOr(0);
    const bool tier = call.params["isTierReward"].flagOr(false);
    auto& goals = adventure.record["items"].items();
    const auto& tiers = adventure.rules["tiers"].items();
    Json given = Json::array();

    if (index == ALL_REWARDS) {
        for (std::size_t n = 0; n < goals.size(); ++n)
            if (goalOpen(goals[n])) {
                goals[n]["rewardClaimed"] = true;
                pay(player, goalReward(adventure.rules["goals"].items()[n]), given);
            }
        for (std::size_t n = 0; n < tiers.size(); ++n)
            if (tierOpen(adventure.record, adventure.rules["tiers"], n)) {
                adventure.record["claimedRewardIndexes"].append(std::int64_t(n));
                pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
            }
    } else if (tier) {
        require(index >= 0 && index < std::int64_t(tiers.size()), "The adventure has no such tier");
        const auto n = std::size_t(index);
        require(!adventure.record["claimedRewardIndexes"].contains(Json(index)), "The tier is already claimed");
        require(adventure.record["points"].integer() >= tiers[n]["points"].integer(), "The tier is not reached yet");
        adventure.record["claimedRewardIndexes"].append(index);
        pay(player, player.tables.reward(tiers[n]["reward"].text()), given);
    } else {
        require(index >= 0 && index < std::int64_t(goals.size()), "The adventure has no such goal");
        auto& progress = goals[std::size_t(index)];
        require(progress["state"] == "Achieved", "The goal is not reached yet");
        require(!progress["rewardClaimed"].flag(), "The reward is already claimed");
        progress["rewardClaimed"] = true;
        pay(player, goalReward(adventure.rules["goals"].items()[std::size_t(index)]), given);
    }
    return {{"adventureReward", {{"rewardedItems", given}}}};
}

Json leaderboard(Call& call) {
    const auto& groupId = call.params["adventureGroupId"].text();
    auto entries = Json::array();
    std::int64_t rankIndex = 0;
    for (const auto& entry : call.world.leaderboards.of(LeaderboardKind::AdventureGroup).top(groupId, 50))
        entries.append(
            {{"userId", entry.userId}, {"points", entry.score}, {"tiebreaker", 0}, {"rankIndex", rankIndex++}});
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
    const auto& groupId = record["adventureGroupEntry"]["adventureGroupId"].text();
    const auto entry = call.world.leaderboards.of(LeaderboardKind::AdventureGroup).entry(groupId, player.id);
    if (!entry) return;
    const auto* place = placeReward(rules["places"], entry->rank);
    if (!place) return;
    Json reward{{"virtualCoins", (*place)["coins"].integerOr(0)}, {"premiumCurrency", (*place)["cash"].integerOr(0)}};
    auto& grant = addGrant(player, "AdventureGroupRewardGrant", "adventureGroupComplete", reward);
    grant["adventureGroupRewardDefn"] = {{"id", grant["grantId"]},
                                         {"adventureId", id},
                                         {"adventureGroupId", groupId},
                                         {"place", entry->rank},
                                         {"coins", (*place)["coins"].integerOr(0)},
                                         {"cash", (*place)["cash"].integerOr(0)}};
}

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
    if (player.user["adventures"]["activeAdventures"].isNull()) return;
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id)) continue;
        auto& record = records(player)[id];
        if (hasEnded(player, record)) continue;
        auto& items = record["items"].items();
        const auto& goals = rules["goals"].items();
        for (std::size_t n = 0; n < goals.size() && n < items.size(); ++n) {
            auto& progress = items[n];
            if (!progress["state"].isNull()) continue;
            for (const auto& deed : deeds)
                if (counts(deed, goals[n])) progress["progressAmount"].add(deed.amount);
            const auto required = goals[n]["amount"].integer();
            if (required > 0 && progress["progressAmount"].integer() >= required) {
                progress.merge({{"state", "Achieved"}, {"progressAmount", required}});
                record["points"].add(goals[n]["points"].integer());
            }
        }
    }
}

void settleAdventures(Call& call) {
    auto& player = call.player;
    if (player.user["adventures"]["activeAdventures"].isNull()) return;
    auto& board = call.world.leaderboards.of(LeaderboardKind::AdventureGroup);
    for (const auto& [id, rules] : definitions(player).members()) {
        if (!records(player).has(id) || !rules.has("group")) continue;
        auto& record = records(player)[id];
        auto& notes = player.notes["adventures"][id];
        const auto& groupId = record["adventureGroupEntry"]["adventureGroupId"].text();
        const auto points = record["points"].integer();
        if (points > 0 && notes["points"].integerOr(0) != points && !hasEnded(player, record)) {
            board.set(groupId, player.id, points);
            notes["points"] = points;
            const auto rank = board.entry(groupId, player.id)->rank;
            auto& highest = record["adventureGroupEntry"]["highestLeaderboardRankReached"];
            if (highest.integer() == 0 || rank < highest.integer()) highest = rank;
        }
        if (hasEnded(player, record) && !notes["placed"].flagOr(false)) {
            notes["placed"] = true;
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
    records(player)[id]["expirationTime"] = formatTime(player.now);
}

void restartAdventure(Player& player, Leaderboard& board, std::string_view id) {
    require(definitions(player).has(id), "There is no such adventure");
    const auto& rules = definitions(player)[id];
    records(player).erase(id);
    player.user["adventures"]["completedAdventures"].erase(id);
    player.notes["adventures"].erase(id);
    if (rules.has("group")) board.remove(rules["group"].text(), player.id);
    startAdventures(player);
}

} // namespace tidelark::server
