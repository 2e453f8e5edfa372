/*
 * Looks up and changes the locations, rods and lures a player holds, all kept as Json records
 * inside the player's inventory. The owned lookups return references into that inventory, so
 * callers write through them. A location is created with its first rod before any lure, because
 * each new lure is put on the best rod found there. Later changes to the rods go through
 * changeRods, which keeps the lures' choice of rod in step.
 */
#include "server/game/equipment/inventory.h"

#include "server/game/records/inventory.h"
#include "server/support/refusal.h"

#include <algorithm>
#include <cmath>

namespace tidelark::server {
namespace {

Json newLure(const Json& location, const Json& fish) {
    return newLureRecord(fish["id"], RodRecord(bestRodFor(location, fish)).id());
}

/// The first slot always holds the table's first perk, so that a new rod is good for every fish.
Json drawPerkOrder(Player& player) {
    Json::Array perks;
    for (const auto& [perk, range] : player.rules["rodPerks"].members()) perks.emplace_back(perk);
    // A shuffle that leaves slot 0 alone: index(last) gives 0 to last - 1, so the partner is one
    // of slots 1 to last. With four perks, slot 3 swaps with one of 1 to 3, then slot 2 with 1 or
    // 2.
    for (auto last = perks.size() - 1; last > 1; --last) std::swap(perks[last], perks[1 + player.dice.index(last)]);
    return perks;
}

Json newRod(Player& player, std::string_view locationId, std::int64_t level, std::string_view rarity) {
    const auto species = player.tables.speciesAt(locationId);
    const auto id = "rod_" + std::to_string(player.nextSerial());
    auto perksPerSlot = drawPerkOrder(player);
    Json rod =
        newRodRecord(id, level, rarity, std::move(perksPerSlot), (*species[player.dice.index(species.size())])["id"]);
    // Every perk gets a value, including those beyond the rod's level; hasPerk decides which of
    // them count.
    for (const auto& [perk, range] : player.rules["rodPerks"].members())
        RodRecord(rod).perkValues()[perk] = drawPerkValue(player, perk);
    return rod;
}

} // namespace

Json& ownedLocation(Player& player, std::string_view locationId) {
    auto& locations = inventoryOf(player).locations();
    require(locations.has(locationId), "The location is not open yet");
    return locations[locationId];
}

// The fish's own table row names the location, so a closed location is refused before the lure is
// looked for.
Json& ownedLure(Player& player, std::string_view fishId) {
    auto& lures = LocationRecord(ownedLocation(player, player.tables.fish(fishId)["locationId"].text())).lures();
    require(lures.has(fishId), "The player has no such lure");
    return lures[fishId];
}

// A rod id does not tell its location, so all open locations are searched. Both references point
// into the inventory, and adding or removing rods there can leave `rod` dangling.
OwnedRod ownedRod(Player& player, std::string_view rodId) {
    for (auto& [id, location] : inventoryOf(player).locations().members())
        for (auto& rod : LocationRecord(location).rods().items())
            if (RodRecord(rod).id() == rodId) return {location, rod};
    throw Refusal("REQUIREMENTS_NOT_MET", "The player has no such rod");
}

const Json& findLure(const Player& player, const Json& fish) {
    return inventoryOf(player).location(fish["locationId"].text()).lure(fish["id"].text()).json();
}

void openLocation(Player& player, std::string_view locationId) {
    auto& location = inventoryOf(player).location(locationId).json();
    // Opening twice changes nothing, so no second rod or extra lures are handed out.
    if (!location.isNull()) return;

    const auto& firstLures = player.rules["firstLures"][locationId].items();
    // The record must be stored before the loop below: addLureCopies refuses a location that is
    // not open, and a new lure needs a rod to select.
    location = newLocation(locationId, player.tables.location(locationId)["locationLevel"], firstLures.at(0),
                           newRod(player, locationId, 1, "common"));
    for (const auto& fishId : firstLures) addLureCopies(player, fishId.text(), 1);
}

void addLureCopies(Player& player, std::string_view fishId, std::int64_t count) {
    require(count > 0, "The number of lures must be positive");
    const auto& fish = player.tables.fish(fishId);
    auto& location = ownedLocation(player, fish["locationId"].text());
    auto& lure = LocationRecord(location).lure(fishId).json();
    if (lure.isNull()) {
        lure = newLure(location, fish);
        // Three copies of a lure not yet owned make the lure and add 2 instances; for an owned
        // lure all 3 are added.
        --count;
    }
    LureRecord(lure).instances().add(count);
}

void addRod(Player& player, std::string_view locationId, std::int64_t level, std::string_view rarity) {
    require(player.gameData["rodLevelReelBonuses"].has(std::to_string(level)), "No rod has that level");
    // Going through changeRods lets lures that use their best rod move to the new one if it is
    // better.
    changeRods(player, ownedLocation(player, locationId),
               [&](Json::Array& rods) { rods.push_back(newRod(player, locationId, level, rarity)); });
}

// Squaring makes the top of the range rare, which is what makes a redraw worth its price.
double drawPerkValue(Player& player, std::string_view perk) {
    const auto& range = player.rules["rodPerks"][perk];
    // A fraction of 0.5 lands a quarter of the way up: in a range of 1 to 5 that is 2.
    const double value = std::lerp(range["min"].number(), range["max"].number(), std::pow(player.dice.fraction(), 2));
    return std::round(value * 10) / 10;
}

bool hasPerk(const Json& rod, std::string_view perk) {
    const RodRecord record(rod);
    const auto& slots = record.perksPerSlot().items();
    const auto slot = std::find(slots.begin(), slots.end(), perk);
    // Slots count from 0, so a level 2 rod has the perks in slots 0 and 1. A perk found in no slot
    // is never had.
    return slot != slots.end() && slot - slots.begin() < record.level().integer();
}

const Json& bestRodFor(const Json& location, const Json& fish) {
    // The lowest rarity that is enough for the fish, else the highest there is; within it the highest level.
    const auto shortcomings = [needed = rarityRank(fish["rarity"])](const Json& rod) {
        const RodRecord record(rod);
        const int rank = rarityRank(record.rarity());
        // Tuples compare left to right, and false sorts before true. For a needed rank of 2, rods
        // of rank 1, 3 and 4 give (true, 1), (false, 1) and (false, 2), so rank 3 wins whatever
        // the levels. On a full tie the earlier rod is taken.
        return std::tuple(rank < needed, std::abs(rank - needed), -record.level().integer());
    };
    // The location must hold at least one rod, since the result is dereferenced unchecked.
    return *std::ranges::min_element(LocationRecord(location).rods().items(), {}, shortcomings);
}

void changeRods(Player& player, Json& location, const std::function<void(Json::Array&)>& change) {
    // Taken before `change` runs, as only the old rods can tell whether a lure was on its best
    // one.
    const auto before = location;
    const LocationRecord record(location);
    auto& rods = record.rods().items();
    change(rods);
    for (auto& [fishId, lure] : record.lures().members()) {
        const auto& fish = player.tables.fish(fishId);
        auto& rodId = LureRecord(lure).selectedRodId();
        const bool gone = std::ranges::none_of(rods, [&](const Json& rod) { return RodRecord(rod).id() == rodId; });
        // A lure on any other rod that still exists keeps it. A rod picked by hand that was also
        // the best counts as the best, so that lure moves on too.
        if (gone || rodId == RodRecord(bestRodFor(before, fish)).id())
            rodId = RodRecord(bestRodFor(location, fish)).id();
    }
}

} // namespace tidelark::server
