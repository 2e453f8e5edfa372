// The adventures as the client is told of them at login: each running adventure's goals, tiers and places.
#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/adventures/running.h"
#include "server/game/records/adventures.h"
#include "server/game/records/player_notes.h"
#include "server/support/time.h"

#include <fmt/format.h>

namespace tidelark::server {

using namespace adventures;

namespace {

/// A picture that the content serves, at the address the player's game reached the server by.
Json pictureUrl(const Player& player, const Json& name) {
    // Only the part before `/content/` depends on the player, so two players who reached the
    // server by different addresses get different links to the same picture.
    return fmt::format("{}/content/{}", originOf(player).textOr(), name.textOr());
}

// Builds one adventure's entry from its rules: the categories, goals, tiers and places are
// reshaped first, then put together in the return. The player matters only for the picture
// addresses; no points or progress go in here.
Json configOf(const Player& player, std::string_view id, const Json& rules) {
    Json categories = Json::object();
    // The categories become members of an object keyed by name, so this number carries their
    // position in the rules: 0 for the first, 1 for the second.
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
            // With an adventure of 7 days, a category with `unlockDays` 2 and `days` 3 unlocks
            // after 2 days and lasts 3. Without its own `days` it takes the adventure's 7.
            entry["duration"] = days(category["days"].integerOr(rules["days"].integer()));
        } else entry["duration"] = days(rules["days"].integer());
    }
    auto items = Json::array();
    for (const auto& goal : rules["goals"].items()) {
        // Stays an empty object for a goal that sets neither rarity nor stars, so the client gets
        // no null conditions.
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
    // A tier that names no box is shown with the gold lure box.
    for (const auto& tier : rules["tiers"].items())
        tiers.append({{"reward", tier["reward"]},
                      {"points", tier["points"]},
                      {"boxType", tier["box"].isNull() ? Json("ui_tackleBox_lures_gold") : tier["box"]}});
    auto places = Json::array();
    // Each row also covers the ranks above it down from the previous row: with places 1, 3 and 10,
    // rank 2 is paid by row 3. `placeReward` takes the first row that fits, so the rules must list
    // places in ascending order. Cash is left out here and is sent by `placeTable`.
    for (const auto& place : rules["places"].items())
        places.append({{"first", place["place"]},
                       {"second", {{"itemType", "coins"}, {"quantity", place["coins"].integerOr(0)}}}});
    // An adventure has a leaderboard exactly when its rules have a group, the same test that adds
    // its place table below and that `settleAdventures` uses. A null group or difficulty goes out
    // as empty text.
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
Json placeTable(std::string_view id, const Json& rules) {
    auto table = Json::array();
    // Raised before use, so rows count from 1. The count restarts for each table, so an id is
    // unique only within its group.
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
        // The content may define adventures that are not active for this player; those are left
        // out, with their tables.
        if (!adventureDataOf(player).activeAdventures().has(id)) continue;
        configs.append(configOf(player, id, rules));
        // The key is the same group id that `configOf` sends as `adventureGroupRewardsTemplateId`,
        // which ties a config to its table.
        if (rules.has("group")) tables[rules["group"].text()] = placeTable(id, rules);
    }
    return {{"updatedAdventureData",
             {{"configs", configs}, {"completedConfigs", Json::array()}, {"adventureGroupRewardTemplates", tables}}}};
}

const LoginTopic topics[] = {
    {"adventure", "AdventureDataUpdatedMessage", adventureTopic},
};

} // namespace

// Sends the same content as the login topic, for use at other moments. Topic and type are written
// out again here, so they must change together with the entry in `topics`.
Json adventureMessage(const Player& player) {
    Json message{{"topic", "adventure"}, {"type", "AdventureDataUpdatedMessage"}};
    message.merge(adventureTopic(player));
    return message;
}

} // namespace tidelark::server
