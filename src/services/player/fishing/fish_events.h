// What the fish service publishes on the event hub. Only the catch book is replayed to a new subscriber.
#pragma once

#include "core/events/event_hub.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/inventory.h"

namespace tidelark {

struct UserLocationsUpdatedEvent : EventHubEvent {
    std::vector<Ref<UserLocation>> userLocations;
};

struct UserLuresUpdatedEvent : EventHubEvent {
    std::vector<Ref<UserLure>> userLures;
};

struct UserRodsUpdatedEvent : EventHubEvent {
    std::vector<Ref<UserRod>> userRods;
};

struct EquippedLureEvent : EventHubEvent {
    Ref<UserLure> userLure;
};

struct UserInventoryBoostsUpdatedEvent : EventHubEvent {
    OrderedMap<BoostType, int> boosts;
};

struct UserFishCollectionUpdatedEvent : EventHubEvent {
    /// Empty when only a step of a star road was claimed.
    FishCollection::StatsByLevel updatedFishCollectionStats;
};

} // namespace tidelark
