// The game's numbers, read from the files of content/data. What a file has under `published` goes to the clients as
// their static game data; what it has under `rules` stays on the server.
#pragma once

#include "platform/files.h"
#include "server/support/json.h"

namespace tidelark::server {

class Tables {
public:
    static constexpr int MAX_STARS = 13;

    explicit Tables(const Path& folder);

    const Json& gameData() const { return _gameData; }
    const Json& rules() const { return _rules; }

    /// Each refuses an unknown id.
    const Json& fish(std::string_view id) const { return entry("fish", id); }
    const Json& location(std::string_view id) const { return entry("fishingLocations", id); }
    const Json& reward(std::string_view id) const { return entry("rewards", id); }

    const Json& locationOf(const Json& fish) const { return location(fish["locationId"].text()); }
    /// The species of a location, without its generic lure.
    std::vector<const Json*> speciesAt(std::string_view locationId) const;
    /// The upgrade that brings a lure for `fish` to `level`. Null above the top.
    const Json& lureLevel(const Json& fish, std::int64_t level) const;

private:
    Json _gameData;
    Json _rules;

    const Json& entry(std::string_view table, std::string_view id) const;
};

bool isGeneric(const Json& fish);
/// From 0 for "generic" to 5 for "legendary".
int rarityRank(const Json& rarity);

} // namespace tidelark::server
