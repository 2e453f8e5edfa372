/*
 * Pays one reward out to the player and builds the record of it that the client is told.
 * giveReward settles which location applies and makes a Payout for that single call; give then
 * goes through the currencies, boosts, packs and season progress in turn. The helpers change the
 * player and write into the same record, so an amount rolled by the dice is reported as it fell.
 */
#include "server/game/rewards/rewards.h"

#include "server/game/equipment/inventory.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/season/season.h"

namespace tidelark::server {
namespace {

/// Gives the parts of one reward, and keeps the record of them.
class Payout {
public:
    Payout(Player& player, std::string_view locationId) : _player(player), _locationId(locationId) {}

    Json give(const Json& reward) {
        // The record has to exist before the helpers run, since they write into it through
        // given().
        _given = newRewardedItem(reward["id"]);
        giveCurrency(reward, "virtual", "Virtual");
        giveCurrency(reward, "premium", "Premium");
        giveBoosts(reward["boosts"]);
        for (const auto& id : reward["boostPackIds"].items()) giveBoosts(pack("boostPacks", id)["boosts"]);
        for (const auto& id : reward["fishPackIds"].items())
            for (const auto& rule : pack("lurePacks", id)["rules"].items()) giveLures(rule);
        for (const auto& id : reward["rodPackIds"].items())
            for (const auto& rule : pack("rodPacks", id)["rules"].items()) giveRods(rule);
        if (const auto points = reward["rewardSeasonPoints"].integerOr(0); points > 0) {
            addSeasonPoints(_player, points);
            given().rewardSeasonPoints() = points;
        }
        // Unlike the points, unlocked stages are not entered in the record.
        if (const auto stages = reward["rewardSeasonStageUnlocks"].integerOr(0); stages > 0)
            unlockSeasonStages(_player, stages);
        return _given;
    }

private:
    Player& _player;
    std::string _locationId;
    Json _given;

    RewardedItem<Json> given() { return RewardedItem(_given); }

    const Json& pack(std::string_view table, const Json& id) const { return _player.rules[table][id.text()]; }

    // The member names the amount in both the reward and the record; the currency is the wallet's
    // name for it. A range in the metadata, such as virtualRange, adds to the fixed amount and
    // does not replace it.
    void giveCurrency(const Json& reward, const std::string& member, std::string_view currency) {
        auto amount = reward[member].integerOr(0);
        if (const auto& range = reward["metadata"][member + "Range"]; !range.isNull()) {
            // Both ends can come up, hence the one added: for 10 to 20 the spread is 10, and an
            // index among 11 values adds 10 to 20.
            const auto spread = std::size_t(range["max"].integer() - range["min"].integer());
            amount += range["min"].integer() + std::int64_t(_player.dice.index(spread + 1));
        }
        _player.earn(currency, amount);
        given().amountOf(member) = amount;
    }

    void giveBoosts(const Json& boosts) {
        for (const auto& [boost, count] : boosts.members()) {
            inventoryOf(_player).boosts()[boost].add(count.integer());
            given().boosts()[boost].add(count.integer());
        }
    }

    /// The guaranteed rarities first; what is left of the total is dealt in a few stacks.
    void giveLures(const Json& rule) {
        auto left = rule["total"].integer();
        for (const auto& [rarity, allocation] : rule["rarityAllocations"].members()) {
            giveStack(rarity, allocation["minCards"].integer());
            left -= allocation["minCards"].integer();
        }
        // Rounding up puts the larger stacks first, and the last one takes all that remains: 7
        // lures in 3 stacks make 3, 2 and 2. With fewer lures than stacks each gets one, and with
        // none left nothing is dealt.
        for (auto stacks = std::min(left, _player.rules["lureStacksPerPack"].integer()); stacks > 0; --stacks) {
            const auto count = (left + stacks - 1) / stacks;
            giveStack(_player.dice.weightedKey(_player.rules["packLureWeights"]), count);
            left -= count;
        }
    }

    // A stack is of one species, drawn from those of the rarity at the location, so the location
    // needs at least one of them.
    void giveStack(std::string_view rarity, std::int64_t count) {
        auto species = _player.tables.speciesAt(_locationId);
        std::erase_if(species, [&](const Json* fish) { return (*fish)["rarity"] != rarity; });
        const auto& fishId = (*species.at(_player.dice.index(species.size())))["id"];
        addLureCopies(_player, fishId.text(), count);

        // Two draws can hit the same species; the record then keeps one stack with the sum.
        for (auto& each : given().fishPacks().items())
            if (const LureStack stack(each); stack.fishId() == fishId) return stack.count().add(count);
        given().fishPacks().append(newLureStack(fishId, count));
    }

    void giveRods(const Json& rule) {
        for (const auto& rods : rule["weights"].items()) {
            for (auto left = rods["amount"].integer(); left > 0; --left) {
                const auto& rarity = _player.dice.weightedKey(_player.rules["packRodWeights"]);
                addRod(_player, _locationId, rods["level"].integer(), rarity);
            }
            // Each rod drew its own rarity above, but the record shows only the level and the
            // amount.
            given().rodPacks().append(newRodPack(_locationId, rods["level"], rods["amount"]));
        }
    }
};

} // namespace

Json giveReward(Player& player, const Json& reward, std::string_view locationId) {
    return Payout(player, locationId.empty() ? player.selectedLocationId() : locationId).give(reward);
}

} // namespace tidelark::server
