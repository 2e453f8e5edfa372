// The store's catalogue and purchases. A refused purchase is an ordinary result that carries an error code, and
// charges nothing. The catalogue is pushed again whenever a purchase changes a limit.
#include "server/game/rewards/store.h"

#include "server/commands/command.h"
#include "server/game/equipment/inventory.h"
#include "server/game/offers/messages_of_the_day.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/store.h"
#include "server/game/records/wallet.h"
#include "server/game/rewards/rewards.h"
#include "server/game/season/season.h"
#include "server/game/upkeep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace tidelark::server {
namespace {

constexpr std::chrono::hours DAY{24};

std::int64_t dayNumber(TimePoint time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

std::string dailyItemId(std::string_view rarity, TimePoint now) {
    return fmt::format("store.daily.{}.{}", rarity, dayNumber(now));
}

/// The species of a rarity that the player could fish, in a fixed order.
std::vector<const Json*> dailyCandidates(const Player& player, std::string_view rarity) {
    std::vector<const Json*> candidates;
    for (const auto& [locationId, location] : inventoryOf(player).locations().members())
        for (const auto* fish : player.tables.speciesAt(locationId))
            if ((*fish)["rarity"] == rarity) candidates.push_back(fish);
    return candidates;
}

/// Each day brings each player other lures, and the same ones all day long.
const Json* dailyFish(const Player& player, std::string_view rarity) {
    const auto candidates = dailyCandidates(player, rarity);
    if (candidates.empty()) return nullptr;
    const auto seed = std::hash<std::string>{}(fmt::format("{}/{}/{}", player.id, rarity, dayNumber(player.now)));
    return candidates[seed % candidates.size()];
}

Json dailyItems(const Player& player) {
    auto items = Json::array();
    for (const auto& [rarity, daily] : player.rules["storeDailyLures"].members()) {
        const auto* fish = dailyFish(player, rarity);
        if (!fish) continue;
        items.append({{"type", "DailyLureStoreItemDefn"},
                      {"id", dailyItemId(rarity, player.now)},
                      {"storeItemId", "store.daily." + rarity},
                      {"storeItemType", "dailyLure"},
                      {"fishId", (*fish)["id"]},
                      {"rarity", rarity},
                      {"costs", Json::array({daily["cost"]})},
                      {"rewardIds", Json::array()},
                      {"purchaseLimit", daily["limit"]},
                      {"expirationDT", formatTime(nextMidnight(player.now))},
                      {"metadata", {{"priority", 0}}}});
    }
    return items;
}

std::int64_t countOf(const Json& counts, std::string_view key) {
    return counts[key].integerOr(0);
}

bool reachedLimit(const Player& player, const Json& item) {
    const auto store = storeCountsOf(player);
    const auto limit = item["purchaseLimit"].integerOr(0);
    if (item["storeItemType"] == "dailyLure")
        return countOf(store.dailyLuresPurchased(), item["rarity"].text()) >= limit;
    if (limit >= 1 && countOf(store.itemsPurchased(), item["storeItemId"].text()) >= limit) return true;
    const auto tagLimit = item["tagPurchaseLimit"].integerOr(0);
    return item.has("tag") && tagLimit >= 1 && countOf(store.tagItemsPurchased(), item["tag"].text()) >= tagLimit;
}

Json offerEnd(const Player& player, std::string_view id) {
    return storeNotesOf(player).offerEnds()[id];
}

/// An offer for a location runs only once the player has it, and is not for sale before.
bool waitsForItsLocation(const Player& player, std::string_view id, const Json& rules) {
    return rules.has("waitsForLocation") && offerEnd(player, id).isNull();
}

bool hasItsLocation(const Player& player, const Json& rules) {
    return !rules.has("waitsForLocation") || inventoryOf(player).hasLocation(rules["waitsForLocation"].text());
}

Json catalogueItems(const Player& player) {
    auto items = Json::array();
    for (const auto& [id, rules] : player.rules["store"].members()) {
        auto item = rules;
        item.erase("durationHours");
        item.erase("waitsForLocation");
        item.merge({{"id", id}, {"storeItemId", id}, {"multipliers", Json::array()}});
        item["metadata"].merge({{"priority", items.size()}});
        item["type"] = rules.has("tag") ? "ResettableLimitStoreItemDefn" : "StoreItemDefn";
        // Known to the client before its time runs, so that its message finds it once the location opens.
        if (waitsForItsLocation(player, id, rules)) {
            item["metadata"]["hidden"] = true;
        } else if (rules.has("durationHours")) {
            if (player.hasPassed(offerEnd(player, id))) continue;
            item["expirationDT"] = offerEnd(player, id);
        }
        // An offer bought up leaves the store, which has no sold-out look for it.
        if (item["storeItemType"] == "specialOffer" && reachedLimit(player, item)) continue;
        items.append(std::move(item));
    }
    auto daily = dailyItems(player);
    for (auto& item : daily.items()) items.append(std::move(item));
    return items;
}

Json catalogue(const Player& player) {
    return {{"storeItems", catalogueItems(player)}};
}

/// The item's price in the currency that the client names in lower case, provided it is the one the client showed.
Json agreedPrice(const Json& item, const Json& params) {
    auto currency = std::string(params["currency"].text());
    if (!currency.empty()) currency.front() = char(std::toupper(static_cast<unsigned char>(currency.front())));
    const auto price = newPrice(params["price"], currency);
    const auto found = std::ranges::find(item["costs"].items(), price);
    return found == item["costs"].items().end() ? Json() : *found;
}

const Json& findItem(const Json& items, std::string_view itemId) {
    static const Json none;
    const auto found = std::ranges::find_if(items.items(), [&](const Json& item) { return item["id"] == itemId; });
    return found == items.items().end() ? none : *found;
}

/// The location that the player chose for the item before buying it, if it is one of theirs.
std::string chosenLocation(const Player& player, const Json& item) {
    if (item["contextBasedItems"].size() == 0) return {};
    const auto& chosen = storeNotesOf(player).selectedLocations()[item["storeItemId"].text()];
    const auto location = chosen.isNull() ? player.selectedLocationId() : chosen.text();
    return inventoryOf(player).hasLocation(location) ? std::string(location) : std::string();
}

/// The rewards of a location-bound item are those of its location, one for each of its context items.
std::vector<std::string> rewardIdsOf(const Player& player, const Json& item, const std::string& location) {
    std::vector<std::string> ids;
    for (const auto& id : item["rewardIds"].items()) ids.emplace_back(id.text());
    for (const auto& context : item["contextBasedItems"].items()) {
        const auto* prefix = context["type"] == "locationLurePack"  ? "locationLurePackRewardIdPrefix"
                             : context["type"] == "locationRodPack" ? "locationRodPackRewardIdPrefix"
                                                                    : nullptr;
        if (prefix)
            ids.push_back(fmt::format("{}.{}.{}", player.gameData[prefix].text(), location, context["bagType"].text()));
    }
    return ids;
}

void count(Player& player, const Json& item) {
    const auto store = storeCountsOf(player);
    if (item["storeItemType"] == "dailyLure") store.dailyLuresPurchased()[item["rarity"].text()].add(1);
    store.itemsPurchased()[item["storeItemId"].text()].add(1);
    if (item.has("tag")) store.tagItemsPurchased()[item["tag"].text()].add(1);
}

/// With the catalogue as it stands, which explains the refusal to a client that showed an older one.
Json refused(const Player& player, std::string_view errorCode) {
    return {{"errorCode", errorCode}, {"storeItems", catalogueItems(player)}};
}

Json purchase(Call& call) {
    auto& player = call.player;
    const auto items = catalogueItems(player);
    const auto& item = findItem(items, call.params["itemId"].text());
    const auto price = agreedPrice(item, call.params);
    // Also an offer that has run out, or yesterday's daily lure.
    if (item.isNull() || price.isNull()) return refused(player, "INVALID_ITEM");
    if (waitsForItsLocation(player, item["id"].text(), player.rules["store"][item["id"].text()]))
        return refused(player, "INVALID_ITEM");
    if (reachedLimit(player, item)) return refused(player, "PURCHASE_LIMIT_REACHED");
    const auto location = chosenLocation(player, item);
    if (item["contextBasedItems"].size() > 0 && location.empty()) return refused(player, "INVALID_ITEM");
    if (!player.canPay(price)) return refused(player, "UNABLE_TO_FULFILL");
    const bool seasonPass = item["storeItemType"] == "rewardSeason";
    if (const auto refusal = seasonPass ? seasonPassRefusal(player, item["id"].text()) : ""; !refusal.empty())
        return refused(player, refusal);

    player.pay(price);
    if (seasonPass) grantSeasonPass(player);
    count(player, item);
    settleContextualOffers(player);
    auto rewarded = Json::array();
    if (item["storeItemType"] == "dailyLure") {
        const auto& daily = player.rules["storeDailyLures"][item["rarity"].text()];
        addLureCopies(player, item["fishId"].text(), daily["lures"].integer());
        auto& lures = rewarded.append(newRewardedItem(item["storeItemId"]));
        RewardedItem(lures).fishPacks().append(newLureStack(item["fishId"], daily["lures"].integer()));
    }
    for (const auto& rewardId : rewardIdsOf(player, item, location))
        rewarded.append(giveReward(player, player.tables.reward(rewardId), location));
    call.pushes.push_back(storeMessage(player));
    return {{"rewardedItems", rewarded}};
}

Json prePurchase(Call& call) {
    auto& player = call.player;
    const auto& itemId = call.params["storeItemId"].text();
    const auto& location = call.params["purchaseContext"]["context"]["selectedLocation"];
    if (location.isText()) {
        require(player.rules["store"].has(itemId), "The store has no such item");
        ownedLocation(player, location.text());
        storeNotesOf(player).selectedLocations()[itemId] = location;
    }
    return Json::object();
}

const LoginTopic store{"store", "StoreItemsUpdatedMessage", catalogue};
const Upkeep storeUpkeep{"store", runStoreUpkeep};
// A store left open over midnight shows the new day's lures without waiting for a purchase.
const MidnightMessage newDailyLures{storeMessage};

const Command commands[] = {
    {"PrePurchaseItemCommand", prePurchase},
    {"PurchaseItemCommand", purchase},
};

} // namespace

Json storeMessage(const Player& player) {
    auto message = catalogue(player);
    message.merge({{"topic", "store"}, {"type", "StoreItemsUpdatedMessage"}});
    return message;
}

void runStoreUpkeep(Player& player) {
    const auto notes = storeNotesOf(player);
    const auto store = storeCountsOf(player);
    if (notes.day().integerOr(0) != dayNumber(player.now)) {
        notes.day() = dayNumber(player.now);
        store.dailyLuresPurchased() = Json::object();
    }
    for (const auto& [tag, rules] : player.rules["storeTags"].members()) {
        auto& reset = store.tagItemLimitResetTimes()[tag];
        if (!player.hasPassed(reset)) continue;
        if (!reset.isNull()) store.tagItemsPurchased()[tag] = 0;
        reset = formatTime(nextMidnight(player.now) + DAY * (rules["days"].integer() - 1));
    }
    // An offer's time runs from the day the player first saw the store, or first had its location.
    for (const auto& [id, rules] : player.rules["store"].members())
        if (rules.has("durationHours") && notes.offerEnds()[id].isNull() && hasItsLocation(player, rules))
            notes.offerEnds()[id] = formatTime(player.now + std::chrono::hours(rules["durationHours"].integer()));
}

} // namespace tidelark::server
