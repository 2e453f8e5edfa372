/*
 * Turns experience into levels. Each level gained is set, rewarded and announced in turn, and
 * setting a level writes a new record and opens the locations it has reached.
 */
#include "server/game/progress/levels.h"

#include "server/game/equipment/inventory.h"
#include "server/game/records/progress.h"
#include "server/game/rewards/rewards.h"
#include "server/support/refusal.h"

namespace tidelark::server {
namespace {

/// The table's last row serves for every level beyond it.
const Json& rowFor(const Player& player, std::int64_t level) {
    // The level must be at least 1, since 0 would wrap around in the subtraction. With 50 rows,
    // level 60 reads row 49, the last.
    const auto& rows = player.rules["levels"].items();
    return rows[std::min(std::size_t(level), rows.size()) - 1];
}

} // namespace

void gainExperience(Player& player, std::int64_t experience) {
    const auto progress = levelRecordOf(player);
    experience += progress.xp().integer();
    // With 80 held, 100 required and 150 gained, 230 pays for one level and leaves 130 to compare
    // with the next requirement. The old requirement is subtracted before setLevel replaces it.
    while (experience >= progress.xpRequired().integer()) {
        experience -= progress.xpRequired().integer();
        setLevel(player, player.level() + 1);
        const auto rewarded = giveReward(player, rowFor(player, player.level())["reward"]);
        announcedLevelUpsOf(player).append(newLevelUp(player.level(), rewarded));
    }
    progress.xp() = experience;
}

void setLevel(Player& player, std::int64_t level) {
    require(level >= 1, "Levels start at 1");
    // A level set, reached or not, starts its experience from nothing.
    levelRecordOf(player).json() = newLevelRecord(level, rowFor(player, level)["xpRequired"]);
    for (const auto& [id, location] : player.gameData["fishingLocations"].members())
        if (location["unlockLevel"].integer() <= level) openLocation(player, id);
}

} // namespace tidelark::server
