/*
 * Expands the game data in place, copying keys into their records and deriving pack previews, lure
 * ladders and star rewards from the rules, which stay unchanged. `completeGameData` runs the
 * steps, and each helper fills its own part of the document. An unknown pack stops the work
 * midway, with the earlier changes already made.
 */
#include "server/game/game_data.h"

#include <cmath>

namespace tidelark::server {
namespace {

// One kind of pack: the reward's list of ids, the rules table they refer to, the list under the
// reward's `packItemsPreview`, and the top-level table of previews by bag type.
struct PackKind {
    std::string_view idsInReward;
    std::string_view table;
    std::string_view previewInReward;
    std::string_view previewsByBag;
};

constexpr PackKind PACK_KINDS[] = {
    {"fishPackIds", "lurePacks", "fishPackIds", "fishPackItemsByBag"},
    {"rodPackIds", "rodPacks", "rodPackItems", "rodPackItemsByBag"},
    {"boostPackIds", "boostPacks", "boostPackItems", "boostPackItemsByBag"},
};

void copyKeysInto(Json& table, std::string_view member) {
    for (auto& [key, record] : table.members()) record[member] = key;
}

std::int64_t scaled(const Json& amount, const Json& factor) {
    // Halves round away from zero: 25 times 0.5 gives 13.
    return std::llround(amount.number() * factor.number());
}

Json previewOf(const Json& packs, std::string_view id) {
    if (!packs.has(id)) throw KeyNotFound("Unknown pack " + std::string(id));
    auto preview = packs[id];
    preview["id"] = id;
    return preview;
}

void addPackPreviews(Json& gameData, const Json& rules, const PackKind& kind) {
    const auto& packs = rules[kind.table];
    for (auto& [id, reward] : gameData["rewards"].members()) {
        // Set even when the reward has no such packs, so the preview list is then empty and not
        // absent.
        auto& previews = reward["packItemsPreview"][kind.previewInReward] = Json::array();
        for (const auto& packId : std::as_const(reward)[kind.idsInReward].items())
            previews.append(previewOf(packs, packId.text()));
    }
    // A pack's id ends in its bag type. The first pack of a bag type stands for it: later ones are those of a
    // location or of a single boost.
    for (const auto& [id, pack] : packs.members()) {
        // An id without a dot serves whole as its bag type, because `npos + 1` wraps to 0.
        auto& preview = gameData[kind.previewsByBag][id.substr(id.rfind('.') + 1)];
        if (preview.isNull()) preview = previewOf(packs, id);
    }
}

void addLureLadders(Json& gameData, const Json& rules) {
    for (const auto& [rarity, scale] : rules["lureScales"].members()) {
        auto& ladder = gameData["lureUpgrades"][rarity];
        for (auto step : rules["lureLevels"].items()) {
            // The ladder's size doubles as the level counter, so it has to start empty. A top
            // level of 3 stops after three steps; one beyond the end of `lureLevels` gives a
            // shorter ladder.
            if (scale["topLevel"] == ladder.size()) break;
            step.merge({{"rarity", rarity}, {"level", ladder.size() + 1}});
            // Scaled from the shared base step, not from the step before: a cost of 150 at a scale
            // of 1.5 becomes 225.
            for (const auto* member : {"instances", "coinCost", "xpGained"})
                step[member] = scaled(step[member], scale[member]);
            ladder.append(std::move(step));
        }
    }
}

void addFishStarRewards(Json& gameData, const Json& rules) {
    for (const auto& [rarity, coinFactor] : rules["fishStarCoinFactors"].members()) {
        for (auto item : rules["fishStars"].items()) {
            const auto stars = item["stars"].integer();
            item["rarity"] = rarity;
            // Amounts in other currencies are the same for all rarities.
            if (item["currencyType"] == "Virtual") item["amount"] = scaled(item["amount"], coinFactor);
            gameData["fishStarRewards"][rarity][std::to_string(stars)] = std::move(item);
        }
    }
}

void addStarRoads(Json& gameData, const Json& rules) {
    for (const auto& [id, location] : gameData["fishingLocations"].members()) {
        const auto& level = location["locationLevel"];
        // Keyed by the location's level, not its id. The road is a copy, so stamping the level
        // leaves the rules' own road as it was.
        auto& road = gameData["locationStarRewards"][level.dump()] = rules["starRoad"];
        for (auto& milestone : road.items()) milestone["level"] = level;
    }
}

} // namespace

void completeGameData(Json& gameData, const Json& rules) {
    for (const auto* table : {"fish", "fishingLocations", "rewards"}) copyKeysInto(gameData[table], "id");
    copyKeysInto(gameData["reelInputConfigs"], "difficulty");
    for (auto& [id, reward] : gameData["rewards"].members())
        if (!reward.has("metadata")) reward["metadata"] = Json::object();
    // Readers take settings as text, as the reel bonus does before parsing its number, so a
    // numeric 20 becomes "20".
    for (auto& [key, value] : gameData["settings"].members())
        if (!value.isText()) value = value.dump();
    for (auto& [group, tiers] : gameData["lureSchoolGroups"].members())
        for (auto& tier : tiers.items()) tier["group"] = group;

    for (const auto& kind : PACK_KINDS) addPackPreviews(gameData, rules, kind);
    addLureLadders(gameData, rules);
    addFishStarRewards(gameData, rules);
    addStarRoads(gameData, rules);
}

} // namespace tidelark::server
