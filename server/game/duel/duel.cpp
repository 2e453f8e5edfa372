// A duel is a shared record "match": its players, its phase, the choices of fish and the log of its events. Every
// event goes into the log and out to the players who follow the match; a player who starts to follow it gets the
// whole log, which is how a client that restarts finds its place again.
#include "server/game/duel/duel.h"

#include "platform/log.h"
#include "server/commands/command_runner.h"
#include "server/game/equipment/inventory.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/rewards/bags.h"
#include "server/game/rewards/grants.h"
#include "server/game/social/friends.h"
#include "server/game/tables.h"
#include "server/game/upkeep.h"
#include "server/session/presence.h"
#include "server/session/sessions.h"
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
/// The lure that the tutorial has the player upgrade after its duel.
constexpr const char* SECOND_TUTORIAL_LURE = "fish_1_3";
constexpr auto WEEK = std::chrono::days(7);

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
            {"isFriendMatch", match["friendMatch"].flagOr(false)},
            {"zeroTrophiesToLose", match["zeroTrophiesToLose"].flagOr(false)},
            {"allowTrophiesInFriendMatches", match["allowTrophies"].flagOr(false)}};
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

// The weekly period in which nobody loses trophies

/// The period that runs at `now`, or else the next one; none when the rules set no period.
std::optional<std::pair<TimePoint, TimePoint>> zeroTrophiesPeriod(const Json& rules, TimePoint now) {
    const auto& rule = rules["duel"]["zeroTrophiesLost"];
    if (rule.isNull()) return std::nullopt;
    const std::chrono::weekday first{unsigned(rule["weekday"].integer())};
    const std::chrono::days length{rule["days"].integer()};
    auto start = std::chrono::floor<std::chrono::days>(now);
    start -= std::chrono::weekday(start) - first;
    if (now >= start + length) start += WEEK;
    return std::pair<TimePoint, TimePoint>(start, start + length);
}

bool zeroTrophiesLostAt(const Json& rules, TimePoint now) {
    const auto period = zeroTrophiesPeriod(rules, now);
    return period && period->first <= now && now <= period->second;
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
/// tutorial's duel offers them in a fixed order, its own fish first. A mission's wishes (`h2hMatchOptions`) put the
/// fish it names, or one of the rarity it names, among them.
Json::Array fishOptions(Player& player, const std::string& locationId, const Json& wishes = {}) {
    const auto& lures = player.user["Inventory"]["locations"][locationId]["lures"];
    std::vector<std::string> owned, others;
    const auto species = player.tables.speciesAt(locationId);
    for (const auto* fish : species) (lures.has((*fish)["id"].text()) ? owned : others).push_back((*fish)["id"].text());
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
    if (wishes.isNull() || options.empty()) return options;

    const auto rarityOf = [&](const Json& id) {
        const auto found = std::ranges::find_if(species, [&](const Json* fish) { return (*fish)["id"] == id; });
        return found == species.end() ? std::string() : (**found)["rarity"].text();
    };
    // The wished fish goes first, in place of the last option.
    const auto place = [&](const Json& id) {
        if (std::ranges::find(options, id) != options.end()) return;
        if (rarityOf(id).empty())
            return logInfo("Server: the duel's wished fish {} is not at {}", id.textOr(), locationId);
        options.back() = id;
        std::rotate(options.begin(), options.end() - 1, options.end());
    };
    if (const auto& fish = wishes["forceFish"]; fish.isText() && !fish.text().empty()) place(fish);
    if (const auto& rarity = wishes["forceRarity"]; rarity.isText() && !rarity.text().empty()) {
        const bool offered =
            std::ranges::any_of(options, [&](const Json& id) { return rarityOf(id) == rarity.text(); });
        const auto wanted =
            std::ranges::find_if(species, [&](const Json* fish) { return (*fish)["rarity"] == rarity; });
        if (!offered && wanted != species.end()) place((**wanted)["id"]);
    }
    return options;
}

/// The locations the player has open among the levels asked for (all of them when none are), highest level first.
Json eligibleLocations(Player& player, const Json& request) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    const auto& wanted = request["eligibleLocations"];
    for (const auto& [id, owned] : player.user["Inventory"]["locations"].members()) {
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
        if (theirs.contains(id)) return id.text();
    return {};
}

std::string opponentOf(const Json& match, std::string_view userId) {
    for (const auto& player : match["players"].items())
        if (player["userId"] != userId) return player["userId"].text();
    return {};
}

void giveTicket(Player& player, const std::string& matchId, bool friendMatch) {
    // A rematch follows a duel whose reward may still wait: only the newest match is the player's.
    if (const auto& old = player.user["h2h"]["activeMatch"]; !old.isNull())
        player.user["match"]["activeMatches"].erase(old["matchToken"].textOr());
    const std::string token = matchId + ":" + player.id;
    player.user["h2h"]["activeMatch"] = {{"matchToken", token}};
    player.user["match"]["activeMatches"][token] = {
        {"token", token},
        {"matchId", matchId},
        {"createTime", formatTime(player.now)},
        {"matchParams", {{"type", friendMatch ? "FriendMatchParams" : "MatchParams"}}}};
    player.notes["duel"] = {{"matchId", matchId}};
}

struct MatchSetup {
    /// Each player's `h2hMatchOptions`, or null.
    Json firstWishes, secondWishes;
    bool friendMatch = false;
};

/// Starts a match of `first`, who asked at `locationId`, against `second`, a player or a bot.
Json startMatch(Effects& effects, World& world, Player& first, Player& second, const std::string& locationId,
                const MatchSetup& setup = {}) {
    const auto matchId = world.shared.newId("match");
    const auto& rules = first.rules["duel"];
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
                  {"tutorial", isTutorialDuel(first)},
                  {"friendMatch", setup.friendMatch},
                  {"allowTrophies", setup.friendMatch && rules["allowTrophiesInFriendMatches"].flagOr(false)},
                  {"zeroTrophiesToLose", zeroTrophiesLostAt(first.rules, first.now)}};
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
            giveTicket(*player, matchId, setup.friendMatch);
        }
        match["options"][player->id] =
            fishOptions(bot ? first : *player, locationId, player == &first ? setup.firstWishes : setup.secondWishes);
    }
    // The tutorial's duel starts once the player has switched on a weight and a chance boost: they hold one of each.
    if (match["tutorial"].flag())
        for (const auto* boost : {"weight", "chance"})
            if (auto& held = first.user["Inventory"]["boosts"][boost]; held.integerOr(0) < 1) held = std::int64_t(1);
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
    // A friend match counts for nothing unless the rules say so; in a free period nobody loses any.
    const bool counts = !match["friendMatch"].flagOr(false) || match["allowTrophies"].flagOr(false);
    const std::int64_t loss = match["zeroTrophiesToLose"].flagOr(false) ? 0 : -8;
    const std::int64_t mine = !counts ? 0 : won ? 12 : tied ? 0 : loss;
    const std::int64_t theirs = !counts ? 0 : won ? loss : tied ? 0 : 12;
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
            {"possibleTrophiesEarned", mine},
            {"opponentsTrophiesEarned", theirs}};
}

void payOut(Player& player, const Json& match, std::string_view placement) {
    const auto defn = rewardsFor(match, placement);
    auto& h2h = player.user["h2h"];
    if (!match["friendMatch"].flagOr(false) || match["allowTrophies"].flagOr(false)) {
        if (placement == "WON") h2h["wins"] = h2h["wins"].integerOr(0) + 1;
        if (placement == "LOST") h2h["losses"] = h2h["losses"].integerOr(0) + 1;
        const auto trophies =
            std::max<std::int64_t>(0, h2h["trophies"].integerOr(0) + defn["possibleTrophiesEarned"].integer());
        h2h["trophies"] = trophies;
        h2h["maxTrophies"] = std::max(trophies, h2h["maxTrophies"].integerOr(0));
    }

    // A win's medal and bag go where the player keeps such things at once, as far as there is room; the grant pays
    // the coins when it is claimed.
    auto awarded = defn;
    if (placement == "WON") {
        auto& medals = player.user["mysteryBox"]["medals"];
        if (medals.integerOr(0) < std::stoll(player.gameData["settings"]["medalsRequired"].text())) {
            medals.add(1);
        } else {
            awarded["medals"] = std::int64_t(0);
            awarded["medalAwardType"] = "NONE_MAXED_OUT";
        }
        if (!addBag(player, defn["mysteryBagType"].text(), BagContents::Lures))
            awarded["mysteryBagAwardType"] = "NONE_MAXED_OUT";
    }
    auto& grant = addGrant(player, "H2HMatchRewardGrant", "h2hMatch", {{"virtual", defn["coinsWon"]}});
    grant["h2HRewardsDefn"] = awarded;
    grant["h2HRewardsDefn"]["id"] = grant["grantId"];
    player.notes["duel"]["grantId"] = grant["grantId"];
    player.notes["duel"]["grant"] = grant;
    player.notes["duel"]["complete"] = true;
    if (isTutorialDuel(player)) {
        reachStage(player, "h2hComplete");
        // The upgrade that follows needs copies that the tutorial has not yet brought.
        const auto& fish = player.tables.fish(SECOND_TUTORIAL_LURE);
        const auto& lure = findLure(player, fish);
        const auto& next = player.tables.lureLevel(fish, lure["level"].integerOr(1) + 1);
        const auto missing = next["instances"].integerOr(0) - lure["instances"].integerOr(0);
        // A lure the player does not yet own comes with its first copy's slot, which holds none.
        if (missing > 0) addLureCopies(player, SECOND_TUTORIAL_LURE, missing + (lure.isNull() ? 1 : 0));
    }
}

/// `leaver` gave up ("FORFEITED") or was gone too long ("DISCONNECTED"); without one the points decide.
void completeMatch(Effects& effects, World& world, Json& match, TimePoint now, const std::string& leaver = {},
                   std::string_view leaverStatus = "FORFEITED") {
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
        const std::string_view status = *id == leaver                      ? leaverStatus
                                        : !winner.empty() && *id != winner ? "ELIMINATED"
                                                                           : "ACTIVE";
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
    for (const auto& kind : {"duel.selectEnds", "duel.readyTimeout", "duel.catchEnds", "duel.reconnectEnds"})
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
    const auto match = startMatch(task.effects, task.world, player, bot, waiting["locationIds"].items().at(0).text(),
                                  {.firstWishes = waiting["wishes"]});
    task.pushTo(player.id, joinResponse(waiting["requestId"], match));
}

/// Past the time a player had to come back, the match is the other's.
void reconnectEnds(TaskCall& task) {
    auto match = loadMatch(task.world, task.subject);
    const auto userId = task.data["userId"].textOr();
    if (match.isNull() || match["phase"] == "complete" || !match["away"].has(userId)) return;
    if (task.world.sessions && task.world.sessions->presenceOf(userId).connected) return;
    completeMatch(task.effects, task.world, match, task.world.now(), userId, "DISCONNECTED");
    saveMatch(task.world, match);
}

/// Tells the match of a player whose link dropped, with the time they have to come back, and of their return.
void followConnection(TaskCall& task, std::string_view userId, const Presence& presence) {
    auto* player = task.effects.findPlayer(userId);
    if (!player) return;
    auto match = loadMatch(task.world, player->notes["duel"]["matchId"].textOr());
    if (match.isNull() || match["phase"] == "complete") return;
    const auto now = task.world.now();
    auto& away = match["away"];
    const std::string id(userId);
    Json members = {{"userId", id}, {"connected", presence.connected}};
    if (presence.connected) {
        if (!away.has(id)) return;
        task.world.scheduler.cancel(away[id]["task"].integer());
        away.erase(id);
    } else {
        if (away.has(id)) return;
        const auto until = now + seconds(player->rules["duel"]["reconnectSeconds"].integerOr(30));
        members["reconnectExpireTime"] = formatTime(until);
        away[id] = {
            {"until", formatTime(until)},
            {"task", task.world.scheduler.schedule(until, "duel.reconnectEnds", match["id"].text(), {{"userId", id}})}};
    }
    emit(task.effects, match, "UserConnectionStatusEvent", now, members);
    saveMatch(task.world, match);
}

const Task selectEndsTask{"duel.selectEnds", selectEnds};
const Task reconnectEndsTask{"duel.reconnectEnds", reconnectEnds};
const PresenceWatch duelPresence{"duel", followConnection};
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

/// An action that comes late, or for a match the player is not in, is dropped: a refusal would restart the client.
Json matchAction(Call& call) {
    const auto& action = call.params["action"];
    auto match = loadMatch(call.world, action["matchId"].textOr());
    const auto type = action["type"].textOr();
    const auto& me = call.player.id;
    const auto ignore = [&](std::string_view why) {
        logInfo("Server: {} of {} for match {} is ignored: {}", type, me, action["matchId"].textOr(), why);
        return Json::object();
    };
    if (match.isNull() || !isPlayerOf(match, me)) return ignore("the player is in no such match");
    if (match["phase"] == "complete") return ignore("the match is over");
    if (type == "SelectFishAction") {
        if (match["phase"] != "selectFish") return ignore("the choice of fish is over");
        if (!match["options"][me].contains(action["fishId"])) return ignore("that fish is not offered");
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

void leaveFinishedDuel(Player& player);

/// The client leaves the duel's chat as it leaves the duel's results.
Json stopChat(Call& call) {
    const auto& channel = call.params["channelId"].textOr();
    if (channel == "duel-" + call.player.notes["duel"]["matchId"].textOr()) leaveFinishedDuel(call.player);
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

/// A finished duel stays the player's until they have left its results, so that a restart finds the results again.
/// The results claim the reward as they open: one that a new start finds claimed is handed out once more, paying
/// nothing, for the results to show; after that, the next start goes to the lake. Results left with their reward
/// refused leave it waiting with the player's other grants, which the menu claims.
void keepDuelUntilLeft(Player& player) {
    auto& duel = player.notes["duel"];
    if (!duel["complete"].flagOr(false)) return;
    auto& grants = player.user["rewards"]["rewardsToClaim"].items();
    const bool waiting =
        std::ranges::any_of(grants, [&](const Json& grant) { return grant["grantId"] == duel["grantId"]; });
    if (waiting && !duel["left"].flagOr(false)) return;
    const auto& session = player.user["activeSessionId"];
    if (!duel["left"].flagOr(false) && !duel["shownAgain"].flagOr(false) && duel.has("grant")) {
        if (duel["claimedIn"].isNull()) return void(duel["claimedIn"] = session);
        if (duel["claimedIn"] == session) return;
        auto shown = duel["grant"];
        shown["rewardItem"] = Json::object();
        grants.push_back(shown);
        duel["shownAgain"] = true;
        return;
    }
    if (const auto& active = player.user["h2h"]["activeMatch"]; !active.isNull())
        player.user["match"]["activeMatches"].erase(active["matchToken"].text());
    player.user["h2h"]["activeMatch"] = Json();
    player.notes.erase("duel");
}

const Upkeep duelUpkeep{"duel", keepDuelUntilLeft};

/// The player has gone on from the results of a finished duel.
void leaveFinishedDuel(Player& player) {
    auto& duel = player.notes["duel"];
    if (!duel["complete"].flagOr(false)) return;
    duel["left"] = true;
    keepDuelUntilLeft(player);
}

Json topicMessage(Call& call);
const Command topic{"H2HTopicMessage", topicMessage};

} // namespace

namespace {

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
    const auto old = loadMatch(call.world, oldId.text());
    require(!old.isNull() && isPlayerOf(old, me.id) && old["phase"] == "complete",
            "There is no finished match to play again");
    const auto otherId = opponentOf(old, me.id);
    if (isBot(otherId)) return joinRefusal(requestId, "REMATCH_REJECTED", "The bot does not play again");
    if (old["rematchRefusedBy"].contains(Json(otherId))) {
        call.pushes.push_back(rematchStatus(oldId, otherId, "REJECTED"));
        return joinRefusal(requestId, "REMATCH_REJECTED", "The rival will not play again");
    }
    const auto theirs = call.world.shared.load("duelWait", otherId);
    if (theirs.isNull() || theirs["rematchOf"] != oldId) {
        waitFor(call, {{"requestId", requestId}, {"rematchOf", oldId}});
        return Json();
    }
    call.world.shared.removeKeepingTasks("duelWait", otherId);
    auto& other = call.playerById(otherId);
    const auto match = startMatch(call.effects, call.world, other, me, old["locationId"].text(),
                                  {.friendMatch = old["friendMatch"].flagOr(false)});
    call.pushTo(otherId, rematchStatus(oldId, me.id, "ACCEPTED"));
    call.pushTo(otherId, joinResponse(theirs["requestId"], match));
    call.pushes.push_back(rematchStatus(oldId, otherId, "ACCEPTED"));
    return joinResponse(requestId, match);
}

Json refuseRematch(Call& call, const Json& matchId) {
    const auto& me = call.player.id;
    auto old = loadMatch(call.world, matchId.textOr());
    if (old.isNull() || !isPlayerOf(old, me) || old["phase"] != "complete") {
        logInfo("Server: a refused rematch of {} is ignored: no finished match of the player's", matchId.textOr());
        return Json();
    }
    if (!old["rematchRefusedBy"].contains(Json(me))) old["rematchRefusedBy"].append(me);
    saveMatch(call.world, old);
    const auto otherId = opponentOf(old, me);
    const auto theirs = call.world.shared.load("duelWait", otherId);
    if (!theirs.isNull() && theirs["rematchOf"] == matchId) {
        call.world.shared.removeKeepingTasks("duelWait", otherId);
        call.pushTo(otherId, rematchStatus(matchId, me, "REJECTED"));
        call.pushTo(otherId, joinRefusal(theirs["requestId"], "REMATCH_REJECTED", "The rival will not play again"));
    }
    return Json();
}

// Friend matches: the challenger opens a lobby for one friend, and the two joins with its id meet there.

Json loadLobby(Call& call, const Json& lobbyId) {
    auto lobby = call.world.shared.load("lobby", lobbyId.textOr());
    require(!lobby.isNull() && (lobby["creatorUserId"] == call.player.id || lobby["friendUserId"] == call.player.id),
            "The player is in no such lobby");
    return lobby;
}

Json lobbyUpdate(const Json& lobby) {
    return {{"topic", "match"}, {"type", "UserLobbyUpdatedMessage"}, {"userLobby", lobby}};
}

Json joinLobby(Call& call, const Json& requestId, const Json& lobbyId, const Json& request) {
    auto& me = call.player;
    auto lobby = loadLobby(call, lobbyId);
    if (!lobby["rejectedUserIds"].items().empty())
        return joinRefusal(requestId, "MATCH_INVITE_REJECTED", "The friend said no");
    if (const auto current = loadMatch(call.world, lobby["matchId"].textOr()); !current.isNull()) {
        if (current["phase"] != "complete") return joinResponse(requestId, current);
        return joinRefusal(requestId, "MATCH_INVITE_EXPIRED", "The friend match has been played");
    }
    const auto otherId = lobby["creatorUserId"] == me.id ? lobby["friendUserId"].text() : lobby["creatorUserId"].text();
    const auto mine = eligibleLocations(me, request);
    const auto theirs = call.world.shared.load("duelWait", otherId);
    if (theirs.isNull() || theirs["lobbyId"] != lobbyId) {
        waitFor(call, {{"requestId", requestId}, {"lobbyId", lobbyId}, {"locationIds", mine}});
        return Json();
    }
    auto locationId = sharedLocation(mine, theirs["locationIds"]);
    // Friends who share no lake meet at the lowest of the challenger's, which every player has.
    if (locationId.empty()) locationId = theirs["locationIds"].items().back().text();
    call.world.shared.removeKeepingTasks("duelWait", otherId);
    auto& other = call.playerById(otherId);
    const auto match = startMatch(call.effects, call.world, other, me, locationId, {.friendMatch = true});
    lobby["matchId"] = match["id"];
    lobby["locked"] = true;
    for (const auto* player : {&me, &other})
        lobby["matchTokens"][player->id] = player->user["h2h"]["activeMatch"]["matchToken"];
    call.world.shared.save("lobby", lobbyId.text(), lobby);
    call.pushTo(lobby["friendUserId"].text(), lobbyUpdate(lobby));
    call.pushTo(otherId, joinResponse(theirs["requestId"], match));
    return joinResponse(requestId, match);
}

Json initiateFriendMatch(Call& call) {
    const auto friendId = call.params["friendUserId"].textOr();
    require(areFriends(call.player, friendId), "Only a friend can be challenged");
    const auto lobbyId = call.world.shared.newId("lobby");
    const Json lobby = {{"type", "FriendMatchLobby"},
                        {"id", lobbyId},
                        {"creatorUserId", call.player.id},
                        {"createTime", formatTime(call.player.now)},
                        {"friendUserId", friendId},
                        {"matchConfigId", ""},
                        {"matchId", ""},
                        {"locked", false},
                        {"matchTokens", Json::object()},
                        {"gameStates", Json::object()},
                        {"rejectedUserIds", Json::array()}};
    call.world.shared.save("lobby", lobbyId, lobby, {call.player.id, friendId});
    call.pushTo(
        friendId,
        {{"topic", "match"}, {"type", "UserLobbyInvitesReceivedMessage"}, {"userLobbies", Json::array({lobby})}});
    return {{"userLobbyId", lobbyId}};
}

/// Only the invited friend can say no; the challenger's join, if it waits, is answered with the refusal.
Json rejectLobbyInvite(Call& call) {
    auto lobby = loadLobby(call, call.params["userLobbyId"]);
    const auto& me = call.player.id;
    require(lobby["friendUserId"] == me, "Only the invited friend can refuse");
    if (!lobby["rejectedUserIds"].contains(Json(me))) lobby["rejectedUserIds"].append(me);
    lobby["locked"] = true;
    call.world.shared.save("lobby", lobby["id"].text(), lobby);
    const auto creatorId = lobby["creatorUserId"].text();
    const auto waiting = call.world.shared.load("duelWait", creatorId);
    if (!waiting.isNull() && waiting["lobbyId"] == lobby["id"]) {
        call.world.shared.removeKeepingTasks("duelWait", creatorId);
        call.pushTo(creatorId, joinRefusal(waiting["requestId"], "MATCH_INVITE_REJECTED", "The friend said no"));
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
        if (lobby["friendUserId"] == id && !lobby["locked"].flagOr(false)) open.append(lobby);
    }
    if (!open.items().empty())
        task.pushTo(id, {{"topic", "match"}, {"type", "UserLobbyInvitesReceivedMessage"}, {"userLobbies", open}});
}

const PresenceWatch lobbyInvitesPresence{"duel.lobbyInvites", resendLobbyInvites};

/// The friend will answer later; what the client keeps with the lobby meanwhile is stored as it is.
Json deferMatchInvite(Call& call) {
    auto lobby = loadLobby(call, call.params["userLobbyId"]);
    const auto state = call.params["gameState"].textOr();
    require(state.size() <= MAX_GAME_STATE, "The game state is too long");
    lobby["gameStates"][call.player.id] = state;
    call.world.shared.save("lobby", lobby["id"].text(), lobby);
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
        return joinRefusal(waiting["requestId"], "CANCELLED_MATCH_REQUEST", "The player cancelled");
    }
    if (type == "RejectH2HRematchMatchRequest") return refuseRematch(call, message["matchId"]);
    if (type != "JoinH2HMatchRequest") return Json();
    const auto& requestId = message["id"];

    const auto& current = loadMatch(call.world, player.notes["duel"]["matchId"].textOr());
    if (!current.isNull() && current["phase"] != "complete") return joinResponse(requestId, current);
    if (given(message["matchIdForRematch"])) return joinRematch(call, requestId, message["matchIdForRematch"]);
    if (given(message["userLobbyId"])) return joinLobby(call, requestId, message["userLobbyId"], message);

    const bool tutorial = isTutorialDuel(player);
    const auto locationIds = tutorial ? Json::array({Json(TUTORIAL_LOCATION)}) : eligibleLocations(player, message);
    const auto& wishes = message["h2hMatchOptions"];
    // Another player waiting at a lake that both may fish is paired at once, at the highest such lake.
    for (const auto& otherId : call.world.shared.idsFor("duelWait", "waiting")) {
        if (tutorial) break;
        const auto other = call.world.shared.load("duelWait", otherId);
        const auto locationId = sharedLocation(locationIds, other["locationIds"]);
        if (otherId == player.id || locationId.empty()) continue;
        call.world.shared.removeKeepingTasks("duelWait", otherId);
        call.world.scheduler.cancel("duel.pairWithBot", otherId);
        auto& opponent = call.playerById(otherId);
        const auto match = startMatch(call.effects, call.world, opponent, player, locationId,
                                      {.firstWishes = other["wishes"], .secondWishes = wishes});
        call.pushTo(otherId, joinResponse(other["requestId"], match));
        return joinResponse(requestId, match);
    }
    // The tutorial's player waits for its own bot only.
    waitFor(call, {{"requestId", requestId}, {"locationIds", locationIds}, {"wishes", wishes}},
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
        // Fishing alone again: the results of the last duel are behind the player.
        leaveFinishedDuel(call.player);
        return std::nullopt;
    }
    const auto match = loadMatch(call.world, context["matchId"].textOr());
    // A cast that comes too late for its duel is an ordinary one.
    if (match.isNull() || !isPlayerOf(match, call.player.id) || match["phase"] != "catch") {
        logInfo("Server: the duel context of a cast by {} is ignored: match {} is not fishing", call.player.id,
                context["matchId"].textOr());
        call.player.notes.erase("duelCast");
        return std::nullopt;
    }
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
    if (match.isNull()) return;
    if (match["phase"] != "catch")
        return logInfo("Server: a fish kept by {} after match {} ended is not counted", call.player.id,
                       match["id"].text());
    const auto index = std::ranges::count_if(match["events"].items(), [&](const Json& event) {
        return event["type"] == "H2HPlayerKeptFishEvent" && event["userId"] == call.player.id;
    });
    emit(call.effects, match, "H2HPlayerKeptFishEvent", call.player.now,
         {{"userId", call.player.id},
          {"fishRecord", {{"castResult", castResult}, {"catchIndex", std::int64_t(index)}, {"totalPoints", points}}}});
    saveMatch(call.world, match);
}

void addDuelLiveConfig(const Player& player, Json& configs) {
    const auto period = zeroTrophiesPeriod(player.rules, player.now);
    if (!period) return;
    const Json schedule = {{"start", formatTime(period->first)}, {"end", formatTime(period->second)}};
    configs["zeroTrophiesLostSchedule"] = {{"stringVal", schedule.dump()}};
}

} // namespace tidelark::server
