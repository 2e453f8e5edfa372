/*
 * Keeps a page of fish statistics for each location level and pays rewards for the stars on it. A
 * cast raises a fish's best values and totals; the two claim commands check those best stars, one
 * for a single fish and one summed over a page, against the rewards in the game data. Star counts
 * already claimed are kept in lists, and a count found there is refused.
 */
#include "server/game/progress/catch_book.h"

#include "server/commands/command.h"
#include "server/game/records/fishing.h"
#include "server/game/records/progress.h"
#include "server/game/rewards/rewards.h"

#include <algorithm>
#include <cmath>

namespace tidelark::server {
namespace {

/// The book is keyed by location level.
std::string pageOf(const Json& location) {
    return location["locationLevel"].dump();
}

// The page follows from the fish's own location in the tables, not from the location the player
// has selected.
Json& statsOf(Player& player, const Json& fish) {
    return catchBookOf(player).page(pageOf(player.tables.locationOf(fish)))[fish["id"].text()];
}

// Adds up the best star rating of each fish on the page: fish with 3, 2 and 5 stars make 10.
// Catching a fish again adds nothing unless it beats its own best.
std::int64_t starsAt(const Player& player, const Json& location) {
    std::int64_t stars = 0;
    for (const auto& [fishId, stats] : catchBookOf(player).page(pageOf(location)).members())
        stars += FishStats(stats).maxStars().integer();
    return stars;
}

void markClaimed(Json& claimed, std::int64_t stars) {
    require(!claimed.contains(stars), "The reward has been claimed already");
    claimed.append(stars);
}

Json claimFishStarReward(Call& call) {
    auto& player = call.player;
    const auto& fish = player.tables.fish(call.params["fishId"].text());
    const auto stars = call.params["starLevel"].integer();
    // Found by rarity, then by the star number as text. A number with no entry gives null, which
    // the check below refuses.
    const auto& item = player.gameData["fishStarRewards"][fish["rarity"].text()][std::to_string(stars)];
    const FishStats stats(statsOf(player, fish));
    require(!item.isNull() && stats.maxStars().integerOr(0) >= stars, "The star has not been earned");
    // Marked before anything is paid, so that a repeated claim is refused here with nothing given.
    markClaimed(stats.starRewardsClaimed(), stars);

    if (item.has("currencyType")) player.earn(item["currencyType"].text(), item["amount"].integer());
    else giveReward(player, {{"boosts", {{std::string(item["boostType"].text()), item["amount"]}}}});
    return Json::object();
}

Json claimLocationStarReward(Call& call) {
    auto& player = call.player;
    const auto& location = player.tables.location(call.params["locationId"].text());
    const auto stars = call.params["starPoints"].integer();
    const auto& road = player.gameData["locationStarRewards"][pageOf(location)].items();
    // The count asked for must be exactly that of a step. With steps at 10 and 20 and 14 stars
    // earned, a claim for 10 passes, while one for 14 finds no step.
    const auto milestone = std::ranges::find_if(road, [&](const Json& step) { return step["starPoints"] == stars; });
    require(milestone != road.end() && starsAt(player, location) >= stars, "The milestone has not been reached");
    markClaimed(catchBookOf(player).locationStarRewardsClaimed(pageOf(location)), stars);

    const auto& reward = player.tables.reward((*milestone)["rewardId"].text());
    return {{"rewardedItem", giveReward(player, reward, location["id"].text())}};
}

const Command commands[] = {
    {"ClaimFishStarRewardCommand", claimFishStarReward},
    {"ClaimLocationStarRewardCommand", claimLocationStarReward},
};

} // namespace

// The old record is read in full before the new one replaces it, so the best values and claimed
// rewards carry over. The total weight is rounded to two decimals at each catch: 1.2 and then
// 2.345 give 3.55 or 3.54, depending on how the product with 100 is held.
void enterInCatchBook(Player& player, const Json& json, std::int64_t points) {
    const CastResult castResult(json);
    const FishStats stats(statsOf(player, player.tables.fish(castResult.fishId().text())));
    const double weight = castResult.weight().number();
    // Written whole, so that a fish's first catch gives it every member, in the order the client has them.
    stats.json() = newFishStats(std::max(stats.maxWeight().numberOr(0), weight),
                                std::max(stats.maxStars().integerOr(0), castResult.starRating().integer()),
                                std::max(stats.maxPoints().integerOr(0), points),
                                std::round((stats.totalWeight().numberOr(0) + weight) * 100) / 100,
                                stats.totalCaught().integerOr(0) + 1, stats.starRewardsClaimed().items());
}

} // namespace tidelark::server
