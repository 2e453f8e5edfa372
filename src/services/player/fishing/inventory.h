// What the player owns at each location: a lure for each fish, and rods. A delta replaces a lure, a rod or a location
// whole, so whoever keeps one takes its successor from the fish service's events.
#pragma once

#include "services/player/gamedata/equipment_configs.h"
#include "services/player/gamedata/fish.h"

#include <optional>

namespace tidelark {

struct Inventory;
struct UserLocation;

struct UserRod {
    std::string id;
    int level = 0;
    RarityType rarity{};
    std::vector<RodPerkType> perksPerSlot;
    OrderedMap<RodPerkType, float> perkValues;
    /// The fish that a `weight_fish` perk applies to.
    std::string weightPerkFishId;

    // Linked by the fish service.
    float comboBonusBoostPct = 0;
    /// The step to the next level. Empty at the top.
    Ref<RodUpgradeConfig> rodUpgradeConfig;
    Handle<Inventory> inventory;
    std::string locationId;

    /// The present record of the rod's location, even when a delta has since replaced the rod.
    Ref<UserLocation> userLocation() const;
    int starLevel() const { return level; }
    int perkSlotsAvailable() const { return level; }
    int instantCatchPct() const { return level - 1; }
    /// Absent unless the perk is in a slot that the rod's level has opened.
    std::optional<float> getPerkValue(RodPerkType perkType) const;
};

struct UserLure {
    std::string fishId;
    int level = 0;
    /// Copies held toward the next levels.
    int instances = 0;
    std::string selectedRodId;

    // Linked by the fish service.
    Ref<LureUpgradeConfig> lureUpgradeConfig;
    Ref<UserRod> selectedUserRod;

    bool isFullyUpgraded() const { return !lureUpgradeConfig->nextLevelLureUpgradeConfig; }
    int instancesNeededToFullyMaxOutUpgrades() const;
};

struct UserLocation {
    std::string locationId;
    int level = 0;
    /// By fish id.
    OrderedMap<std::string, Ref<UserLure>> lures;
    std::string selectedLureId;
    std::vector<Ref<UserRod>> rods;

    // Linked by the fish service.
    Ref<FishingLocation> locationConfig;
    Ref<UserLure> selectedUserLure;

    bool holdsRod(const std::string& rodId) const;

private:
    DESCRIBED;
    void afterRead();
};

struct Inventory {
    OrderedMap<std::string, Ref<UserLocation>> locations;
    std::string selectedLocationId;
    OrderedMap<BoostType, int> boosts;

    // Kept by `updateReferences`.
    Ref<UserLocation> selectedUserLocation;
    /// Those of all locations, by id.
    OrderedMap<std::string, Ref<UserRod>> rods;

    int highestLocationLevelUnlocked() const;
    void updateReferences();
};

} // namespace tidelark
