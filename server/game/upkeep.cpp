#include "server/game/upkeep.h"

#include "server/game/player.h"
#include "server/game/progress/lure_school.h"

namespace tidelark::server {
namespace {

void startNewDay(Player& player) {
    player.user["fish"]["dailyCatchLimit"] = {{"totalCaught", 0}, {"expireTime", formatTime(nextMidnight(player.now))}};

    const auto& wheelRules = player.rules["wheel"];
    auto& wheel = player.user["prizeWheel"];
    wheel["freeSpins"] = std::max(wheel["freeSpins"].integer(), wheelRules["freeSpinsPerDay"].integer());
}

} // namespace

void openWheelIfClosed(Player& player) {
    auto& wheel = player.user["prizeWheel"];
    if (!player.hasPassed(wheel["endTime"]) || isLockedByLureSchool(player, "PrizeWheel")) return;
    const std::chrono::days run(player.rules["wheel"]["days"].integer() - 1);
    wheel["endTime"] = formatTime(nextMidnight(player.now) + run);
}

void runUpkeep(Player& player) {
    if (player.hasPassed(player.user["fish"]["dailyCatchLimit"]["expireTime"])) startNewDay(player);
    openWheelIfClosed(player);
}

} // namespace tidelark::server
