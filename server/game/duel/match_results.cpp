// How a duel ends: the points of each player, the winner, and what the match pays each of its players.
#include "platform/log.h"
#include "server/game/duel/match.h"
#include "server/game/equipment/inventory.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/bags.h"
#include "server/game/records/duel.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/match.h"
#include "server/game/rewards/bags.h"
#include "server/game/rewards/grants.h"
#include "server/game/tables.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

/// The lure that the tutorial has the player upgrade after its duel.
constexpr const char* SECOND_TUTORIAL_LURE = "fish_1_3";

/// Each player's best points on each target fish, summed.
std::int64_t scoreOf(const Match<const Json>& match, std::string_view userId) {
    std::int64_t total = 0;
    for (const auto& target : match.targets().items()) {
        std::int64_t best = 0;
        for (const auto& each : match.events().items())
            if (const MatchEvent event(each);
                event.isKeptFish() && event.userId() == userId && event.fishRecord().fishId() == target)
                best = std::max(best, event.fishRecord().totalPoints().integer());
        total += best;
    }
    return total;
}

bool countsTrophies(const Match<const Json>& match) {
    return !match.friendMatch().flagOr(false) || match.allowTrophies().flagOr(false);
}

/// What a duel brings the player: `paid` says whether its coins, medal and bag are among it. Trophies and the record
/// of wins and losses follow the outcome either way.
Json rewardsFor(const Match<const Json>& match, std::string_view placement, bool paid) {
    const bool won = placement == "WON";
    const bool tied = placement == "TIED";
    // A friend match counts for nothing unless the rules say so; in a free period nobody loses any.
    const bool counts = countsTrophies(match);
    const std::int64_t loss = match.zeroTrophiesToLose().flagOr(false) ? 0 : -8;
    const std::int64_t mine = !counts ? 0 : won ? 12 : tied ? 0 : loss;
    const std::int64_t theirs = !counts ? 0 : won ? loss : tied ? 0 : 12;
    const std::int64_t coins = !paid ? 0 : won ? 150 : tied ? 80 : 40;
    return newDuelRewards(match.id(), placement, won ? 1 : 2, coins, won && paid ? "AWARDED" : "NONE_MAXED_OUT",
                          "silver", "lures", won && paid ? 1 : 0, won && paid ? "AWARDED" : "NONE", mine, theirs);
}

/// A duel was played when its fishing began and it ran out of time, or was given up (or lost by a link) only after
/// a fish was kept in it or after a share of its time: one given up at once, as two accounts of one person can do
/// many times a second, pays nothing.
bool wasPlayed(const World& world, const Match<const Json>& match, TimePoint now, const std::string& leaver) {
    if (!match.expireTime().isText()) return false;
    if (leaver.empty()) return true;
    const bool caught =
        std::ranges::any_of(match.events().items(), [](const Json& event) { return MatchEvent(event).isKeptFish(); });
    if (caught) return true;
    const auto started = parseTime(match.expireTime().text()) - DUEL_CATCH_TIME;
    const auto percent = world.tables.rules()["duel"]["forfeitPaysAfterPercent"].integerOr(0);
    return (now - started) * 100 >= DUEL_CATCH_TIME * percent;
}

/// Counts a paid duel against the player's daily bound; false when today's are used up.
bool withinDailyDuelRewards(Player& player, std::int64_t perDay) {
    const auto today = duelRewardsTodayOf(player);
    // A new day's count starts from nothing.
    if (player.hasPassed(today.until())) today.json() = newDuelRewardsToday(formatTime(nextMidnight(player.now)));
    if (today.count().integer() >= perDay) return false;
    today.count().add(1);
    return true;
}

void payOut(World& world, Player& player, const Match<const Json>& match, std::string_view placement, bool played) {
    const bool paid = played && withinDailyDuelRewards(player, world.options.limits.duelRewardsPerDay);
    if (played && !paid)
        logInfo("Server: match {} pays {} nothing: the day's duel rewards are used up", match.id().text(), player.id);
    const auto defn = rewardsFor(match, placement, paid);
    const DuelRewards rewards(defn);
    const auto record = duelRecordOf(player);
    if (countsTrophies(match)) {
        if (placement == "WON") record.wins() = record.wins().integerOr(0) + 1;
        if (placement == "LOST") record.losses() = record.losses().integerOr(0) + 1;
        const auto trophies =
            std::max<std::int64_t>(0, record.trophies().integerOr(0) + rewards.possibleTrophiesEarned().integer());
        record.trophies() = trophies;
        record.maxTrophies() = std::max(trophies, record.maxTrophies().integerOr(0));
    }

    // A win's medal and bag go where the player keeps such things at once, as far as there is room; the grant pays
    // the coins when it is claimed.
    auto json = defn;
    const DuelRewards awarded(json);
    if (placement == "WON" && paid) {
        auto& medals = mysteryBoxOf(player).medals();
        if (medals.integerOr(0) < std::stoll(std::string(player.gameData["settings"]["medalsRequired"].text()))) {
            medals.add(1);
        } else {
            awarded.medals() = std::int64_t(0);
            awarded.medalAwardType() = "NONE_MAXED_OUT";
        }
        if (!addBag(player, rewards.mysteryBagType().text(), BagContents::Lures))
            awarded.mysteryBagAwardType() = "NONE_MAXED_OUT";
    }
    const Grant grant(addGrant(player, "H2HMatchRewardGrant", "h2hMatch", newCoinsReward(rewards.coinsWon())));
    grant.duelRewardsDefn() = json;
    DuelRewards(grant.duelRewardsDefn()).id() = grant.grantId();
    const auto duel = duelNotesOf(player);
    duel.grantId() = grant.grantId();
    duel.grant() = grant.json();
    duel.complete() = true;
    if (isTutorialDuel(player)) {
        reachStage(player, "h2hComplete");
        // The upgrade that follows needs copies that the tutorial has not yet brought.
        const auto& fish = player.tables.fish(SECOND_TUTORIAL_LURE);
        const auto& found = findLure(player, fish);
        const LureRecord lure(found);
        const auto& next = player.tables.lureLevel(fish, lure.level().integerOr(1) + 1);
        const auto missing = next["instances"].integerOr(0) - lure.instances().integerOr(0);
        // A lure the player does not yet own comes with its first copy's slot, which holds none.
        if (missing > 0) addLureCopies(player, SECOND_TUTORIAL_LURE, missing + (found.isNull() ? 1 : 0));
    }
}

} // namespace

void completeMatch(Effects& effects, World& world, Json& json, TimePoint now, const std::string& leaver,
                   std::string_view leaverStatus) {
    const Match match(json);
    if (match.isComplete()) return logInfo("Server: match {} is over already", match.id().text());
    const Match<const Json> record(json);
    const auto& a = match.player(0).userId().text();
    const auto& b = match.player(1).userId().text();
    const auto scoreA = scoreOf(record, a), scoreB = scoreOf(record, b);
    std::string winner;
    if (!leaver.empty()) winner = leaver == a ? b : a;
    else if (scoreA != scoreB) winner = scoreA > scoreB ? a : b;

    auto results = Json::array();
    for (const auto* id : {&a, &b}) {
        const std::string_view status = *id == leaver                      ? leaverStatus
                                        : !winner.empty() && *id != winner ? "ELIMINATED"
                                                                           : "ACTIVE";
        Json line = newMatchResult(*id, status, scoreOf(record, *id));
        if (*id == winner) results.items().insert(results.items().begin(), line);
        else results.append(line);
    }
    const bool played = wasPlayed(world, record, now, leaver);
    if (!played) logInfo("Server: match {} was not played and pays no coins, medal or bag", match.id().text());
    match.phase() = "complete";
    emitMatchEvent(effects, json, "H2HMatchCompleteEvent", now,
                   newMatchCompleteEvent(results, leaver.empty() ? "TIME_EXPIRED" : "USER_CANCELLED"));
    for (const auto& userId : humansOf(json)) {
        auto& player = effects.player(userId.text());
        payOut(world, player, record, winner.empty() ? "TIED" : winner == userId.text() ? "WON" : "LOST", played);
    }
    stopBots(world, match.id().text());
    for (const auto& kind : {"duel.selectEnds", "duel.readyTimeout", "duel.catchEnds", "duel.reconnectEnds"})
        world.scheduler.cancel(kind, match.id().text());
}

} // namespace tidelark::server
