// A duel is a shared record "match": its players, its phase, the choices of fish and the log of its events. Every
// event goes into the log and out to the players who follow the match; a player who starts to follow it gets the
// whole log, which is how a client that restarts finds its place again.
#include "server/game/duel/match.h"

#include "platform/log.h"
#include "server/game/equipment/inventory.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/bags.h"
#include "server/game/records/duel.h"
#include "server/game/records/grants.h"
#include "server/game/rewards/bags.h"
#include "server/game/rewards/grants.h"
#include "server/game/tables.h"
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

constexpr auto SELECT_FISH_TIME = seconds(15);
constexpr auto READY_TIMEOUT = seconds(20);
constexpr auto CATCH_TIME = seconds(90);
/// A fish hooked just before the end is still landed and counted.
constexpr auto LAST_CATCH_GRACE = seconds(8);
constexpr std::size_t FISH_OPTIONS = 3;
constexpr const char* TUTORIAL_FISH = "fish_1_2";
/// The lure that the tutorial has the player upgrade after its duel.
constexpr const char* SECOND_TUTORIAL_LURE = "fish_1_3";
constexpr auto WEEK = std::chrono::days(7);

} // namespace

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

std::string opponentOf(const Json& match, std::string_view userId) {
    for (const auto& player : match["players"].items())
        if (player["userId"] != userId) return player["userId"].text();
    return {};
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

void emitMatchEvent(Effects& effects, Json& match, std::string_view type, TimePoint now, Json members) {
    members["type"] = type;
    members["matchId"] = match["id"];
    members["timestamp"] = formatTime(now);
    match["events"].append(members);
    for (const auto& userId : match["subscribers"].items())
        effects.push(userId.text(),
                     {{"topic", "match"}, {"type", "MatchEventsMessage"}, {"events", Json::array({members})}});
}

// The weekly period in which nobody loses trophies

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

namespace {

bool zeroTrophiesLostAt(const Json& rules, TimePoint now) {
    const auto period = zeroTrophiesPeriod(rules, now);
    return period && period->first <= now && now <= period->second;
}

} // namespace

// Starting a match

bool isTutorialDuel(const Player& player) {
    return inDuelTutorial(player) && !hasStage(player, "h2hComplete");
}

namespace {

Json statsOf(const Player& player) {
    const auto record = duelRecordOf(player);
    return {{"wins", record.wins().integerOr(0)},
            {"losses", record.losses().integerOr(0)},
            {"trophies", record.trophies().integerOr(0)}};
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

void giveTicket(Player& player, const std::string& matchId, bool friendMatch) {
    // A rematch follows a duel whose reward may still wait: only the newest match is the player's.
    const auto record = duelRecordOf(player);
    if (const auto& old = record.activeMatch(); !old.isNull())
        activeMatchesOf(player).erase(MatchTicket(old).matchToken().textOr());
    const std::string token = matchId + ":" + player.id;
    record.activeMatch() = {{"matchToken", token}};
    activeMatchesOf(player)[token] = {{"token", token},
                                      {"matchId", matchId},
                                      {"createTime", formatTime(player.now)},
                                      {"matchParams", {{"type", friendMatch ? "FriendMatchParams" : "MatchParams"}}}};
    duelNotesOf(player).json() = {{"matchId", matchId}};
}

} // namespace

Json startMatch(Effects& effects, World& world, Player& first, Player& second, const std::string& locationId,
                const MatchSetup& setup) {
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
    emitMatchEvent(effects, match, "H2HMatchStartedEvent", first.now);
    emitMatchEvent(effects, match, "H2HSelectFishStartedEvent", first.now,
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
    emitMatchEvent(effects, match, "H2HSelectFishCompleteEvent", now,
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
    emitMatchEvent(effects, match, "H2HCatchFishStartedEvent", now,
                   {{"expireTime", formatTime(end)}, {"playerFishRecords", Json::object()}});
    world.scheduler.cancel("duel.readyTimeout", match["id"].text());
    world.scheduler.schedule(end + LAST_CATCH_GRACE, "duel.catchEnds", match["id"].text());
    for (const auto& player : match["players"].items())
        if (player["bot"].flagOr(false))
            startBot(world, "duel", player["userId"].text(), match["id"].text(), now + seconds(3));
}

namespace {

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

/// What a duel brings the player: `paid` says whether its coins, medal and bag are among it. Trophies and the record
/// of wins and losses follow the outcome either way.
Json rewardsFor(const Json& match, std::string_view placement, bool paid) {
    const bool won = placement == "WON";
    const bool tied = placement == "TIED";
    // A friend match counts for nothing unless the rules say so; in a free period nobody loses any.
    const bool counts = !match["friendMatch"].flagOr(false) || match["allowTrophies"].flagOr(false);
    const std::int64_t loss = match["zeroTrophiesToLose"].flagOr(false) ? 0 : -8;
    const std::int64_t mine = !counts ? 0 : won ? 12 : tied ? 0 : loss;
    const std::int64_t theirs = !counts ? 0 : won ? loss : tied ? 0 : 12;
    const std::int64_t coins = !paid ? 0 : won ? 150 : tied ? 80 : 40;
    return {{"id", std::int64_t(0)},
            {"rewardIds", Json::array()},
            {"matchId", match["id"]},
            {"placementType", placement},
            {"place", std::int64_t(won ? 1 : 2)},
            {"coinsWon", coins},
            {"mysteryBagAwardType", won && paid ? "AWARDED" : "NONE_MAXED_OUT"},
            {"mysteryBagType", "silver"},
            {"mysteryBagAssetType", "lures"},
            {"medals", std::int64_t(won && paid ? 1 : 0)},
            {"medalAwardType", won && paid ? "AWARDED" : "NONE"},
            {"possibleTrophiesEarned", mine},
            {"opponentsTrophiesEarned", theirs}};
}

/// A duel was played when its fishing began and it ran out of time, or was given up (or lost by a link) only after
/// a fish was kept in it or after a share of its time: one given up at once, as two accounts of one person can do
/// many times a second, pays nothing.
bool wasPlayed(const World& world, const Json& match, TimePoint now, const std::string& leaver) {
    if (!match["expireTime"].isText()) return false;
    if (leaver.empty()) return true;
    const bool caught = std::ranges::any_of(
        match["events"].items(), [](const Json& event) { return event["type"] == "H2HPlayerKeptFishEvent"; });
    if (caught) return true;
    const auto started = parseTime(match["expireTime"].text()) - CATCH_TIME;
    const auto percent = world.tables.rules()["duel"]["forfeitPaysAfterPercent"].integerOr(0);
    return (now - started) * 100 >= CATCH_TIME * percent;
}

/// Counts a paid duel against the player's daily bound; false when today's are used up.
bool withinDailyDuelRewards(Player& player, std::int64_t perDay) {
    auto& today = player.notes["duelRewardsToday"];
    if (player.hasPassed(today["until"]))
        today = {{"count", std::int64_t(0)}, {"until", formatTime(nextMidnight(player.now))}};
    if (today["count"].integer() >= perDay) return false;
    today["count"].add(1);
    return true;
}

void payOut(World& world, Player& player, const Json& match, std::string_view placement, bool played) {
    const bool paid = played && withinDailyDuelRewards(player, world.options.limits.duelRewardsPerDay);
    if (played && !paid)
        logInfo("Server: match {} pays {} nothing: the day's duel rewards are used up", match["id"].text(), player.id);
    const auto defn = rewardsFor(match, placement, paid);
    const auto record = duelRecordOf(player);
    if (!match["friendMatch"].flagOr(false) || match["allowTrophies"].flagOr(false)) {
        if (placement == "WON") record.wins() = record.wins().integerOr(0) + 1;
        if (placement == "LOST") record.losses() = record.losses().integerOr(0) + 1;
        const auto trophies =
            std::max<std::int64_t>(0, record.trophies().integerOr(0) + defn["possibleTrophiesEarned"].integer());
        record.trophies() = trophies;
        record.maxTrophies() = std::max(trophies, record.maxTrophies().integerOr(0));
    }

    // A win's medal and bag go where the player keeps such things at once, as far as there is room; the grant pays
    // the coins when it is claimed.
    auto awarded = defn;
    if (placement == "WON" && paid) {
        auto& medals = mysteryBoxOf(player).medals();
        if (medals.integerOr(0) < std::stoll(player.gameData["settings"]["medalsRequired"].text())) {
            medals.add(1);
        } else {
            awarded["medals"] = std::int64_t(0);
            awarded["medalAwardType"] = "NONE_MAXED_OUT";
        }
        if (!addBag(player, defn["mysteryBagType"].text(), BagContents::Lures))
            awarded["mysteryBagAwardType"] = "NONE_MAXED_OUT";
    }
    const Grant grant(addGrant(player, "H2HMatchRewardGrant", "h2hMatch", {{"virtual", defn["coinsWon"]}}));
    grant.duelRewardsDefn() = awarded;
    grant.duelRewardsDefn()["id"] = grant.grantId();
    const auto duel = duelNotesOf(player);
    duel.grantId() = grant.grantId();
    duel.grant() = grant.json();
    duel.complete() = true;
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

} // namespace

void completeMatch(Effects& effects, World& world, Json& match, TimePoint now, const std::string& leaver,
                   std::string_view leaverStatus) {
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
    const bool played = wasPlayed(world, match, now, leaver);
    if (!played) logInfo("Server: match {} was not played and pays no coins, medal or bag", match["id"].text());
    match["phase"] = "complete";
    emitMatchEvent(effects, match, "H2HMatchCompleteEvent", now,
                   {{"results", results}, {"finalStatus", leaver.empty() ? "TIME_EXPIRED" : "USER_CANCELLED"}});
    for (const auto& userId : humansOf(match)) {
        auto& player = effects.player(userId.text());
        payOut(world, player, match, winner.empty() ? "TIED" : winner == userId.text() ? "WON" : "LOST", played);
    }
    stopBots(world, match["id"].text());
    for (const auto& kind : {"duel.selectEnds", "duel.readyTimeout", "duel.catchEnds", "duel.reconnectEnds"})
        world.scheduler.cancel(kind, match["id"].text());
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
    auto match = loadMatch(task.world, duelNotesOf(*player).matchId().textOr());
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
    emitMatchEvent(task.effects, match, "UserConnectionStatusEvent", now, members);
    saveMatch(task.world, match);
}

const Task selectEndsTask{"duel.selectEnds", phaseEnds<completeSelection>};
const Task reconnectEndsTask{"duel.reconnectEnds", reconnectEnds};
const PresenceWatch duelPresence{"duel", followConnection};
const Task readyTimeoutTask{"duel.readyTimeout", phaseEnds<startCatch>};
const Task catchEndsTask{"duel.catchEnds", phaseEnds<endCatch>};

} // namespace
} // namespace tidelark::server
