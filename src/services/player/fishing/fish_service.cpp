/*
 * Writes incoming deltas into the shared User object and tells the event hub what changed. A delta
 * enters through handleSidebandData, which passes it to applyCastState, applyInventory and
 * applyCollection in turn. Inventory and catch book changes are stored before their event is
 * published, so a subscriber can read the new state from the player. Game data and login events
 * link the inventory to the game data again. The fish lookups at the end read that same game data,
 * so it must have arrived before they are called.
 */
#include "services/player/fishing/fish_service.h"

#include "connection/connection_service_api.h"
#include "platform/stable_sort.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/inventory_linker.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/sideband_data.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"

namespace tidelark {

// A field that the delta leaves out keeps its old value. The early return keeps a delta without
// cast fields from creating an empty FishUserData, which isValid would take as loaded.
static void applyCastState(const SidebandData& delta, User& user) {
    if (!delta.instantCatch && !delta.lastCastBoosts && !delta.castResults && !delta.dailyCatchLimit) return;
    if (!user.fishUserData) user.fishUserData = makeRef<FishUserData>();
    FishUserData& state = *user.fishUserData;
    if (delta.instantCatch) state.instantCatch = delta.instantCatch;
    if (delta.lastCastBoosts) state.lastCastBoosts = *delta.lastCastBoosts;
    // The wrapper tells a delta that says nothing about the cast from one that brings a value. If
    // that value is itself empty, it replaces the old results and isCastOpen turns false.
    if (delta.castResults) state.castResults = delta.castResults->value;
    if (delta.dailyCatchLimit) state.dailyCatchLimit = delta.dailyCatchLimit;
}

FishService::FishService()
    : connectionService(getService<ConnectionServiceApi>()), userService(getService<UserServiceApi>()) {
    EventHub& hub = eventHub();
    _locationsChannel = hub.registerPublisher<UserLocationsUpdatedEvent>(this);
    _luresChannel = hub.registerPublisher<UserLuresUpdatedEvent>(this);
    _rodsChannel = hub.registerPublisher<UserRodsUpdatedEvent>(this);
    _equippedLureChannel = hub.registerPublisher<EquippedLureEvent>(this);
    _boostsChannel = hub.registerPublisher<UserInventoryBoostsUpdatedEvent>(this);
    // The replay function gives a late subscriber the whole book, while those already subscribed
    // get just the changed entries.
    _collectionChannel = hub.registerPublisher<UserFishCollectionUpdatedEvent>(this, &FishService::replayCollection);
    hub.subscribe<SidebandDataUpdatedEvent>(this, &FishService::handleSidebandData);
    hub.subscribe<GlobalGameDataEvent>(this, &FishService::handleGlobalGameData);
    hub.subscribe<UserLoginEvent>(this, &FishService::handleUserLogin);
}

void FishService::destroy() {
    // The hub may be gone before this service is, so it is asked for only while its instance is
    // valid.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// The catch book is not part of the test, so code that reads it must still allow for an empty
// fishCollection, as getNextAvailableFishStarRewardItem does.
bool FishService::isValid() const {
    const auto user = userService->getUser();
    return globalGameData && user && user->clientSettings && user->fishUserData && user->inventory;
}

// An event without data leaves the current data in place. New data replaces the Ref, so an
// inventory that is already loaded has to be linked against it again.
void FishService::handleGlobalGameData(const GlobalGameDataEvent& event) {
    if (!event.globalGameData) return;
    globalGameData = event.globalGameData;
    const auto user = userService->getUser();
    if (user && user->inventory) InventoryLinker(*user, globalGameData).relinkAll();
}

void FishService::handleUserLogin(const UserLoginEvent& event) {
    const User& user = *event.user;
    if (!user.inventory) return;
    InventoryLinker(user, globalGameData).relinkAll();

    // The exchange sets the flag and returns its old value, so the rest runs once per player. The
    // flag is also set and saved for a player with more than one location, who then gets no lures
    // marked as new.
    if (!user.clientSettings || std::exchange(user.clientSettings->newLuresLoc1Done, true)) return;
    if (const auto& locations = user.inventory->locations; locations.size() == 1)
        for (const auto& [fishId, lure] : locations.front().second->lures)
            user.clientSettings->newLureInstances.insert(fishId);
    userService->updateClientSettings(user.clientSettings).done();
}

void FishService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto user = userService->getUser();
    if (!user || !event.sideband) return;
    applyCastState(*event.sideband, *user);
    if (user->inventory) applyInventory(*event.sideband, *user);
    applyCollection(*event.sideband, *user);
}

void FishService::applyInventory(const SidebandData& delta, const User& user) {
    // One linker serves the whole delta, because it gathers whether the client settings need
    // saving. That is asked once, after the last part is applied.
    InventoryLinker linker(user, globalGameData);
    if (delta.updatedUserLocations) {
        linker.applyLocations(*delta.updatedUserLocations);
        _locationsChannel.publishEvent({.userLocations = *delta.updatedUserLocations}).done();
    }
    if (delta.updatedUserLures) {
        for (const auto& lure : *delta.updatedUserLures) linker.applyLure(lure);
        _luresChannel.publishEvent({.userLures = *delta.updatedUserLures}).done();
    }
    if (delta.updatedUserRods) {
        for (const auto& rod : *delta.updatedUserRods) linker.applyRod(rod);
        _rodsChannel.publishEvent({.userRods = *delta.updatedUserRods}).done();
    }
    if (delta.inventoryBoosts) {
        // The boosts are replaced as a whole, so a boost missing from the delta's map is gone
        // afterwards.
        user.inventory->boosts = *delta.inventoryBoosts;
        _boostsChannel.publishEvent({.boosts = *delta.inventoryBoosts}).done();
    }
    if (linker.needToSaveClientSettings()) userService->updateClientSettings(user.clientSettings).done();
}

void FishService::applyCollection(const SidebandData& delta, User& user) {
    const auto& stats = delta.updatedFishCollectionStats;
    const auto& claimed = delta.updatedLocationStarClaimedRewards;
    if (!stats && !claimed) return;
    if (!user.fishCollection) user.fishCollection = makeRef<FishCollection>();
    FishCollection& book = *user.fishCollection;

    if (stats) {
        // Merges by fish: the record of a fish in the delta replaces its old one entirely, and the
        // other fish stay. With fish A and B stored at level 2, a delta holding only B at level 2
        // leaves A as it was.
        for (const auto& [level, statsByFish] : *stats)
            for (const auto& [fishId, fishStats] : statsByFish) book.fishStats[level][fishId] = fishStats;
        _collectionChannel.publishEvent({.updatedFishCollectionStats = *stats}).done();
    }
    if (claimed) {
        // The delta carries the full set of claimed steps for a level, so it replaces the old set.
        // Levels it does not name keep theirs.
        for (const auto& [level, steps] : *claimed) book.locationStarRewardsClaimed[level] = steps;
        _collectionChannel.publishEvent({.updatedFishCollectionStats = stats.value_or(FishCollection::StatsByLevel())})
            .done();
    }
}

// Without a catch book there is nothing to replay, and the new subscriber gets no event at all
// rather than an empty one.
std::vector<UserFishCollectionUpdatedEvent> FishService::replayCollection() const {
    const auto user = userService->getUser();
    if (!user || !user->fishCollection) return {};
    return {{.updatedFishCollectionStats = user->fishCollection->fishStats}};
}

Ref<Fish> FishService::getFish(const std::string& fishId) const {
    return valueOr(globalGameData->fish, fishId);
}

// For ids that must exist. The reference points into the game data, so do not hold it across a
// co_await: handleGlobalGameData can replace the data meanwhile.
const Fish& FishService::requireFish(const std::string& fishId) const {
    return *valueAt(globalGameData->fish, fishId);
}

std::vector<Ref<Fish>> FishService::getFishForLocation(const Ref<FishingLocation>& location) const {
    std::vector<Ref<Fish>> found;
    for (const auto& [id, fish] : globalGameData->fish)
        if (fish->locationId == location->id) found.push_back(fish);
    // The sort is stable, so fish with the same orderId stay in the map's order.
    stableSort(found, {}, [](const auto& fish) { return fish->orderId; });
    return found;
}

} // namespace tidelark
