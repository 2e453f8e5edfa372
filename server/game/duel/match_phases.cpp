// How a duel moves on: from the choice of fish to the fishing, on the players' word or at the end of each phase's
// time, and what becomes of a match whose player's link drops.
#include "server/game/duel/match.h"
#include "server/game/records/duel.h"
#include "server/game/records/match.h"
#include "server/session/presence.h"
#include "server/session/sessions.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/support/time.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

using std::chrono::seconds;

constexpr auto READY_TIMEOUT = seconds(20);
/// A fish hooked just before the end is still landed and counted.
constexpr auto LAST_CATCH_GRACE = seconds(8);

} // namespace

void completeSelection(Effects& effects, World& world, Json& json, TimePoint now) {
    const Match match(json);
    if (match.phase() != "selectFish") return;
    const auto& players = match.players().items();
    for (const auto& each : players) {
        const auto& userId = MatchPlayer(each).userId().text();
        auto& pick = match.selectionOf(userId);
        const auto& options = match.optionsOf(userId).items();
        if (pick.isNull() && !options.empty()) pick = options.front();
    }
    // Two different targets: a second player who picked the first one's fish gets another of their options.
    const auto& firstId = match.player(0).userId().text();
    const auto& secondId = match.player(1).userId().text();
    auto& second = match.selectionOf(secondId);
    if (second == match.selectionOf(firstId))
        for (const auto& option : match.optionsOf(secondId).items())
            if (option != match.selectionOf(firstId)) {
                second = option;
                break;
            }
    match.targets() = Json::array({match.selectionOf(firstId), match.selectionOf(secondId)});
    match.phase() = "selected";
    emitMatchEvent(effects, json, "H2HSelectFishCompleteEvent", now,
                   newSelectFishCompleteEvent(match.selections(), match.targets()));
    world.scheduler.cancel("duel.selectEnds", match.id().text());
    // The tutorial waits for the player to switch both boosts on, however long that takes.
    if (!match.tutorial().flagOr(false))
        world.scheduler.schedule(now + READY_TIMEOUT, "duel.readyTimeout", match.id().text());
}

void startCatch(Effects& effects, World& world, Json& json, TimePoint now) {
    const Match match(json);
    if (match.phase() != "selected") return;
    const auto end = now + DUEL_CATCH_TIME;
    match.phase() = "catch";
    match.expireTime() = formatTime(end);
    emitMatchEvent(effects, json, "H2HCatchFishStartedEvent", now, newCatchFishStartedEvent(formatTime(end)));
    world.scheduler.cancel("duel.readyTimeout", match.id().text());
    world.scheduler.schedule(end + LAST_CATCH_GRACE, "duel.catchEnds", match.id().text());
    for (const auto& each : match.players().items())
        if (const MatchPlayer player(each); player.isBot())
            startBot(world, "duel", player.userId().text(), match.id().text(), now + seconds(3));
}

namespace {

// Tasks

/// The end of a phase's time moves the match on, if it is still there.
template <void (*moveOn)(Effects&, World&, Json&, TimePoint)>
void phaseEnds(TaskCall& task) {
    auto match = loadMatch(task.world, task.subject);
    if (match.isNull()) return;
    moveOn(task.effects, task.world, match, task.world.now());
    saveMatch(task.world, match);
}

void endCatch(Effects& effects, World& world, Json& match, TimePoint now) {
    completeMatch(effects, world, match, now);
}

/// Past the time a player had to come back, the match is the other's.
void reconnectEnds(TaskCall& task) {
    auto json = loadMatch(task.world, task.subject);
    const Match match(json);
    const auto userId = ReconnectTaskData(task.data).userId().textOr();
    if (json.isNull() || match.isComplete() || !match.away().has(userId)) return;
    if (task.world.sessions && task.world.sessions->presenceOf(userId).connected) return;
    completeMatch(task.effects, task.world, json, task.world.now(), userId, "DISCONNECTED");
    saveMatch(task.world, json);
}

/// Tells the match of a player whose link dropped, with the time they have to come back, and of their return.
void followConnection(TaskCall& task, std::string_view userId, const Presence& presence) {
    auto* player = task.effects.findPlayer(userId);
    if (!player) return;
    auto json = loadMatch(task.world, duelNotesOf(*player).matchId().textOr());
    const Match match(json);
    if (json.isNull() || match.isComplete()) return;
    const auto now = task.world.now();
    auto& away = match.away();
    const std::string id(userId);
    Json members = newConnectionStatusEvent(id, presence.connected);
    if (presence.connected) {
        if (!away.has(id)) return;
        task.world.scheduler.cancel(AwayPlayer(away[id]).task().integer());
        away.erase(id);
    } else {
        if (away.has(id)) return;
        const auto until = now + seconds(player->rules["duel"]["reconnectSeconds"].integerOr(30));
        members = newAwayStatusEvent(id, formatTime(until));
        away[id] = newAwayPlayer(
            formatTime(until),
            task.world.scheduler.schedule(until, "duel.reconnectEnds", match.id().text(), newReconnectTaskData(id)));
    }
    emitMatchEvent(task.effects, json, "UserConnectionStatusEvent", now, members);
    saveMatch(task.world, json);
}

const Task selectEndsTask{"duel.selectEnds", phaseEnds<completeSelection>};
const Task reconnectEndsTask{"duel.reconnectEnds", reconnectEnds};
const PresenceWatch duelPresence{"duel", followConnection};
const Task readyTimeoutTask{"duel.readyTimeout", phaseEnds<startCatch>};
const Task catchEndsTask{"duel.catchEnds", phaseEnds<endCatch>};

} // namespace
} // namespace tidelark::server
