// A duel is a shared record "match": its players, its phase, the choices of fish and the log of its events. Every
// event goes into the log and out to the players who follow the match; a player who starts to follow it gets the
// whole log, which is how a client that restarts finds its place again.
#include "server/game/duel/duel.h"

#include "platform/log.h"
#include "server/commands/command_runner.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/rewards/grants.h"
#include "server/game/tables.h"
#include "server/game/upkeep.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

using std::chrono::seconds;

constexpr auto BOT_PAIRING_DELAY = seconds(3);
constexpr auto SELECT_FISH_TIME = seconds(15);
constexpr auto READY_TIMEOUT = seconds(20);
constexpr auto CATCH_TIME = seconds(90);
/// A fish hooked just before the end is still landed and counted.
constexpr auto LAST_CATCH_GRACE = seconds(8);
constexpr std::size_t FISH_OPTIONS = 3;
constexpr const char* FTUE_BOT = "bot:ftue:1:1";
constexpr const char* TUTORIAL_FISH = "fish_1_2";
constexpr const char* TUTORIAL_LOCATION = "location_1";

// Records

Json loadMatch(World& world, std::string_view matchId) {
    return matchId.empty() ? Json() : world.shared.load("match", matchId);
}

void saveMatch(World& world, const Json& match) {
    world.shared.save("match", match["id"].text(), match);
}

Json::Array humansOf(const Json& match) {
    Json::Array humans;
    for (const auto& player : match["players"].items())
        if (!player["bot"].flagOr(false)) humans.push_back(player["userId"]);
    return humans;
}

bool isPlayerOf(const Json& match, std::string_view userId) {
    return std::ranges::any_of(match["players"].items(),
                               [&](const Json& player) { return player["userId"] == userId; });
}

Json matchInfoOf(const Json& match) {
    auto players = Json::array();
    for (const auto& player : match["players"].items())
        players.append({{"userId", player["userId"]},
                        {"botConfig", player["bot"].flagOr(false) ? Json::object() : Json()},
                        {"userLevel", player["level"]},
                        {"h2hStatOverrides", player["stats"]}});
    return {{"id", match["id"]},
            {"players", players},
            {"locationId", match["locationId"]},
            {"chatChannelId", match["chatChannelId"]},
            {"isFriendMatch", false},
            {"zeroTrophiesToLose", false},
            {"allowTrophiesInFriendMatches", false}};
}

// Events

/// Into the log, and out to those who follow the match.
void emit(Effects& effects, Json& match, std::string_view type, TimePoint now, Json members = Json::object()) {
    members["type"] = type;
    members["matchId"] = match["id"];
    members["timestamp"] = formatTime(now);
    match["events"].append(members);
    for (const auto& userId : match["subscribers"].items())
        effects.push(userId.text(),
                     {{"topic", "match"}, {"type", "MatchEventsMessage"}, {"events", Json::array({members})}});
}

// Starting a match

bool isTutorialDuel(const Player& player) {
    return inDuelTutorial(player) && !hasStage(player, "h2hComplete");
}

Json statsOf(const Player& player) {
    const auto& h2h = player.user["h2h"];
    return {{"wins", h2h["wins"].integerOr(0)},
            {"losses", h2h["losses"].integerOr(0)},
            {"trophies", h2h["trophies"].integerOr(0)}};
}

/// Fish of the location whose lure the player holds come first, so that at least one is a lure of theirs. The
/// tutorial's duel offers them in a fixed order, its own fish first.
Json::Array fishOptions(Player& player, const std::string& locationId) {
    const auto& lures = player.user["Inventory"]["locations"][locationId]["lures"];
    std::vector<std::string> owned, others;
    for (const auto* fish : player.tables.speciesAt(locationId))
        (lures.has((*fish)["id"].text()) ? owned : others).push_back((*fish)["id"].text());
    if (isTutorialDuel(player)) {
        if (const auto own = std::ranges::find(owned, TUTORIAL_FISH); own != owned.end())
            std::rotate(owned.begin(), own, own + 1);
    } else {
        for (auto* list : {&owned, &others})
            for (std::size_t count = list->size(); count > 1; --count)
                std::swap((*list)[count - 1], (*list)[player.dice.index(count)]);
    }
    Json::Array options;
    for (const auto* list : {&owned, &others})
        for (const auto& id : *list)
            if (options.size() < FISH_OPTIONS) options.push_back(Json(id));
    return options;
}

/// The highest level the player has open among those asked for.
std::string chooseLocation(Player& player, const Json& request) {
    const auto& locations = player.user["Inventory"]["locations"];
    std::string best;
    std::int64_t bestLevel = -1;
    for (const auto& [id, owned] : locations.members()) {
        const auto level = player.tables.location(id)["locationLevel"].integerOr(0);
        const auto& wanted = request["eligibleLocations"];
        if (!wanted.isNull() && !wanted.items().empty() && !wanted.contains(Json(level))) continue;
        if (level > bestLevel) best = id, bestLevel = level;
    }
    require(!best.empty(), "None of the locations asked for is open");
    return best;
}

void giveTicket(Player& player, const std::string& matchId) {
    const std::string token = matchId + ":" + player.id;
    player.user["h2h"]["activeMatch"] = {{"matchToken", token}};
    player.user["match"]["activeMatches"][token] = {{"token", token},
                                                    {"matchId", matchId},
                                                    {"createTime", formatTime(player.now)},
                                                    {"matchParams", {{"type", "MatchParams"}}}};
    player.notes["duel"] = {{"matchId", matchId}};
}

/// Starts a match of `first`, who asked at `locationId`, against `second`, a player or a bot.
Json startMatch(Effects& effects, World& world, Player& first, Player& second, const std::string& locationId) {
    const auto matchId = world.shared.newId("match");
    Json match = {{"id", matchId},
                  {"locationId", locationId},
                  {"chatChannelId", "duel-" + matchId},
                  {"phase", "selectFish"},
                  {"players", Json::array()},
                  {"options", Json::object()},
                  {"selections", Json::object()},
                  {"ready", Json::array()},
                  {"subscribers", Json::array()},
                  {"events", Json::array()},
                  {"nextChatId", std::int64_t(1)},
                  {"tutorial", isTutorialDuel(first)}};
    for (Player* player : {&first, &second}) {
        const bool bot = isBot(player->id);
        match["players"].append({{"userId", player->id},
                                 {"bot", bot},
                                 {"level", player->level()},
                                 {"stats", statsOf(*player)},
                                 {"name", player->user["username"]}});
        if (bot) {
            // The bot fishes with the tackle of the player it meets, so that only skill tells them apart.
            player->user["Inventory"]["locations"][locationId] = first.user["Inventory"]["locations"][locationId];
        } else {
            giveTicket(*player, matchId);
        }
        match["options"][player->id] = fishOptions(bot ? first : *player, locationId);
    }
    if (isBot(second.id)) {
        const auto& options = match["options"][second.id].items();
        const auto pick = match["tutorial"].flag() ? options.size() - 1 : first.dice.index(options.size());
        match["selections"][second.id] = options.empty() ? Json() : options[pick];
    }
    emit(effects, match, "H2HMatchStartedEvent", first.now);
    emit(effects, match, "H2HSelectFishStartedEvent", first.now,
         {{"expireTime", formatTime(first.now + SELECT_FISH_TIME)},
          {"playerFishOptions", match["options"]},
          {"playerFishSelections", Json::object()}});
    world.shared.save("match", matchId, match, {first.id, second.id});
    world.scheduler.schedule(first.now + SELECT_FISH_TIME, "duel.selectEnds", matchId);
    return match;
}

Json joinResponse(const Json& requestId, const Json& match) {
    return {{"topic", "h2h"},
            {"type", "JoinH2HMatchResponse"},
            {"requestId", requestId},
            {"matchInfo", matchInfoOf(match)}};
}

Json joinRefusal(const Json& requestId, std::string_view code, std::string_view message) {
    return {{"topic", "h2h"},
            {"type", "JoinH2HMatchResponse"},
            {"requestId", requestId},
            {"exception", Refusal(std::string(code), std::string(message)).toJson()}};
}

// The phases

void completeSelection(Effects& effects, World& world, Json& match, TimePoint now) {
    if (match["phase"] != "selectFish") return;
    const auto& players = match["players"].items();
    for (const auto& player : players) {
        auto& pick = match["selections"][player["userId"].text()];
        const auto& options = match["options"][player["userId"].text()].items();
        if (pick.isNull() && !options.empty()) pick = options.front();
    }
    // Two different targets: a second player who picked the first one's fish gets another of their options.
    const auto& firstId = players[0]["userId"].text();
    const auto& secondId = players[1]["userId"].text();
    auto& second = match["selections"][secondId];
    if (second == match["selections"][firstId])
        for (const auto& option : match["options"][secondId].items())
            if (option != match["selections"][firstId]) {
                second = option;
                break;
            }
    match["targets"] = Json::array({match["selections"][firstId], match["selections"][secondId]});
    match["phase"] = "selected";
    emit(effects, match, "H2HSelectFishCompleteEvent", now,
         {{"playerFishSelections", match["selections"]}, {"targetFishIds", match["targets"]}});
    world.scheduler.cancel("duel.selectEnds", match["id"].text());
    // The tutorial waits for the player to switch both boosts on, however long that takes.
    if (!match["tutorial"].flagOr(false))
        world.scheduler.schedule(now + READY_TIMEOUT, "duel.readyTimeout", match["id"].text());
}

void startCatch(Effects& effects, World& world, Json& match, TimePoint now) {
    if (match["phase"] != "selected") return;
    const auto end = now + CATCH_TIME;
    match["phase"] = "catch";
    match["expireTime"] = formatTime(end);
    emit(effects, match, "H2HCatchFishStartedEvent", now,
         {{"expireTime", formatTime(end)}, {"playerFishRecords", Json::object()}});
    world.scheduler.cancel("duel.readyTimeout", match["id"].text());
    world.scheduler.schedule(end + LAST_CATCH_GRACE, "duel.catchEnds", match["id"].text());
    for (const auto& player : match["players"].items())
        if (player["bot"].flagOr(false))
            startBot(world, "duel", player["userId"].text(), match["id"].text(), now + seconds(3));
}

/// Each player's best points on each target fish, summed.
std::int64_t scoreOf(const Json& match, const std::string& userId) {
    std::int64_t total = 0;
    for (const auto& target : match["targets"].items()) {
        std::int64_t best = 0;
        for (const auto& event : match["events"].items())
            if (event["type"] == "H2HPlayerKeptFishEvent" && event["userId"] == userId &&
                event["fishRecord"]["castResult"]["fishId"] == target)
                best = std::max(best, event["fishRecord"]["totalPoints"].integer());
        total += best;
    }
    return total;
}

Json rewardsFor(const Json& match, std::string_view placement) {
    const bool won = placement == "WON";
    const bool tied = placement == "TIED";
    return {{"id", std::int64_t(0)},
            {"rewardIds", Json::array()},
            {"matchId", match["id"]},
            {"placementType", placement},
            {"place", std::int64_t(won ? 1 : 2)},
            {"coinsWon", std::int64_t(won    ? 150
                                      : tied ? 80
                                             : 40)},
            {"mysteryBagAwardType", won ? "AWARDED" : "NONE_MAXED_OUT"},
            {"mysteryBagType", "silver"},
            {"mysteryBagAssetType", "lures"},
            {"medals", std::int64_t(won ? 1 : 0)},
            {"medalAwardType", won ? "AWARDED" : "NONE"},
            {"possibleTrophiesEarned", std::int64_t(won    ? 12
                                                    : tied ? 0
                                                           : -8)},
            {"opponentsTrophiesEarned", std::int64_t(won    ? -8
                                                     : tied ? 0
                                                            : 12)}};
}

void payOut(Player& player, const Json& match, std::string_view placement) {
    const auto defn = rewardsFor(match, placement);
    auto& h2h = player.user["h2h"];
    if (placement == "WON") h2h["wins"] = h2h["wins"].integerOr(0) + 1;
    if (placement == "LOST") h2h["losses"] = h2h["losses"].integerOr(0) + 1;
    const auto trophies =
        std::max<std::int64_t>(0, h2h["trophies"].integerOr(0) + defn["possibleTrophiesEarned"].integer());
    h2h["trophies"] = trophies;
    h2h["maxTrophies"] = std::max(trophies, h2h["maxTrophies"].integerOr(0));

    Json reward = {{"virtualCoins", defn["coinsWon"]}};
    if (placement == "WON") reward["fishPackIds"] = Json::array({Json("lurepack.silver")});
    auto& grant = addGrant(player, "H2HMatchRewardGrant", "h2hMatch", reward);
    grant["h2HRewardsDefn"] = defn;
    grant["h2HRewardsDefn"]["id"] = grant["grantId"];
    player.notes["duel"]["grantId"] = grant["grantId"];
    player.notes["duel"]["complete"] = true;
    if (isTutorialDuel(player)) reachStage(player, "h2hComplete");
}

/// `leaver` gave up or was gone too long; without one the points decide.
void completeMatch(Effects& effects, World& world, Json& match, TimePoint now, const std::string& leaver = {}) {
    if (match["phase"] == "complete") return logInfo("Server: match {} is over already", match["id"].text());
    const auto& players = match["players"].items();
    const auto& a = players[0]["userId"].text();
    const auto& b = players[1]["userId"].text();
    const auto scoreA = scoreOf(match, a), scoreB = scoreOf(match, b);
    std::string winner;
    if (!leaver.empty()) winner = leaver == a ? b : a;
    else if (scoreA != scoreB) winner = scoreA > scoreB ? a : b;

    auto results = Json::array();
    for (const auto* id : {&a, &b}) {
        const auto status = *id == leaver ? "FORFEITED" : (!winner.empty() && *id != winner ? "ELIMINATED" : "ACTIVE");
        Json line = {{"userId", *id}, {"matchStatus", status}, {"score", scoreOf(match, *id)}};
        if (*id == winner) results.items().insert(results.items().begin(), line);
        else results.append(line);
    }
    match["phase"] = "complete";
    emit(effects, match, "H2HMatchCompleteEvent", now,
         {{"results", results}, {"finalStatus", leaver.empty() ? "TIME_EXPIRED" : "USER_CANCELLED"}});
    for (const auto& userId : humansOf(match)) {
        auto& player = effects.player(userId.text());
        payOut(player, match, winner.empty() ? "TIED" : winner == userId.text() ? "WON" : "LOST");
    }
    stopBots(world, match["id"].text());
    for (const auto& kind : {"duel.selectEnds", "duel.readyTimeout", "duel.catchEnds"})
        world.scheduler.cancel(kind, match["id"].text());
}

// Tasks

void selectEnds(TaskCall& task) {
    auto match = loadMatch(task.world, task.subject);
    if (match.isNull()) return;
    completeSelection(task.effects, task.world, match, task.world.now());
    saveMatch(task.world, match);
}

void readyTimeout(TaskCall& task) {
    auto match = loadMatch(task.world, task.subject);
    if (match.isNull()) return;
    startCatch(task.effects, task.world, match, task.world.now());
    saveMatch(task.world, match);
}

void catchEnds(TaskCall& task) {
    auto match = loadMatch(task.world, task.subject);
    if (match.isNull()) return;
    completeMatch(task.effects, task.world, match, task.world.now());
    saveMatch(task.world, match);
}

void pairWithBot(TaskCall& task) {
    auto waiting = task.world.shared.load("duelWait", task.subject);
    if (waiting.isNull()) return;
    task.world.shared.removeKeepingTasks("duelWait", task.subject);
    auto& player = task.playerById(task.subject);
    const std::string botId = isTutorialDuel(player) ? FTUE_BOT : "bot:duel:" + task.world.shared.newId("duelBot");
    auto& bot = ensureBot(task.effects, botId, isTutorialDuel(player) ? 0.05 : skillFor(player));
    const auto match = startMatch(task.effects, task.world, player, bot, waiting["locationId"].text());
    task.pushTo(player.id, joinResponse(waiting["requestId"], match));
}

const Task selectEndsTask{"duel.selectEnds", selectEnds};
const Task readyTimeoutTask{"duel.readyTimeout", readyTimeout};
const Task catchEndsTask{"duel.catchEnds", catchEnds};
const Task pairWithBotTask{"duel.pairWithBot", pairWithBot};

// The bot: a cast, then after a while the fish, with a reel bonus as good as its skill.

/// On a server for tests, the record of the bot's opponent can set how it plays: {"idle": true} or {"skill": 0.3}.
Json testBotSettings(BotTurn& turn, const Json& match) {
    if (!turn.world.options.debugCommands) return Json();
    const auto humans = humansOf(match);
    return humans.empty() ? Json() : turn.effects.player(humans.front().text()).user["debugDuelBot"];
}

void fishInDuel(BotTurn& turn) {
    auto match = loadMatch(turn.world, turn.subject);
    if (match.isNull() || match["phase"] != "catch") return;
    if (parseTime(match["expireTime"].text()) <= turn.now) return;
    const auto test = testBotSettings(turn, match);
    if (test["idle"].flagOr(false)) return;
    const double skill = test["skill"].numberOr(turn.skill());
    auto& fishing = turn.bot.notes["duelBot"];
    if (fishing["onLine"].flagOr(false)) {
        fishing["onLine"] = false;
        const double reelBonus = std::clamp(40 + 160 * skill + 40 * (turn.bot.dice.fraction() - 0.5), 0.0, 200.0);
        runAs(turn.effects, turn.bot.id, "KeepFishCommand", {{"useInstantCatch", false}, {"reelBonus", reelBonus}});
        turn.next(std::chrono::duration_cast<Ticks>(seconds(2)));
        return;
    }
    const auto& target = match["selections"][turn.bot.id];
    runAs(turn.effects, turn.bot.id, "CastCommand",
          {{"locationId", match["locationId"]},
           {"boosts", Json::array()},
           {"context", {{"type", "H2HCastContext"}, {"lureId", target}, {"matchId", match["id"]}}}});
    fishing["onLine"] = true;
    // A sharper bot lands its fish sooner.
    turn.next(std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(10 - 6 * skill)));
}

const BotRole duelBot{"duel", fishInDuel};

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
    auto match = matchOfCaller(call, call.params["matchId"]);
    if (!match["subscribers"].contains(Json(call.player.id))) match["subscribers"].append(call.player.id);
    call.pushes.push_back({{"topic", "match"}, {"type", "MatchEventsMessage"}, {"events", match["events"]}});
    saveMatch(call.world, match);
    return {{"processed", true}};
}

Json stopSubscription(Call& call) {
    auto match = matchOfCaller(call, call.params["matchId"]);
    std::erase(match["subscribers"].items(), Json(call.player.id));
    saveMatch(call.world, match);
    return {{"processed", true}};
}

Json matchAction(Call& call) {
    const auto& action = call.params["action"];
    auto match = matchOfCaller(call, action["matchId"]);
    const auto type = action["type"].text();
    const auto& me = call.player.id;
    if (type == "SelectFishAction") {
        require(match["phase"] == "selectFish", "The choice of fish is over");
        require(match["options"][me].contains(action["fishId"]), "That fish is not offered");
        match["selections"][me] = action["fishId"];
        const bool everyone = std::ranges::all_of(match["players"].items(), [&](const Json& player) {
            return !match["selections"][player["userId"].text()].isNull();
        });
        if (everyone) completeSelection(call.effects, call.world, match, call.player.now);
    } else if (type == "ClientReadyAction") {
        if (!match["ready"].contains(Json(me))) match["ready"].append(me);
        const auto humans = humansOf(match);
        if (std::ranges::all_of(humans, [&](const Json& id) { return match["ready"].contains(id); }))
            startCatch(call.effects, call.world, match, call.player.now);
    } else if (type == "UserForfeitMatchAction") {
        completeMatch(call.effects, call.world, match, call.player.now, me);
    } else {
        logInfo("Server: match action {} is ignored", type);
    }
    saveMatch(call.world, match);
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

Json stopChat(Call&) {
    return Json::object();
}

/// Both players get it, the sender too: a client shows only what the channel echoes.
Json sendChat(Call& call) {
    auto match = matchOfChannel(call);
    const auto id = match["nextChatId"].integerOr(1);
    match["nextChatId"] = id + 1;
    Json message = {{"id", id},
                    {"sender", {{"id", call.player.id}, {"name", call.player.user["username"]}, {"imageUrl", ""}}},
                    {"payload", call.params["payload"]},
                    {"timestamp", formatTime(call.player.now)},
                    {"metadata", call.params["metadata"]}};
    for (const auto& userId : humansOf(match))
        call.pushTo(userId.text(), {{"topic", "chat"},
                                    {"type", "ChatChannelUpdatedMessage"},
                                    {"channelId", match["chatChannelId"]},
                                    {"messages", Json::array({message})}});
    saveMatch(call.world, match);
    return {{"sentMessageId", id}, {"sentMessageTimestamp", formatTime(call.player.now)}};
}

const Command commands[] = {
    {"GetMatchInfoCommand", getMatchInfo},
    {"StartMatchSubscriptionCommand", startSubscription},
    {"StopMatchSubscriptionCommand", stopSubscription},
    {"ProcessUserMatchActionCommand", matchAction},
    {"StartChatChannelSubscriptionCommand", startChat},
    {"StopChatChannelSubscriptionCommand", stopChat},
    {"SendChatMessageCommand", sendChat},
};

/// A duel stays the player's until its reward has been claimed, so that a restart finds the results again.
void forgetClaimedDuel(Player& player) {
    auto& duel = player.notes["duel"];
    if (!duel["complete"].flagOr(false)) return;
    const auto& grants = player.user["rewards"]["rewardsToClaim"].items();
    const bool waiting =
        std::ranges::any_of(grants, [&](const Json& grant) { return grant["grantId"] == duel["grantId"]; });
    if (waiting) return;
    if (const auto& active = player.user["h2h"]["activeMatch"]; !active.isNull())
        player.user["match"]["activeMatches"].erase(active["matchToken"].text());
    player.user["h2h"]["activeMatch"] = Json();
    player.notes.erase("duel");
}

const Upkeep duelUpkeep{"duel", forgetClaimedDuel};

Json topicMessage(Call& call);
const Command topic{"H2HTopicMessage", topicMessage};

} // namespace

Json answerDuelMessage(Call& call, const Json& message) {
    const auto type = message["type"].text();
    auto& player = call.player;
    if (type == "CancelH2HMatchRequest") {
        const auto waiting = call.world.shared.load("duelWait", player.id);
        if (waiting.isNull()) return Json();
        call.world.shared.removeKeepingTasks("duelWait", player.id);
        call.world.scheduler.cancel("duel.pairWithBot", player.id);
        return joinRefusal(waiting["requestId"], "CANCELLED_MATCH_REQUEST", "The player cancelled");
    }
    if (type != "JoinH2HMatchRequest") return Json();
    const auto& requestId = message["id"];
    if (message.has("matchIdForRematch") && !message["matchIdForRematch"].isNull())
        return joinRefusal(requestId, "FEATURE_DISABLED", "Rematches are not played here yet");
    if (message.has("userLobbyId") && !message["userLobbyId"].isNull())
        return joinRefusal(requestId, "FEATURE_DISABLED", "Friend matches are not played here yet");

    const auto& current = loadMatch(call.world, player.notes["duel"]["matchId"].textOr());
    if (!current.isNull() && current["phase"] != "complete") return joinResponse(requestId, current);

    const bool tutorial = isTutorialDuel(player);
    const auto locationId = tutorial ? std::string(TUTORIAL_LOCATION) : chooseLocation(player, message);
    // Another player waiting at the same lake is paired at once.
    for (const auto& otherId : call.world.shared.idsFor("duelWait", "waiting")) {
        if (tutorial) break;
        const auto other = call.world.shared.load("duelWait", otherId);
        if (otherId == player.id || other["locationId"] != locationId) continue;
        call.world.shared.removeKeepingTasks("duelWait", otherId);
        call.world.scheduler.cancel("duel.pairWithBot", otherId);
        auto& opponent = call.playerById(otherId);
        const auto match = startMatch(call.effects, call.world, opponent, player, locationId);
        call.pushTo(otherId, joinResponse(other["requestId"], match));
        return joinResponse(requestId, match);
    }
    // The tutorial's player waits for its own bot only.
    call.world.shared.save("duelWait", player.id, {{"requestId", requestId}, {"locationId", locationId}},
                           tutorial ? std::vector<std::string>{} : std::vector<std::string>{"waiting"});
    // The tutorial's rival is there at once.
    if (tutorial) call.world.scheduler.schedule(player.now, "duel.pairWithBot", player.id);
    else if (message["allowBot"].flagOr(false))
        call.world.scheduler.schedule(player.now + BOT_PAIRING_DELAY, "duel.pairWithBot", player.id);
    return Json();
}

namespace {

/// The session hands over the topic's messages as the parameters of this command, so that each is one transaction.
Json topicMessage(Call& call) {
    return answerDuelMessage(call, call.params);
}

} // namespace

std::optional<std::string> duelCastLure(Call& call) {
    const auto& context = call.params["context"];
    if (context.isNull()) {
        call.player.notes.erase("duelCast");
        return std::nullopt;
    }
    const auto match = matchOfCaller(call, context["matchId"]);
    require(match["phase"] == "catch", "The duel is not in its catch phase");
    call.player.notes["duelCast"] = match["id"];
    return context["lureId"].textOr();
}

void announceDuelCast(Call& call, const Json& boosts) {
    auto match = loadMatch(call.world, call.player.notes["duelCast"].textOr());
    if (match.isNull() || match["phase"] != "catch") return;
    emit(call.effects, match, "H2HPlayerCastEvent", call.player.now,
         {{"userId", call.player.id},
          {"lureId", call.params["context"]["lureId"]},
          {"boosts", boosts},
          {"castIds", Json::array()}});
    saveMatch(call.world, match);
}

void announceDuelCatch(Call& call, const Json& castResult, std::int64_t points) {
    auto match = loadMatch(call.world, call.player.notes["duelCast"].textOr());
    if (match.isNull() || match["phase"] != "catch") return;
    const auto index = std::ranges::count_if(match["events"].items(), [&](const Json& event) {
        return event["type"] == "H2HPlayerKeptFishEvent" && event["userId"] == call.player.id;
    });
    emit(call.effects, match, "H2HPlayerKeptFishEvent", call.player.now,
         {{"userId", call.player.id},
          {"fishRecord", {{"castResult", castResult}, {"catchIndex", std::int64_t(index)}, {"totalPoints", points}}}});
    saveMatch(call.world, match);
}

} // namespace tidelark::server
