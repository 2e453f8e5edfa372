// The locations that a player has opened, with the lures and rods kept at each.
#pragma once

#include "server/game/player.h"

#include <functional>

namespace tidelark::server {

struct OwnedRod {
    Json& location;
    Json& rod;
};

/// Each refuses what the player does not own.
Json& ownedLocation(Player& player, std::string_view locationId);
Json& ownedLure(Player& player, std::string_view fishId);
OwnedRod ownedRod(Player& player, std::string_view rodId);

/// Null when the player has no lure for the fish.
const Json& findLure(const Player& player, const Json& fish);

/// Gives the location its generic lure, its first lures and a rod.
void openLocation(Player& player, std::string_view locationId);
/// The first copy of a lure is the lure itself.
void addLureCopies(Player& player, std::string_view fishId, std::int64_t count);
void addRod(Player& player, std::string_view locationId, std::int64_t level, std::string_view rarity);
double drawPerkValue(Player& player, std::string_view perk);
/// A rod has one perk for each of its levels.
bool hasPerk(const Json& rod, std::string_view perk);

/// The rod that the lure for `fish` uses unless the player has chosen another.
const Json& bestRodFor(const Json& location, const Json& fish);

/// Runs a change to a location's rods. Lures that were on their best rod, or whose rod is gone, move to the new best.
void changeRods(Player& player, Json& location, const std::function<void(Json::Array& rods)>& change);

} // namespace tidelark::server
