/*
 * Gives the other adventure code its access to the rules and to the player's entries, both keyed
 * by adventure id, and lets a driver end or restart an adventure. While adventures are held,
 * definitions() is empty, so loops over it do nothing, but the player's records stay as they are.
 */
#include "server/game/adventures/adventures.h"

#include "server/game/adventures/running.h"
#include "server/game/records/adventures.h"
#include "server/shared/leaderboards.h"
#include "server/support/refusal.h"
#include "server/support/time.h"

#include <atomic>

namespace tidelark::server {
namespace adventures {
namespace {

/// For the whole process, which the journey driver gives to one journey and its restarts.
std::atomic<bool> held = false;

} // namespace

const Json& definitions(const Player& player) {
    static const Json none = Json::object();
    return held ? none : player.rules["adventures"];
}

Json& records(Player& player) {
    return adventureDataOf(player).activeAdventures();
}

// A goal with neither currency gives an empty object, which pay() passes over.
Json goalReward(const Json& goal) {
    Json reward = Json::object();
    for (const auto* currency : {"virtual", "premium"})
        if (goal.has(currency)) reward[currency] = goal[currency];
    return reward;
}

bool hasEnded(const Player& player, const Json& record) {
    return player.hasPassed(AdventureEntry(record).expirationTime());
}

} // namespace adventures

using namespace adventures;

void holdAdventures(bool hold) {
    held = hold;
}

void endAdventure(Player& player, std::string_view id) {
    require(records(player).has(id), "The player has no such adventure");
    // The expiry time is what hasEnded() reads, so moving it to now is enough; the entry and its
    // unclaimed rewards stay.
    AdventureEntry(records(player)[id]).expirationTime() = formatTime(player.now);
}

void restartAdventure(Player& player, Leaderboard& board, std::string_view id) {
    require(definitions(player).has(id), "There is no such adventure");
    const auto& rules = definitions(player)[id];
    records(player).erase(id);
    // startAdventures() skips an id found among either the active or the completed adventures, so
    // both entries must go first.
    adventureDataOf(player).completedAdventures().erase(id);
    adventureNotesOf(player).erase(id);
    if (rules.has("group")) board.remove(rules["group"].text(), player.id);
    startAdventures(player);
}

} // namespace tidelark::server
