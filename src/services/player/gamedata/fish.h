// The catalogue's fish and fishing locations.
#pragma once

#include "engine/object/containers.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/value_types.h"

namespace tidelark {

struct Fish {
    std::string id;
    std::string locationId;
    std::string asset;
    int stamina = 0;
    RarityType rarity{};
    ValueRange<float> weightRange;
    /// Its place among the fish of its location: the number that ends its id.
    int orderId = 0;

    std::string localizedName() const;
    std::string localizedDescription() const;

private:
    DESCRIBED;
    void deriveOrderId();
};

struct PointsCoinsRange {
    ValueRange<int> pointsRange;
    ValueRange<int> coinsRange;
};

struct FishingLocation {
    std::string id;
    std::string asset;
    int locationLevel = 0;
    int unlockLevel = 0;
    OrderedMap<RarityType, PointsCoinsRange> pointsCoinsRanges;
    double lureUpgradeCostMultiplier = 0;
    bool isDebug = false;

    std::string locTag() const { return "location.name." + id; }
    std::string localizedName() const;
};

} // namespace tidelark
