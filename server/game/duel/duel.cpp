// What a duel's players send once they are in a match: following it, its actions and its chat. Also what the rest of
// the server asks of duels: the lure of a cast, news of casts and catches, and the period without trophy losses.
#include "server/game/duel/duel.h"

#include "platform/log.h"
#include "server/game/duel/match.h"
#include "server/game/records/duel.h"
#include "server/game/records/grants.h"
#include "server/game/records/match.h"
#include "server/game/records/player_notes.h"
#include "server/game/upkeep.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

// Commands

Json matchOfCaller(Call& call, const Json& matchId) {
    auto match = loadMatch(call.world, matchId.textOr());
    require(!match.isNull() && isPlayerOf(match, call.player.id), "The player is in no such match");
    return match;
}

Json getMatchInfo(Call& call) {
    return matchInfoOf(matchOfCaller(call, call.params["matchId"]));
}

Json startSubscription(Call& call) {
    auto json = matchOfCaller(call, call.params["matchId"]);
    const Match match(json);
    if (!match.subscribers().contains(Json(call.player.id))) match.subscribers().append(call.player.id);
    // The whole log, which is how a game that restarts finds its place in the match again.
    call.pushes.push_back({{"topic", "match"}, {"type", "MatchEventsMessage"}, {"events", match.events()}});
    saveMatch(call.world, json);
    return {{"processed", true}};
}

Json stopSubscription(Call& call) {
    auto json = matchOfCaller(call, call.params["matchId"]);
    std::erase(Match(json).subscribers().items(), Json(call.player.id));
    saveMatch(call.world, json);
    return {{"processed", true}};
}

/// An action that comes late, or for a match the player is not in, is dropped: a refusal would restart the client.
Json matchAction(Call& call) {
    const auto& action = call.params["action"];
    auto json = loadMatch(call.world, action["matchId"].textOr());
    const Match match(json);
    const auto type = action["type"].textOr();
    const auto& me = call.player.id;
    const auto ignore = [&](std::string_view why) {
        logInfo("Server: {} of {} for match {} is ignored: {}", type, me, action["matchId"].textOr(), why);
        return Json::object();
    };
    if (json.isNull() || !isPlayerOf(json, me)) return ignore("the player is in no such match");
    if (match.isComplete()) return ignore("the match is over");
    if (type == "SelectFishAction") {
        if (match.phase() != "selectFish") return ignore("the choice of fish is over");
        if (!match.optionsOf(me).contains(action["fishId"])) return ignore("that fish is not offered");
        match.selectionOf(me) = action["fishId"];
        const bool everyone = std::ranges::all_of(match.players().items(), [&](const Json& player) {
            return !match.selectionOf(MatchPlayer(player).userId().text()).isNull();
        });
        if (everyone) completeSelection(call.effects, call.world, json, call.player.now);
    } else if (type == "ClientReadyAction") {
        if (!match.ready().contains(Json(me))) match.ready().append(me);
        const auto humans = humansOf(json);
        if (std::ranges::all_of(humans, [&](const Json& id) { return match.ready().contains(id); }))
            startCatch(call.effects, call.world, json, call.player.now);
    } else if (type == "UserForfeitMatchAction") {
        completeMatch(call.effects, call.world, json, call.player.now, me);
    } else {
        logInfo("Server: match action {} is ignored", type);
    }
    saveMatch(call.world, json);
    return Json::object();
}

Json matchOfChannel(Call& call) {
    const auto& channel = call.params["channelId"].text();
    require(channel.starts_with("duel-"), "No such chat channel");
    return matchOfCaller(call, Json(channel.substr(5)));
}

Json startChat(Call& call) {
    matchOfChannel(call);
    return Json::object();
}

void leaveFinishedDuel(Player& player);

/// The client leaves the duel's chat as it leaves the duel's results.
Json stopChat(Call& call) {
    const auto& channel = call.params["channelId"].textOr();
    if (channel == "duel-" + duelNotesOf(call.player).matchId().textOr()) leaveFinishedDuel(call.player);
    return Json::object();
}

const Command commands[] = {
    {"GetMatchInfoCommand", getMatchInfo},
    {"StartMatchSubscriptionCommand", startSubscription},
    {"StopMatchSubscriptionCommand", stopSubscription},
    {"ProcessUserMatchActionCommand", matchAction},
    {"StartChatChannelSubscriptionCommand", startChat},
    {"StopChatChannelSubscriptionCommand", stopChat},
};

/// A finished duel stays the player's until they have left its results, so that a restart finds the results again.
/// The results claim the reward as they open: one that a new start finds claimed is handed out once more, paying
/// nothing, for the results to show; after that, the next start goes to the lake. Results left with their reward
/// refused leave it waiting with the player's other grants, which the menu claims.
void keepDuelUntilLeft(Player& player) {
    const auto duel = duelNotesOf(player);
    if (!duel.complete().flagOr(false)) return;
    auto& grants = grantsOf(player).items();
    const bool waiting =
        std::ranges::any_of(grants, [&](const Json& grant) { return Grant(grant).grantId() == duel.grantId(); });
    if (waiting && !duel.left().flagOr(false)) return;
    const auto& session = activeSessionIdOf(player);
    if (!duel.left().flagOr(false) && !duel.shownAgain().flagOr(false) && duel.hasGrant()) {
        if (duel.claimedIn().isNull()) return void(duel.claimedIn() = session);
        if (duel.claimedIn() == session) return;
        auto shown = duel.grant();
        Grant(shown).rewardItem() = Json::object();
        grants.push_back(shown);
        duel.shownAgain() = true;
        return;
    }
    const auto record = duelRecordOf(player);
    if (const auto& active = record.activeMatch(); !active.isNull())
        activeMatchesOf(player).erase(MatchTicket(active).matchToken().text());
    record.activeMatch() = Json();
    dropDuelNotes(player);
}

const Upkeep duelUpkeep{"duel", keepDuelUntilLeft};

/// The player has gone on from the results of a finished duel.
void leaveFinishedDuel(Player& player) {
    const auto duel = duelNotesOf(player);
    if (!duel.complete().flagOr(false)) return;
    duel.left() = true;
    keepDuelUntilLeft(player);
}

} // namespace

std::optional<std::string> duelCastLure(Call& call) {
    const auto& context = call.params["context"];
    if (context.isNull()) {
        dropDuelCast(call.player);
        // Fishing alone again: the results of the last duel are behind the player.
        leaveFinishedDuel(call.player);
        return std::nullopt;
    }
    const auto json = loadMatch(call.world, context["matchId"].textOr());
    const Match match(json);
    // A cast that comes too late for its duel is an ordinary one.
    if (json.isNull() || !isPlayerOf(json, call.player.id) || match.phase() != "catch") {
        logInfo("Server: the duel context of a cast by {} is ignored: match {} is not fishing", call.player.id,
                context["matchId"].textOr());
        dropDuelCast(call.player);
        return std::nullopt;
    }
    duelCastOf(call.player) = match.id();
    return context["lureId"].textOr();
}

void announceDuelCast(Call& call, const Json& boosts) {
    auto json = loadMatch(call.world, duelCastOf(call.player).textOr());
    if (json.isNull() || Match(json).phase() != "catch") return;
    emitMatchEvent(call.effects, json, "H2HPlayerCastEvent", call.player.now,
                   newPlayerCastEvent(call.player.id, call.params["context"]["lureId"], boosts));
    saveMatch(call.world, json);
}

void announceDuelCatch(Call& call, const Json& castResult, std::int64_t points) {
    auto json = loadMatch(call.world, duelCastOf(call.player).textOr());
    if (json.isNull()) return;
    const Match match(json);
    if (match.phase() != "catch")
        return logInfo("Server: a fish kept by {} after match {} ended is not counted", call.player.id,
                       match.id().text());
    const auto index = std::ranges::count_if(match.events().items(), [&](const Json& each) {
        const MatchEvent event(each);
        return event.isKeptFish() && event.userId() == call.player.id;
    });
    emitMatchEvent(call.effects, json, "H2HPlayerKeptFishEvent", call.player.now,
                   newKeptFishEvent(call.player.id, castResult, std::int64_t(index), points));
    saveMatch(call.world, json);
}

bool duelEndedTheFight(Call& call) {
    // The game's duel clock follows its estimate of the server's time, which can run a little ahead.
    constexpr auto CLOCK_SLACK = std::chrono::seconds(5);
    const auto& matchId = duelCastOf(call.player);
    if (!matchId.isText()) return false;
    const auto duel = duelNotesOf(call.player);
    if (duel.matchId() != matchId || duel.fightEnded().flagOr(false)) return false;
    const auto json = loadMatch(call.world, matchId.text());
    const Match match(json);
    if (json.isNull() || !match.expireTime().isText()) return false;
    const bool over = match.isComplete() || parseTime(match.expireTime().text()) - CLOCK_SLACK <= call.player.now;
    if (over) duel.fightEnded() = true;
    return over;
}

void addDuelLiveConfig(const Player& player, Json& configs) {
    const auto period = zeroTrophiesPeriod(player.rules, player.now);
    if (!period) return;
    const Json schedule = {{"start", formatTime(period->first)}, {"end", formatTime(period->second)}};
    configs["zeroTrophiesLostSchedule"] = {{"stringVal", schedule.dump()}};
}

} // namespace tidelark::server
