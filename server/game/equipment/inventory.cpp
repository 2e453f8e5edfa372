#include "server/game/equipment/inventory.h"

#include "server/support/refusal.h"

#include <algorithm>
#include <cmath>

namespace tidelark::server {
namespace {

Json newLure(const Json& location, const Json& fish) {
    return {
        {"fishId", fish["id"]}, {"level", 1}, {"instances", 0}, {"selectedRodId", bestRodFor(location, fish)["id"]}};
}

/// The first slot always holds the table's first perk, so that a new rod is good for every fish.
Json drawPerkOrder(Player& player) {
    Json::Array perks;
    for (const auto& [perk, range] : player.rules["rodPerks"].members()) perks.emplace_back(perk);
    for (auto last = perks.size() - 1; last > 1; --last) std::swap(perks[last], perks[1 + player.dice.index(last)]);
    return perks;
}

Json newRod(Player& player, std::string_view locationId, std::int64_t level, std::string_view rarity) {
    const auto species = player.tables.speciesAt(locationId);
    Json rod{{"id", "rod_" + std::to_string(player.nextSerial())},
             {"level", level},
             {"rarity", rarity},
             {"perksPerSlot", drawPerkOrder(player)},
             {"weightPerkFishId", (*species[player.dice.index(species.size())])["id"]}};
    for (const auto& [perk, range] : player.rules["rodPerks"].members())
        rod["perkValues"][perk] = drawPerkValue(player, perk);
    return rod;
}

} // namespace

Json& ownedLocation(Player& player, std::string_view locationId) {
    auto& locations = player.user["Inventory"]["locations"];
    require(locations.has(locationId), "The location is not open yet");
    return locations[locationId];
}

Json& ownedLure(Player& player, std::string_view fishId) {
    auto& lures = ownedLocation(player, player.tables.fish(fishId)["locationId"].text())["lures"];
    require(lures.has(fishId), "The player has no such lure");
    return lures[fishId];
}

OwnedRod ownedRod(Player& player, std::string_view rodId) {
    for (auto& [id, location] : player.user["Inventory"]["locations"].members())
        for (auto& rod : location["rods"].items())
            if (rod["id"] == rodId) return {location, rod};
    throw Refusal("REQUIREMENTS_NOT_MET", "The player has no such rod");
}

const Json& findLure(const Player& player, const Json& fish) {
    return player.user["Inventory"]["locations"][fish["locationId"].text()]["lures"][fish["id"].text()];
}

void openLocation(Player& player, std::string_view locationId) {
    auto& location = player.user["Inventory"]["locations"][locationId];
    if (!location.isNull()) return;

    const auto& firstLures = player.rules["firstLures"][locationId].items();
    location = {{"locationId", locationId},
                {"level", player.tables.location(locationId)["locationLevel"]},
                {"selectedLureId", firstLures.at(0)},
                {"rods", Json::array({newRod(player, locationId, 1, "common")})}};
    for (const auto& fishId : firstLures) addLureCopies(player, fishId.text(), 1);
}

void addLureCopies(Player& player, std::string_view fishId, std::int64_t count) {
    require(count > 0, "The number of lures must be positive");
    const auto& fish = player.tables.fish(fishId);
    auto& location = ownedLocation(player, fish["locationId"].text());
    auto& lure = location["lures"][fishId];
    if (lure.isNull()) {
        lure = newLure(location, fish);
        --count;
    }
    lure["instances"].add(count);
}

void addRod(Player& player, std::string_view locationId, std::int64_t level, std::string_view rarity) {
    require(player.gameData["rodLevelReelBonuses"].has(std::to_string(level)), "No rod has that level");
    changeRods(player, ownedLocation(player, locationId),
               [&](Json::Array& rods) { rods.push_back(newRod(player, locationId, level, rarity)); });
}

// Squaring makes the top of the range rare, which is what makes a redraw worth its price.
double drawPerkValue(Player& player, std::string_view perk) {
    const auto& range = player.rules["rodPerks"][perk];
    const double value = std::lerp(range["min"].number(), range["max"].number(), std::pow(player.dice.fraction(), 2));
    return std::round(value * 10) / 10;
}

bool hasPerk(const Json& rod, std::string_view perk) {
    const auto& slots = rod["perksPerSlot"].items();
    const auto slot = std::find(slots.begin(), slots.end(), perk);
    return slot != slots.end() && slot - slots.begin() < rod["level"].integer();
}

const Json& bestRodFor(const Json& location, const Json& fish) {
    // The lowest rarity that is enough for the fish, else the highest there is; within it the highest level.
    const auto shortcomings = [needed = rarityRank(fish["rarity"])](const Json& rod) {
        const int rank = rarityRank(rod["rarity"]);
        return std::tuple(rank < needed, std::abs(rank - needed), -rod["level"].integer());
    };
    return *std::ranges::min_element(location["rods"].items(), {}, shortcomings);
}

void changeRods(Player& player, Json& location, const std::function<void(Json::Array&)>& change) {
    const auto before = location;
    auto& rods = location["rods"].items();
    change(rods);
    for (auto& [fishId, lure] : location["lures"].members()) {
        const auto& fish = player.tables.fish(fishId);
        auto& rodId = lure["selectedRodId"];
        const bool gone = std::ranges::none_of(rods, [&](const Json& rod) { return rod["id"] == rodId; });
        if (gone || rodId == bestRodFor(before, fish)["id"]) rodId = bestRodFor(location, fish)["id"];
    }
}

} // namespace tidelark::server
