// Choosing where and with what to fish, and upgrading lures.
#include "server/commands/command.h"
#include "server/game/equipment/inventory.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/progress/levels.h"
#include "server/game/progress/lure_school.h"
#include "server/game/records/inventory.h"
#include "server/game/records/tournaments.h"

namespace tidelark::server {
namespace {

Json setFishingLocation(Call& call) {
    const auto& locationId = call.params["locationId"].text();
    // Called only for its refusal: the id comes from the request and must name an open location
    // before it is stored.
    ownedLocation(call.player, locationId);
    inventoryOf(call.player).selectedLocationId() = locationId;
    tournamentDataOf(call.player).rodPackAutoLocation() = locationId;
    return Json::object();
}

Json setLure(Call& call) {
    const auto& fishId = call.params["fishId"].text();
    // Looked up first, so that a lure the player lacks is refused before the selection changes.
    // The choice is kept per location, and the location being fished stays as it is.
    const LureRecord lure(ownedLure(call.player, fishId));
    LocationRecord(ownedLocation(call.player, call.player.tables.fish(fishId)["locationId"].text())).selectedLureId() =
        fishId;
    return {{"selectedRodId", lure.selectedRodId()}};
}

void upgradeOneLevel(Player& player, const Json& fish) {
    const LureRecord lure(ownedLure(player, fish["id"].text()));
    // The row of the level to be reached holds the price: going from 3 to 4 reads row 4. A null
    // row means there is no such level.
    const auto& step = player.tables.lureLevel(fish, lure.level().integer() + 1);
    require(!step.isNull(), "The lure is at its top level");
    require(lure.instances().integer() >= step["instances"].integer(), "The player lacks copies of the lure");

    const double costFactor = player.tables.locationOf(fish)["lureUpgradeCostMultiplier"].number();
    // The cast drops the fraction: a cost of 15 with a factor of 1.5 is 22.5, and 22 is charged.
    player.pay("Virtual", std::int64_t(step["coinCost"].number() * costFactor));
    lure.instances().add(-step["instances"].integer());
    lure.level().add(1);
    gainExperience(player, step["xpGained"].integer());
    recordDeeds(player, {{.action = "LureLeveledUp_Location"}});
}

Json upgradeLure(Call& call) {
    const auto& fishId = call.params["fishId"].text();
    const auto target = call.params["level"].integer();
    const auto current = LureRecord(ownedLure(call.player, fishId)).level().integer();
    // This also ensures that the loop below runs at least once.
    require(target > current, "The lure has that level already");
    // Each level is checked and paid on its own: from 3 to 5, rows 4 and 5 are charged in turn,
    // each with its own copies, experience and deed. The tutorial is told once, after the last
    // level.
    for (auto level = current; level < target; ++level) upgradeOneLevel(call.player, call.player.tables.fish(fishId));
    noteTutorialLureUpgrade(call.player, fishId);
    return Json::object();
}

const Command commands[] = {
    {"SetFishingLocationCommand", setFishingLocation},
    {"SetLureCommand", setLure},
    {"UpgradeLureCommand", upgradeLure},
};

} // namespace
} // namespace tidelark::server
