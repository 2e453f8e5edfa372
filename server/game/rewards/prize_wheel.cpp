// The prize wheel. What a spin wins waits as a grant, so that the client can turn the wheel before it claims.
#include "server/commands/command.h"
#include "server/game/records/grants.h"
#include "server/game/records/wallet.h"
#include "server/game/records/wheel.h"
#include "server/game/rewards/grants.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

/// `cost` is what the client showed the player; nothing else is ever charged.
void payForSpins(Player& player, std::int64_t spins, const Json& cost) {
    auto& freeSpins = prizeWheelOf(player).freeSpins();
    if (spins == 1 && cost == 0) {
        require(freeSpins.integer() > 0, "No free spin is left");
        return freeSpins.add(-1);
    }
    const auto& config = player.gameData["prizeWheelConfig"];
    const auto& price = config[spins == 1 ? "spinCost" : "bulkSpinCost"];
    require((spins == 1 || config["bulkSpinAmount"] == spins) && cost == Price(price).amount(),
            "The wheel has no such offer");
    player.pay(price);
}

Json grantSpins(Player& player, std::int64_t spins) {
    std::vector<double> weights;
    for (const auto& weight : player.rules["wheel"]["slotWeights"].items()) weights.push_back(weight.number());
    const auto& prefix = prizeWheelOf(player).spinRewardPrefix().text();

    auto slots = Json::array();
    auto rewards = Json::array();
    for (; spins > 0; --spins) {
        const auto slot = player.dice.weighted(weights);
        slots.append(slot);
        rewards.append(player.tables.reward(fmt::format("{}.{}", prefix, slot + 1)));
    }
    const Grant grant(addGrant(player, "PrizeWheelSpinRewardGrant", "prizeWheelSpin", rewards.items().front()));
    grant.rewardDefn() = newWheelRewardDefn(std::move(slots), std::move(rewards), grant.grantId());
    return grant.grantId();
}

/// As many spins as a bulk spin has earn the special prize. Null until then.
Json countTowardsSpecialPrize(Player& player, std::int64_t spins) {
    const auto wheel = prizeWheelOf(player);
    const auto needed = player.gameData["prizeWheelConfig"]["bulkSpinAmount"].integer();
    const auto counted = wheel.specialRewardSpins().integer() + spins;
    wheel.specialRewardSpins() = counted % needed;
    if (counted < needed) return {};
    const auto& prize = player.tables.reward(wheel.specialRewardId().text());
    return Grant(addGrant(player, "PrizeWheelSpecialRewardGrant", "prizeWheelSpecial", prize)).grantId();
}

Json spinWheel(Call& call) {
    auto& player = call.player;
    require(!player.hasPassed(prizeWheelOf(player).endTime()), "The wheel is closed");
    const auto spins = call.params["spins"].integer();
    payForSpins(player, spins, call.params["cost"].integerOr(0));
    return {{"spinRewardGrantId", grantSpins(player, spins)},
            {"specialRewardGrantId", countTowardsSpecialPrize(player, spins)}};
}

const Command spin{"SpinCommand", spinWheel};

} // namespace
} // namespace tidelark::server
