// Upgrading rods by trade-in, redrawing their perks, and choosing which lures use them.
#include "server/commands/command.h"
#include "server/game/equipment/inventory.h"
#include "server/game/records/inventory.h"

#include <algorithm>

namespace tidelark::server {
namespace {

/// A client moves an updated rod to the end of its list, and that order breaks ties between equally good rods.
void replaceRod(Json::Array& rods, const Json& updated) {
    // An update that changes nothing leaves the rod where it is, so it cannot alter which of two
    // equally good rods wins a tie.
    if (std::ranges::find(rods, updated) != rods.end()) return;
    std::erase_if(rods, [&](const Json& rod) { return RodRecord(rod).id() == RodRecord(updated).id(); });
    rods.push_back(updated);
}

// The level is raised on a copy first, and the step is looked up by the level being reached: a rod
// at level 2 reads entry "3". A missing entry means there is nothing higher.
Json upgradeRod(Call& call) {
    const auto [location, rod] = ownedRod(call.player, call.params["rodId"].text());
    auto upgraded = rod;
    const RodRecord record(upgraded);
    record.level().add(1);
    const auto& step = call.player.gameData["rodUpgrades"][record.level().dump()];
    require(!step.isNull(), "The rod is at its top level");

    const auto& offered = call.params["rodIds"];
    const auto isTradedIn = [&](const Json& other) {
        const RodRecord traded(other);
        return offered.contains(traded.id()) && traded.id() != record.id() && traded.level() == step["requiredLevel"];
    };
    changeRods(call.player, location, [&](Json::Array& rods) {
        const auto tradedIn = std::erase_if(rods, isTradedIn);
        // Both counts must match the rods just removed. With an amount of 2, offering the same id
        // twice removes one rod and is refused, and so is an id that is not in this list, has the
        // wrong level or belongs to the upgraded rod itself.
        require(step["amount"] == tradedIn && offered.size() == tradedIn, "These rods do not pay for the upgrade");
        replaceRod(rods, upgraded);
    });
    return Json::object();
}

/// The rod keeps the best of its old value and the new ones.
Json drawNewRodPerks(Call& call) {
    auto& player = call.player;
    const auto [location, rod] = ownedRod(player, call.params["rodId"].text());
    const auto& perk = call.params["rodPerkType"].text();
    require(hasPerk(rod, perk), "The rod has not unlocked that perk");

    const auto& config = player.gameData["redrawRodPerksConfig"];
    const bool bulk = call.params["bulkRedraw"].flagOr(false);
    player.pay(config[bulk ? "bulkCost" : "cost"]);

    auto updated = rod;
    // A reference into the copy, so the loop's assignments land in `updated`. An old value of 4
    // with draws of 3, 6 and 5 ends as 6, while `results` lists all three draws.
    auto& best = RodRecord(updated).perkValues()[perk];
    Json results;
    for (auto left = bulk ? config["bulkDrawAmount"].integer() : 1; left > 0; --left)
        best = std::max(best.number(), results.append(drawPerkValue(player, perk)).number());
    changeRods(player, location, [&](Json::Array& rods) { replaceRod(rods, updated); });
    return {{"results", results}};
}

Json assignLuresToRod(Call& call) {
    const auto [location, rod] = ownedRod(call.player, call.params["rodId"].text());
    for (const auto& [fishId, selected] : call.params["selectionByLureId"].members()) {
        const LocationRecord owned(location);
        require(owned.lures().has(fishId), "The rod's location has no such lure");
        auto& rodId = owned.lure(fishId).selectedRodId();
        // A false selection matters just for a lure that uses this rod now; a lure on another rod
        // stays there. The replacement is looked up for the whole location, with nothing here to
        // rule out this same rod.
        if (selected.flag()) rodId = RodRecord(rod).id();
        else if (rodId == RodRecord(rod).id())
            rodId = RodRecord(bestRodFor(location, call.player.tables.fish(fishId))).id();
    }
    return Json::object();
}

const Command commands[] = {
    {"UpgradeRodCommand", upgradeRod},
    {"DrawNewRodPerksCommand", drawNewRodPerks},
    {"AssignLuresToRodCommand", assignLuresToRod},
};

} // namespace
} // namespace tidelark::server
