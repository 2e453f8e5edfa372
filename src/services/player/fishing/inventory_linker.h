// Files lures, rods and locations in the player's inventory and links them to each other and to the game data, so that
// screens can read everything without lookups. What the player did not have before is marked new in their settings.
// An entry that names something unknown is logged and passed over, and the rest still applies.
#pragma once

#include "services/player/fishing/inventory.h"

namespace tidelark {

struct ClientSettings;
struct GlobalGameData;
struct User;

class InventoryLinker {
public:
    /// `gameData` may be empty: its links are then made when it arrives.
    InventoryLinker(const User& user, Ref<GlobalGameData> gameData);

    void relinkAll();
    void linkLocation(const Ref<UserLocation>& location);
    void applyLocations(const std::vector<Ref<UserLocation>>& locations);
    void applyLure(const Ref<UserLure>& lure);
    void applyRod(const Ref<UserRod>& rod);

    bool needToSaveClientSettings() const { return _markedAnyNew; }

private:
    void linkRod(UserRod& rod, const UserLocation& location) const;
    void linkLure(UserLure& lure) const;
    Ref<Fish> fishOf(const UserLure& lure) const;
    void markNew(OrderedSet<std::string> ClientSettings::* marks, const std::string& id);

    Ref<Inventory> _inventory;
    Ref<ClientSettings> _settings;
    Ref<GlobalGameData> _gameData;
    bool _markedAnyNew = false;
};

} // namespace tidelark
