/*
 * Compares two states of a user record and builds an object that holds what the client must
 * update. The parts listed in a table are copied whole when they differ; locations, the catch book
 * and grants are broken down further, so that a small change sends little. The helpers append to
 * one shared sideband object, and a part without changes adds no member to it. The two input
 * states are only read.
 */
#include "server/game/sideband.h"

#include "server/game/records/adventures.h"
#include "server/game/records/bags.h"
#include "server/game/records/duel.h"
#include "server/game/records/fishing.h"
#include "server/game/records/friends.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/missions.h"
#include "server/game/records/offers.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/progress.h"
#include "server/game/records/season.h"
#include "server/game/records/store.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/tournaments.h"
#include "server/game/records/wallet.h"
#include "server/game/records/wheel.h"

namespace tidelark::server {
namespace {

/// Parts of the user record that travel whole.
struct Replaced {
    std::string_view member;
    // Returns a reference into the given record, not a copy. The lambdas below spell out their
    // return type for this: one that returned by value would not convert to this pointer.
    const Json& (*read)(const Json& user);
};

// An entry here is all that a part needs to be sent; the loop in describeChanges does the rest.
constexpr Replaced REPLACED[] = {
    {"wallet", [](const Json& user) -> const Json& { return walletIn(user).json(); }},
    {"userLevel", [](const Json& user) -> const Json& { return levelRecordIn(user).json(); }},
    {"store", [](const Json& user) -> const Json& { return storeCountsIn(user).json(); }},
    {"inventoryBoosts", [](const Json& user) -> const Json& { return inventoryIn(user).boosts(); }},
    {"instantCatch", [](const Json& user) -> const Json& { return fishingIn(user).instantCatch(); }},
    {"dailyCatchLimit", [](const Json& user) -> const Json& { return fishingIn(user).dailyCatchLimit().json(); }},
    {"lastCastBoosts", [](const Json& user) -> const Json& { return fishingIn(user).lastCastBoosts(); }},
    {"updatedLocationStarClaimedRewards",
     [](const Json& user) -> const Json& { return catchBookIn(user).locationStarRewardsClaimed(); }},
    {"mysteryBoxUserData", [](const Json& user) -> const Json& { return mysteryBoxIn(user).json(); }},
    {"prizeWheelUserData", [](const Json& user) -> const Json& { return prizeWheelIn(user).json(); }},
    {"lureSchool", [](const Json& user) -> const Json& { return lureSchoolIn(user).json(); }},
    {"passiveBonuses", passiveBonusesIn},
    {"targetedAdsConsentState", [](const Json& user) -> const Json& { return adsConsentIn(user).json(); }},
    {"messagingUserState", messagingStatesIn},
    {"messages", messagesIn},
    {"referralUserData", referralsIn},
    {"giftUserData", [](const Json& user) -> const Json& { return giftsIn(user).json(); }},
    {"tournamentUserData", tournamentDataIn},
    {"achievements", [](const Json& user) -> const Json& { return missionRecordIn(user).json(); }},
    {"adventures", [](const Json& user) -> const Json& { return adventureDataIn(user).json(); }},
    {"rewardSeason", [](const Json& user) -> const Json& { return seasonRecordIn(user).json(); }},
    {"watchAndEarnUserData", [](const Json& user) -> const Json& { return watchAndEarnIn(user).json(); }},
    {"matchUserData", matchDataIn},
    {"h2HUserData", [](const Json& user) -> const Json& { return duelRecordIn(user).json(); }},
};

// Gives the items of the second list that the first lacks, in their order: [a, b] against [b, c]
// gives [c]. Items are compared whole, so one with a changed field counts as missing. Swapping the
// arguments finds what was removed.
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
    // The member is created by the first append, so an empty list leaves no trace in the sideband.
    for (const auto& item : items) sideband[member].append(item);
}

void describeLocation(Json& sideband, const Json& beforeJson, const Json& afterJson) {
    // A null member is no member, as records compare: a location looked up that the player has not is none.
    if (afterJson.isNull()) return;
    if (beforeJson.isNull()) {
        // A location that is new to the player goes whole, with its lures and rods, so the finer
        // comparison is skipped.
        sideband["updatedUserLocations"].append(afterJson);
        return;
    }
    const LocationRecord before(beforeJson), after(afterJson);
    // Only a whole location can add or remove a rod. New lures stay out of it, so that they are noticed as new.
    if (rodIdsOf(before.rods()) != rodIdsOf(after.rods())) {
        auto& shown = sideband["updatedUserLocations"].append(afterJson);
        auto& lures = LocationRecord(shown).lures().members();
        // This trims the copy in the sideband, not the record. The loop below still sends the
        // lures removed here: if a rod and a lure for fish 7 are both new, the location arrives
        // without lure 7, which follows in updatedUserLures.
        lures.remove_if([&](const Json::Member& lure) { return !before.lures().has(lure.key); });
    }
    for (const auto& [fishId, lure] : after.lures().members())
        if (lure != before.lures()[fishId]) sideband["updatedUserLures"].append(lure);
    // Compared by content, so this catches a changed rod whose id stayed the same as well as a new
    // one.
    appendAll(sideband, "updatedUserRods", missingFrom(before.rods(), after.rods()));
}

void describeCatchBook(Json& sideband, const Json& before, const Json& after) {
    // Walks the later state only, so stats that vanished are not reported. A fish caught for the
    // first time has nothing to match in the earlier state and is sent like a changed one.
    for (const auto& [level, page] : after.members())
        for (const auto& [fishId, stats] : page.members())
            if (stats != before[level][fishId]) sideband["updatedFishCollectionStats"][level][fishId] = stats;
}

void describeGrants(Json& sideband, const Json& before, const Json& after) {
    if (before == after) return;
    appendAll(sideband, "rewardsAdded", missingFrom(before, after));
    // Removed grants travel as bare ids, with the arguments turned round. From grants 1 and 2 to 2
    // and 3, grant 3 is added whole and id 1 is listed as removed. A grant that changed but kept
    // its id appears only among the added.
    appendAll(sideband, "rewardGrantIdsRemoved", missingFrom(grantIdsOf(after), grantIdsOf(before)));
}

} // namespace

// The order of the arguments matters: swapped, additions would be reported as removals and old
// values sent as new.
Json describeChanges(const Json& before, const Json& after) {
    // Records that compare alike, null members and all, yield nothing below, and a command almost always changes
    // something: comparing them whole first walked them twice.
    auto sideband = Json::object();
    for (const auto& [member, read] : REPLACED)
        if (const auto& now = read(after); now != read(before)) sideband[member] = now;
    // One differing result sends the whole list again, in the form made for announcing.
    if (const auto& results = fishingIn(after).castResults(); results != fishingIn(before).castResults())
        sideband["castResults"] = newAnnouncedCastResults(results);
    // A stage that arrives again would set the client's tutorial back to it.
    appendAll(sideband, "updatedFtueStages", missingFrom(ftueStagesIn(before), ftueStagesIn(after)));

    // Goes by the locations of the later state; one that is new finds null in the earlier state,
    // which describeLocation takes as the sign to send it whole.
    for (const auto& [id, location] : inventoryIn(after).locations().members())
        describeLocation(sideband, inventoryIn(before).locations()[id], location);
    describeCatchBook(sideband, catchBookIn(before).pages(), catchBookIn(after).pages());
    describeGrants(sideband, grantsIn(before), grantsIn(after));
    return sideband;
}

} // namespace tidelark::server
