/*
 * Puts lures, rods and locations into the user's inventory and points them at one another and at
 * the game data. The apply methods take in changed records; linkLocation joins up a whole
 * location, using linkRod and linkLure for its entries. Rods are indexed before lures are linked,
 * because a lure finds its rod through that index. Newness is judged against what the inventory
 * holds before the new record is filed.
 */
#include "services/player/fishing/inventory_linker.h"

#include "platform/log.h"
#include "services/player/client_settings.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"

namespace tidelark {

InventoryLinker::InventoryLinker(const User& user, Ref<GlobalGameData> gameData)
    : _inventory(user.inventory), _settings(user.clientSettings), _gameData(std::move(gameData)) {}

void InventoryLinker::relinkAll() {
    _inventory->updateReferences();
    // A copy, because linkLocation assigns into the inventory's own map while this loop runs.
    const auto snapshot = _inventory->locations;
    for (const auto& [id, location] : snapshot) linkLocation(location);
}

void InventoryLinker::linkLocation(const Ref<UserLocation>& location) {
    // Taken before the last line files the new record, since the old one tells which rods are new.
    // When a record already filed is linked again, both are the same object and no rod is marked.
    // Without an earlier record no rod is marked either.
    const auto previous = valueOr(_inventory->locations, location->locationId);
    if (_gameData) location->locationConfig = valueOr(_gameData->fishingLocations, location->locationId);
    for (const auto& rod : location->rods) {
        if (previous && !previous->holdsRod(rod->id)) markNew(&ClientSettings::newRods, rod->id);
        // Has to come before the lures are linked below, or a lure could pick up the replaced rod
        // or none.
        _inventory->rods[rod->id] = rod;
        linkRod(*rod, *location);
    }
    for (const auto& [fishId, lure] : location->lures) linkLure(*lure);
    location->selectedUserLure = valueOr(location->lures, location->selectedLureId);
    _inventory->locations[location->locationId] = location;
}

void InventoryLinker::applyLocations(const std::vector<Ref<UserLocation>>& locations) {
    for (const auto& location : locations) {
        // Checked before linkLocation files the location, after which it would no longer look new.
        // The lures of a location already known are not marked here.
        if (!_inventory->locations.contains(location->locationId))
            for (const auto& [fishId, lure] : location->lures) markNew(&ClientSettings::newLureInstances, fishId);
        linkLocation(location);
    }
    // Rebuilds the rod index, so rods that a replaced location no longer holds drop out, and
    // renews the pointer to the selected location.
    _inventory->updateReferences();
}

void InventoryLinker::applyLure(const Ref<UserLure>& lure) {
    linkLure(*lure);
    const auto fish = fishOf(*lure);
    const auto location = fish ? valueOr(_inventory->locations, fish->locationId) : nullptr;
    if (!location) return logWarning("The player has no location for the lure '{}'", lure->fishId);
    if (!location->lures.contains(lure->fishId)) markNew(&ClientSettings::newLureInstances, lure->fishId);
    location->lures[lure->fishId] = lure;
    // The selection is also kept as a pointer, which would otherwise go on showing the replaced
    // lure.
    if (location->selectedLureId == lure->fishId) location->selectedUserLure = lure;
}

void InventoryLinker::applyRod(const Ref<UserRod>& rod) {
    const auto holdsIt = [&](const auto& entry) { return entry.second->holdsRod(rod->id); };
    const auto location = firstOrDefault(_inventory->locations, holdsIt).second;
    // A rod that is new comes with its location instead.
    if (!location) return;
    // Keeps one record for each rod id. The new record goes to the end of the list, whatever place
    // the old one had.
    std::erase_if(location->rods, [&](const auto& held) { return held->id == rod->id; });
    location->rods.push_back(rod);
    // Links the whole location and not just the rod, so that its lures that use this rod point to
    // the new record.
    linkLocation(location);
}

void InventoryLinker::linkRod(UserRod& rod, const UserLocation& location) const {
    rod.inventory = _inventory;
    rod.locationId = location.locationId;
    if (!_gameData) return;
    if (!_gameData->rodLevelReelBonuses.contains(rod.level)) logWarning("Rod level {} has no reel bonus", rod.level);
    rod.comboBonusBoostPct = valueOr(_gameData->rodLevelReelBonuses, rod.level);
    // Steps are keyed by the level they lead to: a rod at level 3 takes the entry for 4.
    rod.rodUpgradeConfig = valueOr(_gameData->rodUpgrades, rod.level + 1);
}

void InventoryLinker::linkLure(UserLure& lure) const {
    lure.selectedUserRod = valueOr(_inventory->rods, lure.selectedRodId);
    const auto fish = fishOf(lure);
    // fishOf gives null without game data, so `_gameData` is read here only when it is present.
    const auto* ladder = fish ? findValue(_gameData->lureUpgrades, fish->rarity) : nullptr;
    const auto isItsLevel = [&](const auto& step) { return step->level == lure.level; };
    lure.lureUpgradeConfig = ladder ? firstOrDefault(*ladder, isItsLevel) : nullptr;
}

Ref<Fish> InventoryLinker::fishOf(const UserLure& lure) const {
    return _gameData ? valueOr(_gameData->fish, lure.fishId) : nullptr;
}

// `marks` picks the settings' set that receives the id. The flag is raised even if the id was in
// the set already; without settings nothing happens.
void InventoryLinker::markNew(OrderedSet<std::string> ClientSettings::* marks, const std::string& id) {
    if (!_settings) return;
    ((*_settings).*marks).insert(id);
    _markedAnyNew = true;
}

} // namespace tidelark
