/*
 * Builds the game's tables once from a folder of JSON files and answers lookups in them. The
 * constructor merges the files one after another, has completeGameData finish the result, then
 * stamps it with a hash. Lookups hand out references and pointers into that data, so they must not
 * outlive the Tables.
 */
#include "server/game/tables.h"

#include "platform/codec/digest.h"
#include "server/game/game_data.h"
#include "server/support/refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace tidelark::server {
namespace {

// The set sorts the paths, so the merge order does not hang on the directory's. A folder that
// cannot be opened yields no files and ends in the same IoError as an empty one.
std::set<Path> tableFiles(const Path& folder) {
    std::set<Path> files;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored))
        if (file.path().extension() == ".json") files.insert(file.path());
    if (files.empty()) throw IoError(fmt::format("No game tables in {}; build the content first", folder.string()));
    return files;
}

} // namespace

Tables::Tables(const Path& folder) {
    for (const auto& file : tableFiles(folder)) {
        const auto table = Json::parse(readFile(file));
        if (table.has("published")) _gameData.merge(table["published"]);
        if (table.has("rules")) _rules.merge(table["rules"]);
    }
    completeGameData(_gameData, _rules);
    // Taken last, so the hash covers the completed data but not itself.
    _gameData["shaHash"] = toHex(sha256(_gameData.dump()));
}

const Json& Tables::entry(std::string_view table, std::string_view id) const {
    const auto& found = _gameData[table][id];
    if (found.isNull()) throw Refusal("INVALID_DATA", fmt::format("No {:?} among the {}", id.substr(0, 64), table));
    return found;
}

std::vector<const Json*> Tables::speciesAt(std::string_view locationId) const {
    std::vector<const Json*> species;
    for (const auto& [id, fish] : _gameData["fish"].members())
        if (fish["locationId"] == locationId && !isGeneric(fish)) species.push_back(&fish);
    return species;
}

// Upgrades are counted from 0: level 3 is read at "2".
const Json& Tables::lureLevel(const Json& fish, std::int64_t level) const {
    return _gameData["lureUpgrades"][fish["rarity"].text()].atPath(std::to_string(level - 1));
}

bool isGeneric(const Json& fish) {
    return fish["rarity"] == "generic";
}

// The rank is the index in the list, so "epic" gives 3; an unlisted text gives 6.
int rarityRank(const Json& rarity) {
    constexpr std::array<std::string_view, 6> RARITIES{"generic", "common", "rare", "epic", "mythical", "legendary"};
    return int(std::ranges::find(RARITIES, rarity.text()) - RARITIES.begin());
}

} // namespace tidelark::server
