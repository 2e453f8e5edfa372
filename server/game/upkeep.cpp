/*
 * Catches a player up with the time that has passed: runUpkeep resets the day, reopens the wheel
 * and then calls the registered handlers. Handlers and midnight messages are added by the
 * constructors of Upkeep and MidnightMessage. The midnight task loads each logged-in player, which
 * runs that upkeep, pushes the messages and books itself for the next midnight, so
 * scheduleMidnight only has to start the chain.
 */
#include "server/game/upkeep.h"

#include "server/game/player.h"
#include "server/game/progress/lure_school.h"
#include "server/game/records/fishing.h"
#include "server/game/records/wheel.h"
#include "server/session/sessions.h"
#include "server/world.h"

#include <map>
#include <vector>

namespace tidelark::server {
namespace {

constexpr std::string_view MIDNIGHT = "upkeep.midnight";

// Made on first use, because Upkeep objects in other source files may register before this file's
// own statics exist. The map keeps only a view of each name, so the text must outlive it, as a
// literal does.
std::map<std::string_view, Upkeep::Handler>& registered() {
    static std::map<std::string_view, Upkeep::Handler> handlers;
    return handlers;
}

void startNewDay(Player& player) {
    // A new day's count starts from nothing.
    fishingOf(player).dailyCatchLimit().json() = newDailyCatchLimit(formatTime(nextMidnight(player.now)));

    const auto& wheelRules = player.rules["wheel"];
    auto& freeSpins = prizeWheelOf(player).freeSpins();
    // Tops up without adding or taking away: with 1 a day, 0 spins become 1 and 3 stay 3.
    freeSpins = std::max(freeSpins.integer(), wheelRules["freeSpinsPerDay"].integer());
}

std::vector<MidnightMessage::Content>& midnightMessages() {
    static std::vector<MidnightMessage::Content> contents;
    return contents;
}

// Loading a player runs its upkeep, and its client is told what changed.
void catchUpAtMidnight(TaskCall& task) {
    if (task.world.sessions)
        for (const auto& userId : task.world.sessions->loggedInUserIds())
            if (const auto* player = task.effects.findPlayer(userId))
                for (const auto content : midnightMessages()) task.pushTo(userId, content(*player));
    task.world.scheduler.schedule(nextMidnight(task.world.now()), MIDNIGHT);
}

const Task midnight{MIDNIGHT, catchUpAtMidnight};

} // namespace

void openWheelIfClosed(Player& player) {
    auto& endTime = prizeWheelOf(player).endTime();
    if (!player.hasPassed(endTime) || isLockedByLureSchool(player, "PrizeWheel")) return;
    // The next midnight already closes the first day, so a run of 7 days ends 6 days after it.
    const std::chrono::days run(player.rules["wheel"]["days"].integer() - 1);
    endTime = formatTime(nextMidnight(player.now) + run);
}

void runUpkeep(Player& player) {
    if (player.hasPassed(fishingOf(player).dailyCatchLimit().expireTime())) startNewDay(player);
    openWheelIfClosed(player);
    for (const auto& [name, handler] : registered()) handler(player);
}

Upkeep::Upkeep(std::string_view name, Handler handler) {
    if (!registered().emplace(name, handler).second) throw InvalidOperation(std::string(name) + " is defined twice");
}

MidnightMessage::MidnightMessage(Content content) {
    midnightMessages().push_back(content);
}

void scheduleMidnight(World& world) {
    auto transaction = world.accounts.transaction();
    // The task outlives a restart in the table, and a second one would double every midnight from
    // then on.
    if (world.accounts.database().number("SELECT COUNT(*) FROM tasks WHERE kind = ?", {MIDNIGHT}) == 0)
        world.scheduler.schedule(nextMidnight(world.now()), MIDNIGHT);
    transaction.commit();
}

} // namespace tidelark::server
