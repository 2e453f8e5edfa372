#include "server/game/sideband.h"

namespace tidelark::server {
namespace {

/// Parts of the user record that travel whole.
struct Replaced {
    std::string_view member;
    std::string_view path;
};

constexpr Replaced REPLACED[] = {
    {"wallet", "wallet"},
    {"userLevel", "level"},
    {"store", "store"},
    {"inventoryBoosts", "Inventory.boosts"},
    {"instantCatch", "fish.instantCatch"},
    {"dailyCatchLimit", "fish.dailyCatchLimit"},
    {"lastCastBoosts", "fish.lastCastBoosts"},
    {"updatedLocationStarClaimedRewards", "fishCollection.locationStarRewardsClaimed"},
    {"mysteryBoxUserData", "mysteryBox"},
    {"prizeWheelUserData", "prizeWheel"},
    {"lureSchool", "lureSchool"},
    {"passiveBonuses", "rewards.passiveBonuses"},
    {"targetedAdsConsentState", "targetedAdsConsentState"},
    {"messagingUserState", "messagingUserStates"},
    {"messages", "messages"},
    {"referralUserData", "referrals"},
    {"giftUserData", "gift"},
    {"tournamentUserData", "tournament"},
    {"achievements", "achievements"},
    {"adventures", "adventures"},
    {"rewardSeason", "rewardSeason"},
    {"watchAndEarnUserData", "watchAndEarn"},
    {"matchUserData", "match"},
    {"h2HUserData", "h2h"},
};

Json::Array missingFrom(const Json& list, const Json& candidates) {
    Json::Array missing;
    for (const auto& item : candidates.items())
        if (!list.contains(item)) missing.push_back(item);
    return missing;
}

Json idsOf(const Json& records, std::string_view key) {
    auto ids = Json::array();
    for (const auto& record : records.items()) ids.append(record[key]);
    return ids;
}

void appendAll(Json& sideband, std::string_view member, const Json::Array& items) {
    for (const auto& item : items) sideband[member].append(item);
}

void describeLocation(Json& sideband, const Json& before, const Json& after) {
    if (before.isNull()) {
        sideband["updatedUserLocations"].append(after);
        return;
    }
    // Only a whole location can add or remove a rod. New lures stay out of it, so that they are noticed as new.
    if (idsOf(before["rods"], "id") != idsOf(after["rods"], "id")) {
        auto& lures = sideband["updatedUserLocations"].append(after)["lures"].members();
        lures.remove_if([&](const Json::Member& lure) { return !before["lures"].has(lure.key); });
    }
    for (const auto& [fishId, lure] : after["lures"].members())
        if (lure != before["lures"][fishId]) sideband["updatedUserLures"].append(lure);
    appendAll(sideband, "updatedUserRods", missingFrom(before["rods"], after["rods"]));
}

void describeCatchBook(Json& sideband, const Json& before, const Json& after) {
    for (const auto& [level, page] : after.members())
        for (const auto& [fishId, stats] : page.members())
            if (stats != before[level][fishId]) sideband["updatedFishCollectionStats"][level][fishId] = stats;
}

void describeGrants(Json& sideband, const Json& before, const Json& after) {
    appendAll(sideband, "rewardsAdded", missingFrom(before, after));
    appendAll(sideband, "rewardGrantIdsRemoved", missingFrom(idsOf(after, "grantId"), idsOf(before, "grantId")));
}

} // namespace

Json describeChanges(const Json& before, const Json& after) {
    auto sideband = Json::object();
    if (before == after) return sideband;

    for (const auto& [member, path] : REPLACED)
        if (before.atPath(path) != after.atPath(path)) sideband[member] = after.atPath(path);
    if (const auto& results = after["fish"]["castResults"]; results != before["fish"]["castResults"])
        sideband["castResults"] = Json{{"value", results}};
    // A stage that arrives again would set the client's tutorial back to it.
    appendAll(sideband, "updatedFtueStages", missingFrom(before["ftueStages"], after["ftueStages"]));

    for (const auto& [id, location] : after["Inventory"]["locations"].members())
        describeLocation(sideband, before["Inventory"]["locations"][id], location);
    describeCatchBook(sideband, before["fishCollection"]["fishStats"], after["fishCollection"]["fishStats"]);
    describeGrants(sideband, before["rewards"]["rewardsToClaim"], after["rewards"]["rewardsToClaim"]);
    return sideband;
}

} // namespace tidelark::server
