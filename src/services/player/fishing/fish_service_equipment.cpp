/*
 * Finds and changes the player's lures, rods and locations. The lookups walk from the inventory to
 * a location and on to its lures and rods, and the selection is a chain: the inventory points to a
 * location, the location to a lure, the lure to a rod. The changes send a command first.
 * upgradeLure, selectLure and selectLocation then look up the result in the player's state and
 * publish it themselves, while the rod operations leave that to the delta handling.
 */
#include "connection/connection_service_api.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/fishing/fishing_commands.h"
#include "services/player/fishing/inventory_linker.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"

namespace tidelark {

// The fish id must be in the game data, as it leads to the location. A location or lure the player
// does not have gives an empty Ref.
Ref<UserLure> FishService::getUserLure(const Ref<User>& user, const std::string& fishId) const {
    const auto location = getUserLocation(user, requireFish(fishId).locationId);
    return location ? valueOr(location->lures, fishId) : nullptr;
}

// Needs a selected location, since it is read without a test.
Ref<UserLure> FishService::getSelectedUserLure(const Ref<User>& user) const {
    return getSelectedUserLocation(user)->selectedUserLure;
}

Ref<UserLure> FishService::getGenericLureForLocation(const Ref<User>& user, const std::string& locationId) const {
    const auto location = getUserLocation(user, locationId);
    if (!location) return nullptr;
    // A lure whose fish is not in the game data is passed over. If several are generic, the first
    // in the map's order is returned.
    for (const auto& [fishId, lure] : location->lures)
        if (const auto fish = getFish(fishId); fish && fish->rarity == RarityType::generic) return lure;
    return nullptr;
}

Task<Ref<UserLure>> FishService::upgradeLure(Ref<User> user, std::string fishId, int level) {
    co_await connectionService->runCommand<UpgradeLureCommand>({fishId, level});
    // Looked up after the command, because the delta may have put new location or lure objects in
    // the inventory. A Ref taken before the co_await could be the old lure.
    const auto location = valueAt(user->inventory->locations, requireFish(fishId).locationId);
    const auto lure = valueAt(location->lures, fishId);
    _luresChannel.publishEvent({.userLures = {lure}}).done();
    co_return lure;
}

Task<Ref<UserLure>> FishService::selectLure(Ref<User> user, std::string fishId) {
    co_await connectionService->runCommand<SetLureCommand>({fishId});
    const auto location = valueAt(user->inventory->locations, requireFish(fishId).locationId);
    // The id and the Ref must change together, since getSelectedUserLure reads only the Ref. The
    // location changed is the fish's own, which need not be the one the player has selected.
    location->selectedLureId = fishId;
    location->selectedUserLure = getUserLure(user, fishId);
    _equippedLureChannel.publishEvent({.userLure = location->selectedUserLure}).done();
    co_return location->selectedUserLure;
}

// The ladder is chosen by the fish's rarity, so all fish of one rarity share the same steps.
Ref<LureUpgradeConfig> FishService::getLureUpgradeConfig(const std::string& fishId, int level) const {
    const auto& ladder = valueAt(globalGameData->lureUpgrades, requireFish(fishId).rarity);
    return firstOrDefault(ladder, [&](const auto& step) { return step->level == level; });
}

int FishService::getLureUpgradeCoinCost(const std::string& fishId, int level) const {
    const auto location = valueAt(globalGameData->fishingLocations, requireFish(fishId).locationId);
    // The cast drops the fraction: a step of 150 coins at a multiplier of 1.25 comes to 187.5 and
    // costs 187.
    return int(getLureUpgradeConfig(fishId, level)->coinCost * location->lureUpgradeCostMultiplier);
}

Ref<FishingLocation> FishService::getFishingLocationConfig(const std::string& locationId) const {
    return valueOr(globalGameData->fishingLocations, locationId);
}

Ref<FishingLocation> FishService::getFishingLocationConfig(int locationLevel) const {
    const auto hasLevel = [&](const auto& entry) { return entry.second->locationLevel == locationLevel; };
    // When no location has the level, the default entry has an empty Ref as its second part, and
    // that is what the caller gets.
    return firstOrDefault(globalGameData->fishingLocations, hasLevel).second;
}

Ref<UserLocation> FishService::getUserLocation(const Ref<User>& user, const std::string& locationId) const {
    return valueOr(user->inventory->locations, locationId);
}

Ref<UserLocation> FishService::getSelectedUserLocation(const Ref<User>& user) const {
    return user->inventory->selectedUserLocation;
}

Task<Ref<UserLocation>> FishService::selectLocation(Ref<User> user, std::string locationId) {
    co_await connectionService->runCommand<SetFishingLocationCommand>({locationId});
    Inventory& inventory = *user->inventory;
    const auto location = valueAt(inventory.locations, locationId);
    inventory.selectedLocationId = locationId;
    inventory.selectedUserLocation = location;
    // Linking comes after the selection is stored and before the event, so subscribers are handed
    // a location that is already linked.
    InventoryLinker(*user, globalGameData).linkLocation(location);

    UserLocationsUpdatedEvent event;
    // The event lists all the player's locations, not just the chosen one, unlike the event for a
    // delta, which lists those updated.
    for (const auto& [id, each] : inventory.locations) event.userLocations.push_back(each);
    _locationsChannel.publishEvent(std::move(event)).done();
    co_return location;
}

Ref<UserRod> FishService::getUserRod(const Ref<User>& user, const std::string& rodId) const {
    return valueOr(user->inventory->rods, rodId);
}

// The rod belongs to the selected lure, so choosing another lure or location can change the
// result. Both selections must be present.
Ref<UserRod> FishService::getSelectedUserRod(const Ref<User>& user) const {
    return getSelectedUserLure(user)->selectedUserRod;
}

// Offers the other rods of the same location whose level is exactly the one the upgrade asks for.
// With a required level of 2, a rod of level 2 is offered and one of level 3 is not.
std::vector<Ref<UserRod>> FishService::getEligibleUserRodsForTradeIn(const Ref<User>& user,
                                                                     const std::string& rodId) const {
    const auto rod = valueAt(user->inventory->rods, rodId);
    const int requiredLevel = rod->rodUpgradeConfig->requiredLevel;
    // This is a copy of the list, so the erase and the sort below leave the player's location
    // untouched.
    auto eligible = rod->userLocation()->rods;
    std::erase_if(eligible, [&](const auto& other) { return other->id == rodId || other->level != requiredLevel; });
    // Ids compare as text, so "rod10" comes before "rod2".
    std::ranges::sort(eligible, [](const auto& a, const auto& b) { return a->id < b->id; });
    return eligible;
}

Task<> FishService::upgradeRod(Ref<User>, std::string rodId, std::vector<std::string> rodIds) {
    return connectionService->runCommand<UpgradeRodCommand>({std::move(rodId), std::move(rodIds)});
}

Task<std::vector<float>> FishService::drawNewRodPerks(Ref<User>, std::string rodId, RodPerkType perkType,
                                                      bool bulkRedraw) {
    // Awaited here, unlike the other rod commands, because the caller wants only the results out
    // of the reply.
    co_return (co_await connectionService->runCommand<DrawNewRodPerksCommand>({rodId, perkType, bulkRedraw}))->results;
}

Task<> FishService::assignLureIds(std::string rodId, OrderedMap<std::string, bool> selectionByLureId) {
    return connectionService->runCommand<AssignLuresToRodCommand>({std::move(rodId), std::move(selectionByLureId)});
}

std::vector<Ref<UserLure>> FishService::getAssignedLuresForRod(const Ref<UserLocation>& userLocation,
                                                               const std::string& rodId) const {
    // Matches on the stored rod id, not on the linked rod object. The order is that of the
    // location's lure map.
    std::vector<Ref<UserLure>> assigned;
    for (const auto& [fishId, lure] : userLocation->lures)
        if (lure->selectedRodId == rodId) assigned.push_back(lure);
    return assigned;
}

Ref<UserRod> FishService::getBestRodForFish(const Ref<UserLocation>& userLocation, const Ref<Fish>& fish) const {
    // A rod that suits the fish comes first, then the rarity nearest to the fish's, then the higher level.
    const auto rank = [&](const Ref<UserRod>& rod) {
        // Negative when the rod's rarity is below the fish's. This relies on the RarityType values
        // rising with rarity.
        const int surplus = int(rod->rarity) - int(fish->rarity);
        // The smallest tuple wins, and false sorts before true. For a fish of rarity 2, a rod of
        // rarity 1 and level 9 ranks (true, 1, -9), and one of rarity 4 and level 8 ranks (false,
        // 2, -8). The second wins although its rarity is further off. The level is negated so that
        // the higher one sorts first.
        return std::tuple(surplus < 0, std::abs(surplus), -rod->level);
    };
    // Between rods of equal rank, the first in the location's list is kept. A location without
    // rods gives an empty Ref.
    const auto best = std::ranges::min_element(userLocation->rods, {}, rank);
    return best == userLocation->rods.end() ? nullptr : *best;
}

} // namespace tidelark
