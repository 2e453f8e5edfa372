/*
 * Describes the player's inventory records and answers questions about them. After a read, the
 * hooks turn stored ids into pointers: a location's selected lure, and the inventory's rod index
 * and selected location. The queries on rods and lures also rely on links that are not read but
 * set later.
 */
#include "services/player/fishing/inventory.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UserRod) {
    FIELDS(id, level, rarity, perksPerSlot, perkValues, weightPerkFishId);
}

DESCRIBE(UserLure) {
    FIELDS(fishId, level, instances, selectedRodId);
}

DESCRIBE(UserLocation) {
    FIELDS(locationId, level, lures, selectedLureId, rods);
    AFTER_READ(afterRead);
}

DESCRIBE(Inventory) {
    FIELDS(locations, selectedLocationId, boosts);
    AFTER_READ(updateReferences);
}

Ref<UserLocation> UserRod::userLocation() const {
    return inventory ? valueOr(inventory->locations, locationId) : nullptr;
}

std::optional<float> UserRod::getPerkValue(RodPerkType perkType) const {
    // Slots count from 0 and the level is the number of open ones: at level 2 a perk in slot 1
    // counts, while one in slot 2 gives nullopt.
    const int slot = indexOf(perksPerSlot, perkType);
    if (slot < 0 || slot >= level) return std::nullopt;
    return valueAt(perkValues, perkType);
}

int UserLure::instancesNeededToFullyMaxOutUpgrades() const {
    // Starts below zero by the copies held, then adds each later step. With 5 held and steps of 10
    // and 20 ahead the result is 25; with 40 held the sum is -10 and the result 0. Needs
    // `lureUpgradeConfig` to be linked.
    int needed = -instances;
    for (auto step = lureUpgradeConfig->nextLevelLureUpgradeConfig; step; step = step->nextLevelLureUpgradeConfig)
        needed += step->instances;
    return std::max(needed, 0);
}

bool UserLocation::holdsRod(const std::string& rodId) const {
    return std::ranges::any_of(rods, [&](const auto& rod) { return rod->id == rodId; });
}

void UserLocation::afterRead() {
    selectedUserLure = valueAt(lures, selectedLureId);
}

int Inventory::highestLocationLevelUnlocked() const {
    int highest = 0;
    for (const auto& [id, location] : locations) highest = std::max(highest, location->level);
    return highest;
}

void Inventory::updateReferences() {
    // Cleared first, or rods that no location holds any more would stay in the index.
    rods.clear();
    for (const auto& [id, location] : locations)
        for (const auto& rod : location->rods) rods[rod->id] = rod;
    selectedUserLocation = valueAt(locations, selectedLocationId);
}

} // namespace tidelark
