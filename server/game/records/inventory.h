// The player's inventory, as the client is told it: the locations opened, with the lures and rods kept at each, the
// boosts, and where the player fishes.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

template <JsonRef J>
class LureRecord : public Record<J> {
public:
    explicit LureRecord(J& json) : Record<J>(json) {}

    J& fishId() const { return this->at("fishId"); }
    J& level() const { return this->at("level"); }
    /// Copies beyond the lure itself.
    J& instances() const { return this->at("instances"); }
    J& selectedRodId() const { return this->at("selectedRodId"); }
};

/// A lure as it is first given: the lure itself, no copies beyond it.
inline Json newLureRecord(const Json& fishId, const Json& selectedRodId) {
    return {{"fishId", fishId}, {"level", 1}, {"instances", 0}, {"selectedRodId", selectedRodId}};
}

template <JsonRef J>
class RodRecord : public Record<J> {
public:
    explicit RodRecord(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    J& level() const { return this->at("level"); }
    J& rarity() const { return this->at("rarity"); }
    /// The perks in the order the rod's levels unlock them.
    J& perksPerSlot() const { return this->at("perksPerSlot"); }
    J& perkValues() const { return this->at("perkValues"); }
    J& weightPerkFishId() const { return this->at("weightPerkFishId"); }
};

/// A rod as it is drawn, before the values of its perks.
inline Json newRodRecord(std::string_view id, std::int64_t level, std::string_view rarity, Json perksPerSlot,
                         const Json& weightPerkFishId) {
    return {{"id", id},
            {"level", level},
            {"rarity", rarity},
            {"perksPerSlot", std::move(perksPerSlot)},
            {"weightPerkFishId", weightPerkFishId}};
}

template <JsonRef J>
class LocationRecord : public Record<J> {
public:
    explicit LocationRecord(J& json) : Record<J>(json) {}

    J& locationId() const { return this->at("locationId"); }
    J& level() const { return this->at("level"); }
    J& selectedLureId() const { return this->at("selectedLureId"); }
    /// By fish id.
    J& lures() const { return this->at("lures"); }
    LureRecord<J> lure(std::string_view fishId) const { return LureRecord(lures()[fishId]); }
    J& rods() const { return this->at("rods"); }
};

/// A location as it is first opened: one rod, and lures only once they are given.
inline Json newLocation(std::string_view locationId, const Json& level, const Json& selectedLureId, Json rod) {
    return {{"locationId", locationId},
            {"level", level},
            {"selectedLureId", selectedLureId},
            {"rods", Json::array({std::move(rod)})}};
}

template <JsonRef J>
class Inventory : public Record<J> {
public:
    explicit Inventory(J& json) : Record<J>(json) {}

    /// By location id.
    J& locations() const { return this->at("locations"); }
    LocationRecord<J> location(std::string_view locationId) const { return LocationRecord(locations()[locationId]); }
    bool hasLocation(std::string_view locationId) const { return locations().has(locationId); }
    /// A count by boost.
    J& boosts() const { return this->at("boosts"); }
    J& selectedLocationId() const { return this->at("selectedLocationId"); }
};

/// Of the client's record.
inline Inventory<const Json> inventoryIn(const Json& user) {
    return Inventory(user["Inventory"]);
}

inline Inventory<Json> inventoryOf(Player& player) {
    return Inventory(player.user["Inventory"]);
}

inline Inventory<const Json> inventoryOf(const Player& player) {
    return inventoryIn(player.user);
}

} // namespace tidelark::server
