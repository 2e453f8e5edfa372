/*
 * Moves the player along a ladder of tiers from the game data. The first tier neither completed
 * nor skipped is the active one, and deeds add to its progress until it is complete, which grants
 * its reward and activates the next. Locks are worked out from the same list of open tiers, so
 * completing or skipping a tier lifts its locks without a separate record.
 */
#include "server/game/progress/lure_school.h"

#include "server/commands/command.h"
#include "server/game/adventures/adventures.h"
#include "server/game/records/grants.h"
#include "server/game/records/progress.h"
#include "server/game/rewards/grants.h"
#include "server/game/season/missions.h"
#include "server/game/upkeep.h"

#include <algorithm>

namespace tidelark::server {
namespace {

/// The tiers that are neither completed nor skipped. The first is the active one.
std::vector<const Json*> openTiers(const Player& player) {
    const auto school = lureSchoolOf(player);
    std::vector<const Json*> open;
    for (const auto& tier : player.gameData["lureSchoolGroups"][school.group().textOr()].items())
        if (!school.completedItemIds().contains(tier["id"]) && !school.skippedItemIds().contains(tier["id"]))
            open.push_back(&tier);
    // A school that is not enabled has no open tiers, so it locks nothing and counts no deeds.
    return school.enabled().flag() ? open : std::vector<const Json*>();
}

// To be called after the completed or skipped list has changed. Progress restarts only when the
// active tier differs, so skipping a later tier keeps what was done on the current one. With none
// left the active id becomes null.
void activateNextTier(Player& player) {
    const auto open = openTiers(player);
    const auto nextId = open.empty() ? Json() : (*open.front())["id"];
    const auto school = lureSchoolOf(player);
    if (school.activeItemId() != nextId) {
        school.activeItemId() = nextId;
        school.itemProgress() = 0;
    }
    openWheelIfClosed(player);
}

void complete(Player& player, const Json& tier) {
    const auto& reward = player.tables.reward(tier["rewardId"].text());
    const Grant grant(addGrant(player, "LureSchoolRewardGrant", "lureSchoolTierComplete", reward));
    grant.lureSchoolRewardDefn() = newLureSchoolRewardDefn(grant.grantId(), tier["id"], reward["virtual"]);
    // Entered before the next tier is chosen, or this one would still be the first open tier.
    lureSchoolOf(player).completedItemIds().append(tier["id"]);
    activateNextTier(player);
}

// The stars are a minimum and the rarity, if the task names one, must match: a task for 3 stars
// takes a deed with 4, but not one with 2.
bool counts(const Deed& deed, const Json& task) {
    const auto& filter = task["actionParams"];
    return task["action"] == deed.action && deed.stars >= filter["stars"].integerOr(0) &&
           (!filter.has("rarity") || filter["rarity"] == deed.rarity);
}

/// An empty id skips all that is left. A skipped tier unlocks its feature and pays nothing.
Json skipItem(Call& call) {
    const auto itemId = call.params["itemToSkip"].textOr();
    auto skipped = openTiers(call.player);
    if (!itemId.empty()) std::erase_if(skipped, [&](const Json* tier) { return (*tier)["id"] != itemId; });
    // Skipping everything succeeds even when nothing is left; an id given must match an open tier.
    require(!skipped.empty() || itemId.empty(), "The tier is not open");

    for (const auto* tier : skipped) lureSchoolOf(call.player).skippedItemIds().append((*tier)["id"]);
    activateNextTier(call.player);
    return Json::object();
}

const Command skip{"SkipLureSchoolItemCommand", skipItem};

} // namespace

// Looks at all open tiers, not just the active one, so a feature of a later tier is locked too.
bool isLockedByLureSchool(const Player& player, std::string_view feature) {
    return std::ranges::any_of(openTiers(player),
                               [&](const Json* tier) { return (*tier)["unlocks"].contains(feature); });
}

// Missions and adventures are told first, because the school's part returns early when no tier is
// open or no deed fits.
void recordDeeds(Player& player, std::initializer_list<Deed> deeds) {
    recordMissionDeeds(player, deeds);
    recordAdventureDeeds(player, deeds);
    const auto open = openTiers(player);
    if (open.empty()) return;
    const auto& task = (*open.front())["gameActionConfigItem"];
    const auto* deed = std::ranges::find_if(deeds, [&](const Deed& each) { return counts(each, task); });
    if (deed == deeds.end()) return;

    auto& progress = lureSchoolOf(player).itemProgress();
    // Surplus is not carried over: at 4 of 5, an amount of 3 makes 7, completes the tier and the
    // next starts at 0.
    progress.add(deed->amount);
    if (progress.integer() >= task["amountRequired"].integer()) complete(player, *open.front());
}

} // namespace tidelark::server
