#include "server/game/sideband.h"

#include "server/game/records/fishing.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/progress.h"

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
    // Mostly the list is as it was, which a walk side by side tells without looking each item up in the other.
    if (list == candidates) return {};
    Json::Array missing;
    for (const auto& item : candidates.items())
        if (!list.contains(item)) missing.push_back(item);
    return missing;
}

Json idsOf(const Json& records, const auto& idOf) {
    auto ids = Json::array();
    for (const auto& record : records.items()) ids.append(idOf(record));
    return ids;
}

Json rodIdsOf(const Json& rods) {
    return idsOf(rods, [](const Json& rod) { return RodRecord(rod).id(); });
}

Json grantIdsOf(const Json& grants) {
    return idsOf(grants, [](const Json& grant) { return Grant(grant).grantId(); });
}

void appendAll(Json& sideband, std::string_view member, const Json::Array& items) {
    for (const auto& item : items) sideband[member].append(item);
}

void describeLocation(Json& sideband, const Json& beforeJson, const Json& afterJson) {
    // A null member is no member, as records compare: a location looked up that the player has not is none.
    if (afterJson.isNull()) return;
    if (beforeJson.isNull()) {
        sideband["updatedUserLocations"].append(afterJson);
        return;
    }
    const LocationRecord before(beforeJson), after(afterJson);
    // Only a whole location can add or remove a rod. New lures stay out of it, so that they are noticed as new.
    if (rodIdsOf(before.rods()) != rodIdsOf(after.rods())) {
        auto& shown = sideband["updatedUserLocations"].append(afterJson);
        auto& lures = LocationRecord(shown).lures().members();
        lures.remove_if([&](const Json::Member& lure) { return !before.lures().has(lure.key); });
    }
    for (const auto& [fishId, lure] : after.lures().members())
        if (lure != before.lures()[fishId]) sideband["updatedUserLures"].append(lure);
    appendAll(sideband, "updatedUserRods", missingFrom(before.rods(), after.rods()));
}

void describeCatchBook(Json& sideband, const Json& before, const Json& after) {
    for (const auto& [level, page] : after.members())
        for (const auto& [fishId, stats] : page.members())
            if (stats != before[level][fishId]) sideband["updatedFishCollectionStats"][level][fishId] = stats;
}

void describeGrants(Json& sideband, const Json& before, const Json& after) {
    if (before == after) return;
    appendAll(sideband, "rewardsAdded", missingFrom(before, after));
    appendAll(sideband, "rewardGrantIdsRemoved", missingFrom(grantIdsOf(after), grantIdsOf(before)));
}

} // namespace

Json describeChanges(const Json& before, const Json& after) {
    // Records that compare alike, null members and all, yield nothing below, and a command almost always changes
    // something: comparing them whole first walked them twice.
    auto sideband = Json::object();
    for (const auto& [member, path] : REPLACED)
        if (before.atPath(path) != after.atPath(path)) sideband[member] = after.atPath(path);
    if (const auto& results = fishingIn(after).castResults(); results != fishingIn(before).castResults())
        sideband["castResults"]["value"] = results;
    // A stage that arrives again would set the client's tutorial back to it.
    appendAll(sideband, "updatedFtueStages", missingFrom(ftueStagesIn(before), ftueStagesIn(after)));

    for (const auto& [id, location] : inventoryIn(after).locations().members())
        describeLocation(sideband, inventoryIn(before).locations()[id], location);
    describeCatchBook(sideband, catchBookIn(before).pages(), catchBookIn(after).pages());
    describeGrants(sideband, grantsIn(before), grantsIn(after));
    return sideband;
}

} // namespace tidelark::server
