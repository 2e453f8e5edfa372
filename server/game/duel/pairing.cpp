// How two players meet for a duel: at a lake that both may fish, with a bot when nobody comes, again after a match,
// or in a friend's lobby. Each join waits as a shared record "duelWait" under its player's id.
#include "platform/log.h"
#include "server/game/duel/duel.h"
#include "server/game/duel/match.h"
#include "server/game/records/duel.h"
#include "server/game/records/duel_waits.h"
#include "server/game/records/inventory.h"
#include "server/game/records/match.h"
#include "server/game/social/friends.h"
#include "server/game/tables.h"
#include "server/session/presence.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

using std::chrono::seconds;

constexpr const char* FTUE_BOT = "bot:ftue:1:1";
constexpr const char* TUTORIAL_LOCATION = "location_1";

/// The locations the player has open among the levels asked for (all of them when none are), highest level first.
Json eligibleLocations(Player& player, const Json& request) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    const auto& wanted = request["eligibleLocations"];
    for (const auto& [id, owned] : inventoryOf(player).locations().members()) {
        const auto level = player.tables.location(id)["locationLevel"].integerOr(0);
        if (wanted.items().empty() || wanted.contains(Json(level))) found.emplace_back(level, id);
    }
    std::ranges::sort(found, std::greater());
    auto ids = Json::array();
    for (const auto& [level, id] : found) ids.append(id);
    require(ids.size() > 0, "None of the locations asked for is open");
    return ids;
}

/// The highest of `mine` that `theirs` holds too; empty when they share none.
std::string sharedLocation(const Json& mine, const Json& theirs) {
    for (const auto& id : mine.items())
        if (theirs.contains(id)) return std::string(id.text());
    return {};
}

void pairWithBot(TaskCall& task) {
    auto json = task.world.shared.load("duelWait", task.subject);
    if (json.isNull()) return;
    const DuelWait waiting(json);
    task.world.shared.removeKeepingTasks("duelWait", task.subject);
    auto& player = task.playerById(task.subject);
    const std::string botId = isTutorialDuel(player) ? FTUE_BOT : "bot:duel:" + task.world.shared.newId("duelBot");
    auto& bot = ensureBot(task.effects, botId, isTutorialDuel(player) ? 0.05 : skillFor(player));
    const auto match = startMatch(task.effects, task.world, player, bot, waiting.locationIds().items().at(0).text(),
                                  {.firstWishes = waiting.wishes()});
    task.pushTo(player.id, joinResponse(waiting.requestId(), match));
}

const Task pairWithBotTask{"duel.pairWithBot", pairWithBot};

/// A join that waits for a rival, a rematch or a friend; any earlier wait of the player's gives way to it.
void waitFor(Call& call, const Json& wait, const std::vector<std::string>& keys = {}) {
    call.world.shared.removeKeepingTasks("duelWait", call.player.id);
    call.world.scheduler.cancel("duel.pairWithBot", call.player.id);
    call.world.shared.save("duelWait", call.player.id, wait, keys);
}

Json rematchStatus(const Json& matchId, std::string_view otherId, std::string_view status) {
    return {{"topic", "h2h"},
            {"type", "H2HOpponentRematchStatusMessage"},
            {"matchId", matchId},
            {"userId", otherId},
            {"status", status}};
}

/// The second of the two players to ask starts the new match; a bot never plays again, and a refusal ends the wait.
Json joinRematch(Call& call, const Json& requestId, const Json& oldId) {
    auto& me = call.player;
    const auto json = loadMatch(call.world, oldId.text());
    const Match old(json);
    require(!json.isNull() && isPlayerOf(json, me.id) && old.isComplete(), "There is no finished match to play again");
    const auto otherId = opponentOf(json, me.id);
    if (isBot(otherId)) return joinRefusal(requestId, "REMATCH_REJECTED", "The bot does not play again");
    if (old.rematchRefusedBy().contains(Json(otherId))) {
        call.pushes.push_back(rematchStatus(oldId, otherId, "REJECTED"));
        return joinRefusal(requestId, "REMATCH_REJECTED", "The rival will not play again");
    }
    const auto waiting = call.world.shared.load("duelWait", otherId);
    const DuelWait theirs(waiting);
    if (waiting.isNull() || theirs.rematchOf() != oldId) {
        waitFor(call, newRematchWait(requestId, oldId));
        return Json();
    }
    call.world.shared.removeKeepingTasks("duelWait", otherId);
    auto& other = call.playerById(otherId);
    const auto match = startMatch(call.effects, call.world, other, me, old.locationId().text(),
                                  {.friendMatch = old.friendMatch().flagOr(false)});
    call.pushTo(otherId, rematchStatus(oldId, me.id, "ACCEPTED"));
    call.pushTo(otherId, joinResponse(theirs.requestId(), match));
    call.pushes.push_back(rematchStatus(oldId, otherId, "ACCEPTED"));
    return joinResponse(requestId, match);
}

Json refuseRematch(Call& call, const Json& matchId) {
    const auto& me = call.player.id;
    auto json = loadMatch(call.world, matchId.textOr());
    const Match old(json);
    if (json.isNull() || !isPlayerOf(json, me) || !old.isComplete()) {
        logInfo("Server: a refused rematch of {} is ignored: no finished match of the player's", matchId.textOr());
        return Json();
    }
    if (!old.rematchRefusedBy().contains(Json(me))) old.rematchRefusedBy().append(me);
    saveMatch(call.world, json);
    const auto otherId = opponentOf(json, me);
    const auto waiting = call.world.shared.load("duelWait", otherId);
    if (const DuelWait theirs(waiting); !waiting.isNull() && theirs.rematchOf() == matchId) {
        call.world.shared.removeKeepingTasks("duelWait", otherId);
        call.pushTo(otherId, rematchStatus(matchId, me, "REJECTED"));
        call.pushTo(otherId, joinRefusal(theirs.requestId(), "REMATCH_REJECTED", "The rival will not play again"));
    }
    return Json();
}

// Friend matches: the challenger opens a lobby for one friend, and the two joins with its id meet there.

Json loadLobby(Call& call, const Json& lobbyId) {
    auto lobby = call.world.shared.load("lobby", lobbyId.textOr());
    require(!lobby.isNull() && FriendLobby(lobby).isIn(call.player.id), "The player is in no such lobby");
    return lobby;
}

/// A lobby goes to its players whole, as it is kept.
Json lobbyUpdate(const Json& lobby) {
    return {{"topic", "match"}, {"type", "UserLobbyUpdatedMessage"}, {"userLobby", lobby}};
}

Json joinLobby(Call& call, const Json& requestId, const Json& lobbyId, const Json& request) {
    auto& me = call.player;
    auto json = loadLobby(call, lobbyId);
    const FriendLobby lobby(json);
    if (!lobby.rejectedUserIds().items().empty())
        return joinRefusal(requestId, "MATCH_INVITE_REJECTED", "The friend said no");
    if (const auto current = loadMatch(call.world, lobby.matchId().textOr()); !current.isNull()) {
        if (!Match(current).isComplete()) return joinResponse(requestId, current);
        return joinRefusal(requestId, "MATCH_INVITE_EXPIRED", "The friend match has been played");
    }
    const auto otherId = lobby.creatorUserId() == me.id ? lobby.friendUserId().text() : lobby.creatorUserId().text();
    const auto mine = eligibleLocations(me, request);
    const auto waiting = call.world.shared.load("duelWait", otherId);
    const DuelWait theirs(waiting);
    if (waiting.isNull() || theirs.lobbyId() != lobbyId) {
        waitFor(call, newLobbyWait(requestId, lobbyId, mine));
        return Json();
    }
    auto locationId = sharedLocation(mine, theirs.locationIds());
    // Friends who share no lake meet at the lowest of the challenger's, which every player has.
    if (locationId.empty()) locationId = theirs.locationIds().items().back().text();
    call.world.shared.removeKeepingTasks("duelWait", otherId);
    auto& other = call.playerById(otherId);
    const auto match = startMatch(call.effects, call.world, other, me, locationId, {.friendMatch = true});
    lobby.matchId() = Match(match).id();
    lobby.locked() = true;
    for (const auto* player : {&me, &other}) lobby.matchTokens()[player->id] = duelRecordOf(*player).activeMatchToken();
    call.world.shared.save("lobby", lobbyId.text(), json);
    call.pushTo(lobby.friendUserId().text(), lobbyUpdate(json));
    call.pushTo(otherId, joinResponse(theirs.requestId(), match));
    return joinResponse(requestId, match);
}

Json initiateFriendMatch(Call& call) {
    const auto friendId = call.params["friendUserId"].textOr();
    require(areFriends(call.player, friendId), "Only a friend can be challenged");
    const auto lobbyId = call.world.shared.newId("lobby");
    const Json lobby = newFriendLobby(lobbyId, call.player.id, formatTime(call.player.now), friendId);
    call.world.shared.save("lobby", lobbyId, lobby, {call.player.id, friendId});
    call.pushTo(
        friendId,
        {{"topic", "match"}, {"type", "UserLobbyInvitesReceivedMessage"}, {"userLobbies", Json::array({lobby})}});
    return {{"userLobbyId", lobbyId}};
}

/// Only the invited friend can say no; the challenger's join, if it waits, is answered with the refusal.
Json rejectLobbyInvite(Call& call) {
    auto json = loadLobby(call, call.params["userLobbyId"]);
    const FriendLobby lobby(json);
    const auto& me = call.player.id;
    require(lobby.friendUserId() == me, "Only the invited friend can refuse");
    if (!lobby.rejectedUserIds().contains(Json(me))) lobby.rejectedUserIds().append(me);
    lobby.locked() = true;
    call.world.shared.save("lobby", lobby.id().text(), json);
    const auto creatorId = lobby.creatorUserId().text();
    const auto found = call.world.shared.load("duelWait", creatorId);
    if (const DuelWait waiting(found); !found.isNull() && waiting.lobbyId() == lobby.id()) {
        call.world.shared.removeKeepingTasks("duelWait", creatorId);
        call.pushTo(creatorId, joinRefusal(waiting.requestId(), "MATCH_INVITE_REJECTED", "The friend said no"));
    }
    return Json::object();
}

constexpr std::size_t MAX_GAME_STATE = 1000;

/// An invitation is pushed once, as it is made: a friend who was away then hears of the open ones on coming back.
void resendLobbyInvites(TaskCall& task, std::string_view userId, const Presence& presence) {
    if (!presence.connected) return;
    const std::string id(userId);
    auto open = Json::array();
    for (const auto& lobbyId : task.world.shared.idsFor("lobby", id)) {
        const auto lobby = task.world.shared.load("lobby", lobbyId);
        if (const FriendLobby each(lobby); each.friendUserId() == id && !each.locked().flagOr(false))
            open.append(lobby);
    }
    if (!open.items().empty())
        task.pushTo(id, {{"topic", "match"}, {"type", "UserLobbyInvitesReceivedMessage"}, {"userLobbies", open}});
}

const PresenceWatch lobbyInvitesPresence{"duel.lobbyInvites", resendLobbyInvites};

/// The friend will answer later; what the client keeps with the lobby meanwhile is stored as it is.
Json deferMatchInvite(Call& call) {
    auto json = loadLobby(call, call.params["userLobbyId"]);
    const FriendLobby lobby(json);
    const auto state = call.params["gameState"].textOr();
    require(state.size() <= MAX_GAME_STATE, "The game state is too long");
    lobby.gameStates()[call.player.id] = state;
    call.world.shared.save("lobby", lobby.id().text(), json);
    return Json::object();
}

const Command lobbyCommands[] = {
    {"InitiateFriendMatchCommand", initiateFriendMatch},
    {"RejectUserLobbyInviteCommand", rejectLobbyInvite},
    {"DeferMatchInviteCommand", deferMatchInvite},
};

bool given(const Json& value) {
    return value.isText() && !value.text().empty();
}

} // namespace

Json answerDuelMessage(Call& call, const Json& message) {
    const auto type = message["type"].text();
    auto& player = call.player;
    if (type == "CancelH2HMatchRequest") {
        const auto waiting = call.world.shared.load("duelWait", player.id);
        if (waiting.isNull()) return Json();
        call.world.shared.removeKeepingTasks("duelWait", player.id);
        call.world.scheduler.cancel("duel.pairWithBot", player.id);
        return joinRefusal(DuelWait(waiting).requestId(), "CANCELLED_MATCH_REQUEST", "The player cancelled");
    }
    if (type == "RejectH2HRematchMatchRequest") return refuseRematch(call, message["matchId"]);
    if (type != "JoinH2HMatchRequest") return Json();
    const auto& requestId = message["id"];

    const auto& current = loadMatch(call.world, duelNotesOf(player).matchId().textOr());
    if (!current.isNull() && !Match(current).isComplete()) return joinResponse(requestId, current);
    if (given(message["matchIdForRematch"])) return joinRematch(call, requestId, message["matchIdForRematch"]);
    if (given(message["userLobbyId"])) return joinLobby(call, requestId, message["userLobbyId"], message);

    const bool tutorial = isTutorialDuel(player);
    const auto locationIds = tutorial ? Json::array({Json(TUTORIAL_LOCATION)}) : eligibleLocations(player, message);
    const auto& wishes = message["h2hMatchOptions"];
    // Another player waiting at a lake that both may fish is paired at once, at the highest such lake.
    for (const auto& otherId : call.world.shared.idsFor("duelWait", "waiting")) {
        if (tutorial) break;
        const auto found = call.world.shared.load("duelWait", otherId);
        const DuelWait other(found);
        const auto locationId = sharedLocation(locationIds, other.locationIds());
        if (otherId == player.id || locationId.empty()) continue;
        call.world.shared.removeKeepingTasks("duelWait", otherId);
        call.world.scheduler.cancel("duel.pairWithBot", otherId);
        auto& opponent = call.playerById(otherId);
        const auto match = startMatch(call.effects, call.world, opponent, player, locationId,
                                      {.firstWishes = other.wishes(), .secondWishes = wishes});
        call.pushTo(otherId, joinResponse(other.requestId(), match));
        return joinResponse(requestId, match);
    }
    // The tutorial's player waits for its own bot only.
    waitFor(call, newDuelWait(requestId, locationIds, wishes),
            tutorial ? std::vector<std::string>{} : std::vector<std::string>{"waiting"});
    // The tutorial's rival is there at once; anyone else waits a while for another player, who is paired at once.
    if (tutorial) call.world.scheduler.schedule(player.now, "duel.pairWithBot", player.id);
    else if (message["allowBot"].flagOr(false))
        call.world.scheduler.schedule(player.now + seconds(player.rules["duel"]["humanWaitSeconds"].integerOr(12)),
                                      "duel.pairWithBot", player.id);
    return Json();
}

namespace {

/// The session hands over the topic's messages as the parameters of this command, so that each is one transaction.
Json topicMessage(Call& call) {
    return answerDuelMessage(call, call.params);
}

const Command topic{"H2HTopicMessage", topicMessage};

} // namespace
} // namespace tidelark::server
