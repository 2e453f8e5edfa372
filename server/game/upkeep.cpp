#include "server/game/upkeep.h"

#include "server/game/player.h"

namespace tidelark::server {
namespace {

void startNewDay(Player& player) {
    player.user["fish"]["dailyCatchLimit"] = {{"totalCaught", 0}, {"expireTime", formatTime(nextMidnight(player.now))}};

    const auto& wheelRules = player.rules["wheel"];
    auto& wheel = player.user["prizeWheel"];
    wheel["freeSpins"] = std::max(wheel["freeSpins"].integer(), wheelRules["freeSpinsPerDay"].integer());
    if (player.hasPassed(wheel["endTime"]))
        wheel["endTime"] = formatTime(nextMidnight(player.now) + std::chrono::days(wheelRules["days"].integer() - 1));
}

} // namespace

void runUpkeep(Player& player) {
    if (player.hasPassed(player.user["fish"]["dailyCatchLimit"]["expireTime"])) startNewDay(player);
}

} // namespace tidelark::server
