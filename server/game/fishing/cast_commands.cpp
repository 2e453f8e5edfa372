// A cast is open from its bite until the fish is kept or the next cast replaces it. A lost fish stays on record, so
// that it can be hooked again.
#include "server/commands/command.h"
#include "server/game/duel/duel.h"
#include "server/game/equipment/inventory.h"
#include "server/game/fishing/bite.h"
#include "server/game/progress/catch_book.h"
#include "server/game/progress/lure_school.h"
#include "server/game/records/fishing.h"
#include "server/game/records/inventory.h"
#include "server/game/rewards/bags.h"
#include "server/game/tournaments/tournaments.h"
#include "server/support/time.h"
#include "server/world.h"

#include <algorithm>
#include <cmath>

namespace tidelark::server {
namespace {

constexpr double FULL_REEL_BONUS = 100;
constexpr double MAX_REEL_BONUS = 200;

/// Those of `wanted` that the player can use now. A client keeps a boost switched on until it is told otherwise, so
/// asking for one that has run out is no error.
Json usableBoosts(const Player& player, const Json& wanted) {
    auto usable = Json::array();
    for (const auto& [boost, count] : inventoryOf(player).boosts().members()) {
        const bool unlocked = player.level() >= player.gameData[boost + "UnlockedAtLevel"].integerOr(0);
        if (unlocked && count.integer() > 0 && wanted.contains(boost)) usable.append(boost);
    }
    return usable;
}

Json spendBoosts(Player& player, const Json& wanted) {
    auto boosts = usableBoosts(player, wanted);
    for (const auto& boost : boosts.items()) {
        inventoryOf(player).boosts()[boost.text()].add(-1);
        recordDeeds(player, {{.action = "UsedBoost"}});
    }
    return boosts;
}

Json drawResults(Player& player, const Json& location, const Json& wantedBoosts) {
    auto boosts = spendBoosts(player, wantedBoosts);
    auto results = Json::array({drawBite(player, location, boosts)});
    // The second hook takes another of each boost, where one is left.
    if (std::erase(boosts.items(), Json("multihook")) > 0)
        results.append(drawBite(player, location, spendBoosts(player, boosts)));
    return results;
}

/// The client clears its copy of the results before it asks, so they go out even when they are the same again.
Json hook(Player& player, const Json& results) {
    fishingOf(player).castResults() = results;
    const auto line = lineNotesOf(player);
    line.fishOnLine() = true;
    line.hookedAt() = formatTime(player.now);
    announcedCastResultsOf(player) = newAnnouncedCastResults(results);
    return {{"castResult", results.items().front()}};
}

std::string genericLureOf(const Player& player, const LocationRecord<Json>& location) {
    for (const auto& [fishId, lure] : location.lures().members())
        if (isGeneric(player.tables.fish(fishId))) return std::string(fishId);
    return std::string(location.selectedLureId().text());
}

Json cast(Call& call) {
    auto& player = call.player;
    auto location = ownedLocation(player, call.params["locationId"].text());
    const LocationRecord record(location);
    // A duel's cast is made with the lure of the fish that the player goes for, or the generic one without it.
    if (const auto lure = duelCastLure(call); lure && record.lures().has(*lure)) record.selectedLureId() = *lure;
    else if (lure) record.selectedLureId() = genericLureOf(player, record);
    const auto spent = usableBoosts(player, call.params["boosts"]);
    const auto results = drawResults(player, location, call.params["boosts"]);

    announcedCastBoostsOf(player) = fishingOf(player).lastCastBoosts() = usableBoosts(player, call.params["boosts"]);
    if (!call.params["context"].isNull()) announceDuelCast(call, spent);
    return hook(player, results);
}

Json takeFishOffLine(Player& player) {
    const auto line = lineNotesOf(player);
    require(line.fishOnLine() == true, "No fish is on the line");
    line.clear();
    return fishingOf(player).castResults();
}

/// The game fights the first fish on the line for at least its reel time, so a keep that comes sooner after the hook
/// is a script's, which would land fish as fast as it can send. An instant catch needs no fight, and a duel's clock
/// can end one early.
void requireFightOver(Call& call, const Json& results, const Json& hookedAt) {
    if (call.params["useInstantCatch"].flagOr(false) || !hookedAt.isText()) return;
    const double percent = double(call.world.options.limits.fightPercentBeforeKeep);
    const std::chrono::duration<double> fight(CastResult(results.items().front()).reelTime().numberOr(0) * percent /
                                              100);
    // To the millisecond, so that a fight timed exactly is not lost to rounding.
    if (call.player.now - parseTime(hookedAt.text()) + std::chrono::milliseconds(1) >= fight) return;
    require(duelEndedTheFight(call), "The fish is still fighting");
}

/// In 32-bit floats and with ties to even, because the client shows the same number before it is confirmed.
std::int64_t adjustedPoints(const Player& player, const CastResult<const Json>& result, float reelBonus) {
    const float reeled = reelBonus / 100;
    const float extra = std::clamp(reeled - 1, 0.0f, 1.0f);
    const float bonusPerExtra = std::stof(std::string(player.gameData["settings"]["reelBonusPointsPct"].text()));
    const auto rodBonus = float(player.gameData["rodLevelReelBonuses"][result.rodLevel().dump()].number());
    const float bonus = rodBonus + extra * bonusPerExtra;
    return std::llrint(std::min(reeled, 1.0f) * (float(result.points().integer()) * (1 + bonus / 100)));
}

void land(Player& player, const Json& json, double reelBonus) {
    const CastResult result(json);
    const auto& fish = player.tables.fish(result.fishId().text());
    const auto coins = result.coinsEarned().integer();
    player.earn("Virtual", coins);
    fishingOf(player).dailyCatchLimit().totalCaught().add(1);
    const auto points = adjustedPoints(player, result, float(reelBonus));
    enterInCatchBook(player, json, points);
    enterCatchInTournaments(player, fish, points, result.starRating().integer(), result.weight().number());
    addLureCopies(player, fish["id"].text(), player.rules["lureCopiesPerCatch"].integer());

    recordDeeds(player, {{.action = "FishCaught_AnyFish"},
                         {.action = "FishCaught_Rarity", .rarity = fish["rarity"].text()},
                         {.action = "FishCaught_Stars", .stars = result.starRating().integer()},
                         {.action = "FishCaught_FullReelBonus", .amount = reelBonus >= FULL_REEL_BONUS ? 1 : 0},
                         {.action = "CoinsEarned", .amount = coins}});
}

void settleInstantCatch(Player& player, bool used, const Json& rodLevel) {
    auto& amount = fishingOf(player).instantCatches();
    require(!used || amount.integer() > 0, "The player has no instant catch");
    if (used) amount.add(-1);
    if (player.dice.chance(player.gameData["instantChanceRodBonusesByLevels"][rodLevel.dump()].number())) amount.add(1);
}

Json keepFish(Call& call) {
    auto& player = call.player;
    const auto hookedAt = lineNotesOf(player).hookedAt();
    const auto results = takeFishOffLine(player);
    requireFightOver(call, results, hookedAt);
    fishingOf(player).dropCastResults();

    const double reelBonus = std::clamp(call.params["reelBonus"].numberOr(0), 0.0, MAX_REEL_BONUS);
    settleInstantCatch(player, call.params["useInstantCatch"].flagOr(false),
                       CastResult(results.items().front()).rodLevel());
    for (const auto& result : results.items()) {
        land(player, result, reelBonus);
        announceDuelCatch(call, result, adjustedPoints(player, CastResult(result), float(reelBonus)));
    }
    scheduleTournamentEnds(call.world, player);
    if (player.hasFinishedTutorial()) awardBagsForCatch(player, reelBonus);
    return Json::object();
}

Json loseFish(Call& call) {
    takeFishOffLine(call.player);
    return Json::object();
}

Json reHook(Call& call) {
    auto& player = call.player;
    const auto results = fishingOf(player).castResults();
    require(!results.isNull() && lineNotesOf(player).fishOnLine() != true, "No fish has got away");
    player.pay(player.gameData["reHookCost"]);
    return hook(player, results);
}

/// Shows what a lure would catch, and changes nothing.
Json massCast(Call& call) {
    constexpr std::int64_t MAX_CASTS = 1000;
    auto location = ownedLocation(call.player, call.params["locationId"].text());
    const LocationRecord record(location);
    if (call.params.has("fishId")) record.selectedLureId() = call.params["fishId"];
    require(record.lures().has(record.selectedLureId().text()), "The player has no such lure");

    const Json boosts = call.params["boosts"].items();
    auto results = Json::array();
    for (auto left = std::min(call.params["amount"].integer(), MAX_CASTS); left > 0; --left)
        results.append(drawBite(call.player, location, boosts));
    return {{"castResults", results}};
}

const Command commands[] = {
    {"CastCommand", cast},
    {"KeepFishCommand", keepFish},
    {"LostFishCommand", loseFish},
    {"ReHookCommand", reHook},
    {"MassCastCommand", massCast, Access::Debug},
};

} // namespace
} // namespace tidelark::server
