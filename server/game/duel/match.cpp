// A duel is a shared record "match": its players, its phase, the choices of fish and the log of its events. Every
// event goes into the log and out to the players who follow the match; a player who starts to follow it gets the
// whole log, which is how a client that restarts finds its place again. Here the match is kept and started; its
// phases and its end have files of their own.
#include "server/game/duel/match.h"

#include "platform/log.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/duel.h"
#include "server/game/records/inventory.h"
#include "server/game/records/match.h"
#include "server/game/records/player_notes.h"
#include "server/game/tables.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

using std::chrono::seconds;

constexpr auto SELECT_FISH_TIME = seconds(15);
constexpr std::size_t FISH_OPTIONS = 3;
constexpr const char* TUTORIAL_FISH = "fish_1_2";
constexpr auto WEEK = std::chrono::days(7);

} // namespace

// Records

Json loadMatch(World& world, std::string_view matchId) {
    return matchId.empty() ? Json() : world.shared.load("match", matchId);
}

void saveMatch(World& world, const Json& match) {
    world.shared.save("match", Match(match).id().text(), match);
}

Json::Array humansOf(const Json& match) {
    Json::Array humans;
    for (const auto& json : Match(match).players().items())
        if (const MatchPlayer player(json); !player.isBot()) humans.push_back(player.userId());
    return humans;
}

bool isPlayerOf(const Json& match, std::string_view userId) {
    return std::ranges::any_of(Match(match).players().items(),
                               [&](const Json& player) { return MatchPlayer(player).userId() == userId; });
}

std::string opponentOf(const Json& match, std::string_view userId) {
    for (const auto& json : Match(match).players().items())
        if (const MatchPlayer player(json); player.userId() != userId) return std::string(player.userId().text());
    return {};
}

Json matchInfoOf(const Json& json) {
    const Match match(json);
    auto players = Json::array();
    for (const auto& each : match.players().items()) {
        const MatchPlayer player(each);
        players.append({{"userId", player.userId()},
                        {"botConfig", player.isBot() ? Json::object() : Json()},
                        {"userLevel", player.level()},
                        {"h2hStatOverrides", player.stats()}});
    }
    return {{"id", match.id()},
            {"players", players},
            {"locationId", match.locationId()},
            {"chatChannelId", match.chatChannelId()},
            {"isFriendMatch", match.friendMatch().flagOr(false)},
            {"zeroTrophiesToLose", match.zeroTrophiesToLose().flagOr(false)},
            {"allowTrophiesInFriendMatches", match.allowTrophies().flagOr(false)}};
}

// Events

void emitMatchEvent(Effects& effects, Json& json, std::string_view type, TimePoint now, Json members) {
    const Match match(json);
    const MatchEvent event(members);
    event.type() = type;
    event.matchId() = match.id();
    event.timestamp() = formatTime(now);
    match.events().append(members);
    for (const auto& userId : match.subscribers().items())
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
    return newMatchPlayerStats(record.wins().integerOr(0), record.losses().integerOr(0),
                               record.trophies().integerOr(0));
}

/// Fish of the location whose lure the player holds come first, so that at least one is a lure of theirs. The
/// tutorial's duel offers them in a fixed order, its own fish first. A mission's wishes (`h2hMatchOptions`) put the
/// fish it names, or one of the rarity it names, among them.
Json::Array fishOptions(Player& player, std::string_view locationId, const Json& wishes = {}) {
    const auto& lures = inventoryOf(player).location(locationId).lures();
    std::vector<std::string> owned, others;
    const auto species = player.tables.speciesAt(locationId);
    for (const auto* fish : species)
        (lures.has((*fish)["id"].text()) ? owned : others).emplace_back((*fish)["id"].text());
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
        return found == species.end() ? std::string() : std::string((**found)["rarity"].text());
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
    // The ticket, and what the client holds under its token, are the new match's alone.
    record.activeMatch() = newMatchTicket(token);
    activeMatchesOf(player)[token] =
        newActiveMatch(token, matchId, formatTime(player.now), friendMatch ? "FriendMatchParams" : "MatchParams");
    // Nothing of the last duel's notes carries over into the new one's.
    duelNotesOf(player).json() = newDuelNotes(matchId);
}

} // namespace

Json startMatch(Effects& effects, World& world, Player& first, Player& second, std::string_view locationId,
                const MatchSetup& setup) {
    const auto matchId = world.shared.newId("match");
    const auto& rules = first.rules["duel"];
    Json json = newMatch(matchId, locationId, "duel-" + matchId, isTutorialDuel(first), setup.friendMatch,
                         setup.friendMatch && rules["allowTrophiesInFriendMatches"].flagOr(false),
                         zeroTrophiesLostAt(first.rules, first.now));
    const Match match(json);
    for (Player* player : {&first, &second}) {
        const bool bot = isBot(player->id);
        match.players().append(newMatchPlayer(player->id, bot, player->level(), statsOf(*player), usernameOf(*player)));
        if (bot) {
            // The bot fishes with the tackle of the player it meets, so that only skill tells them apart.
            inventoryOf(*player).location(locationId).json() = inventoryOf(first).location(locationId).json();
        } else {
            giveTicket(*player, matchId, setup.friendMatch);
        }
        match.optionsOf(player->id) =
            fishOptions(bot ? first : *player, locationId, player == &first ? setup.firstWishes : setup.secondWishes);
    }
    // The tutorial's duel starts once the player has switched on a weight and a chance boost: they hold one of each.
    if (match.tutorial().flag())
        for (const auto* boost : {"weight", "chance"})
            if (auto& held = inventoryOf(first).boosts()[boost]; held.integerOr(0) < 1) held = std::int64_t(1);
    if (isBot(second.id)) {
        const auto& options = match.optionsOf(second.id).items();
        const auto pick = match.tutorial().flag() ? options.size() - 1 : first.dice.index(options.size());
        match.selectionOf(second.id) = options.empty() ? Json() : options[pick];
    }
    emitMatchEvent(effects, json, "H2HMatchStartedEvent", first.now);
    emitMatchEvent(effects, json, "H2HSelectFishStartedEvent", first.now,
                   newSelectFishStartedEvent(formatTime(first.now + SELECT_FISH_TIME), match.options()));
    world.shared.save("match", matchId, json, {first.id, second.id});
    world.scheduler.schedule(first.now + SELECT_FISH_TIME, "duel.selectEnds", matchId);
    return json;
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

} // namespace tidelark::server
