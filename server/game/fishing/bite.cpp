/*
 * Turns the lure and rod in use at a location into one finished cast result. The species is
 * settled first, by an arranged bite if one is waiting and by chance otherwise, and goes with the
 * selected lure's rod to a `Bite`. That reduces lure level, boosts, perks and luck to a single
 * size from 0 to 1, which sets weight, points, coins, stars and stamina. Size has to be drawn
 * before the result is described, because drawing it collects perks that the result lists.
 */
#include "server/game/fishing/bite.h"

#include "server/game/equipment/inventory.h"
#include "server/game/records/fishing.h"
#include "server/game/records/inventory.h"

#include <algorithm>
#include <cmath>

namespace tidelark::server {
namespace {

// A lure's level places a box on the species' weight range, and the fish is drawn from inside it. Clients compute
// the lure statistics they show from the same three numbers.
constexpr double BOX_WIDTH = 0.20;
// With the 0.70 left for the roll, these two shares add up to 1, so a boost and a rod at its cap
// move a fish up inside its box but not out of it.
constexpr double WEIGHT_BOOST_SHARE = 0.15;
constexpr double MAX_ROD_SHARE = 0.15;

double interpolate(const Json& range, double fraction) {
    return std::lerp(range["min"].number(), range["max"].number(), fraction);
}

double roundToHundredths(double value) {
    return std::round(value * 100) / 100;
}

const Json& drawAnySpecies(Player& player, const LocationRecord<const Json>& location) {
    const auto species = player.tables.speciesAt(location.locationId().text());
    // Kept in the order of `species`, since the drawn index picks from that list. The weight
    // counts per species, so a rarity with more species here bites more often.
    std::vector<double> weights;
    weights.reserve(species.size());
    for (const auto* fish : species) weights.push_back(player.rules["biteWeights"][(*fish)["rarity"].text()].number());
    return *species[player.dice.weighted(weights)];
}

const Json& drawSpecies(Player& player, const LocationRecord<const Json>& location, const Json& boosts) {
    const auto& target = player.tables.fish(location.selectedLureId().text());
    // The tutorial's species is fixed without dice: the lure's own, or the location's first for a
    // generic lure.
    if (!player.hasFinishedTutorial())
        return isGeneric(target) ? *player.tables.speciesAt(location.locationId().text()).front() : target;
    if (isGeneric(target)) return drawAnySpecies(player, location);

    const auto& lureLevel = player.tables.lureLevel(target, LureRecord(findLure(player, target)).level().integer());
    double percent = player.gameData["baseLureChancePct"].number() + lureLevel["pctChanceIncrease"].number();
    if (boosts.contains("chance")) percent += player.gameData["defaultBoostPercentages"]["chance"].number();
    // A failed chance draws from all species, the target included if it lives here. At 30 percent,
    // with a tenth of the bite weight, the target bites 37 times in 100.
    return player.dice.chance(percent) ? target : drawAnySpecies(player, location);
}

/// One fish on one rod. Notes the perks that take effect as it goes.
class Bite {
public:
    Bite(Player& player, const Json& fish, const Json& rod, const Json& boosts)
        : _player(player), _fish(fish), _rod(rod), _boosts(boosts) {}

    /// Where in its species' weight range the fish lies, from 0 to 1.
    double drawSize() {
        const auto lureLevel = LureRecord(findLure(_player, _fish)).level().integerOr(1);
        const double centre = _player.tables.lureLevel(_fish, lureLevel)["weightIncreasePct"].number() / 100;
        const double boostShare = _boosts.contains("weight") ? WEIGHT_BOOST_SHARE : 0;
        // With a centre of 0.5, no boost, no perks and a roll of 0.5, the share is 0.35 and the
        // size 0.47. The boost and a full rod share raise these to 0.65 and 0.53.
        const double share = boostShare + rodShare() + drawRoll() * (1 - WEIGHT_BOOST_SHARE - MAX_ROD_SHARE);
        return std::clamp(centre + BOX_WIDTH * (share - 0.5), 0.0, 1.0);
    }

    Json describe(double size) {
        const auto& worth = _player.tables.locationOf(_fish)["pointsCoinsRanges"][_fish["rarity"].text()];
        const auto points = std::llround(interpolate(worth["pointsRange"], size));
        const double fightFactor = interpolate(_player.rules["fightLengthBySize"], size);
        // Drawn ahead of the call below, because it may add to `_perksApplied` and the order in
        // which arguments are evaluated is not fixed.
        const auto sonarRange = drawSonarRange(points);
        // Past the daily limit a fish earns no coins but keeps its points. Stars are cut down to a
        // whole number, and a size too small for one star still gets one.
        return newCastResult(_fish["id"], roundToHundredths(interpolate(_fish["weightRange"], size)), points,
                             isOverDailyLimit() ? 0 : std::llround(interpolate(worth["coinsRange"], size)),
                             std::clamp(int(size * Tables::MAX_STARS), 1, Tables::MAX_STARS),
                             roundToHundredths(_fish["stamina"].number() * fightFactor), sonarRange, _rod.level(),
                             _boosts, _perksApplied);
    }

private:
    Player& _player;
    const Json& _fish;
    const RodRecord<const Json> _rod;
    const Json& _boosts;
    Json _perksApplied = Json::array();

    bool matchesRodRarity() const { return _fish["rarity"] == _rod.rarity(); }

    bool isOverDailyLimit() const {
        // The count rises when a fish is landed, so both fish of a double cast are judged by the
        // same count.
        const auto caughtToday = fishingOf(_player).dailyCatchLimit().totalCaught().integer();
        return caughtToday >= _player.gameData["maxFishCatchPerDay"].integer();
    }

    /// The value of a perk that always works when it fits.
    double applyPerk(std::string_view perk, bool fits) {
        if (!fits || !hasPerk(_rod.json(), perk)) return 0;
        _perksApplied.append(perk);
        return _rod.perkValues()[perk].number();
    }

    /// For a perk whose value is its chance of working.
    bool tryPerk(std::string_view perk, bool fits) {
        // The dice come last, so a perk that does not fit or is not unlocked uses up no draw.
        if (!fits || !hasPerk(_rod.json(), perk) || !_player.dice.chance(_rod.perkValues()[perk].number()))
            return false;
        _perksApplied.append(perk);
        return true;
    }

    double rodShare() {
        double percent = applyPerk("weight_ovr", true);
        percent += applyPerk("weight_rarity", matchesRodRarity());
        percent += applyPerk("weight_fish", _fish["id"] == _rod.weightPerkFishId());
        percent += applyPerk("weight_boost_ovr", _boosts.contains("weight"));
        // Perks worth 6, 5 and 8 percent sum to 19 and are cut to 0.15; all three are still noted
        // as applied.
        return std::min(percent / 100, MAX_ROD_SHARE);
    }

    double drawRoll() {
        double roll = _player.dice.fraction();
        if (tryPerk("bigger_ovr", true)) roll = std::max(roll, _player.dice.fraction());
        const bool lucky = _boosts.contains("luck") || tryPerk("luck_rarity", matchesRodRarity());
        // Luck moves the roll into the upper half, so 0.3 becomes 0.65. With the boost on, the
        // luck perk is neither tried nor noted.
        return lucky ? (1 + roll) / 2 : roll;
    }

    /// The true points lie anywhere in the range, so that its middle gives nothing away.
    Json drawSonarRange(std::int64_t points) {
        if (!_boosts.contains("sonar") && !tryPerk("sonar_rarity", matchesRodRarity())) return {};
        // At 20 percent, 250 points give a width of 50 and a lowest value from 200 to 250.
        // Whole-number division makes the width 0 for 4 points, and the range is then the exact
        // number.
        const auto width = points * _player.gameData["defaultBoostPercentages"]["sonar"].integer() / 100;
        const auto lowest = points - std::int64_t(_player.dice.index(std::size_t(width) + 1));
        return newSonarRange(lowest, lowest + width);
    }
};

} // namespace

Json drawBite(Player& player, const Json& json, const Json& boosts) {
    const LocationRecord location(json);
    // Taking the arranged bite also clears it, so it serves for one draw.
    const auto taken = std::exchange(lineNotesOf(player).nextBite(), Json());
    const ArrangedBite arranged(taken);
    const auto& fish =
        taken.isNull() ? drawSpecies(player, location, boosts) : player.tables.fish(arranged.fishId().text());
    // The rod belongs to the selected lure, even when another species bites; its perks are then
    // matched against the fish that bit.
    const auto& lure = location.lure(location.selectedLureId().text());

    Bite bite(player, fish, ownedRod(player, lure.selectedRodId().text()).rod, boosts);
    if (!arranged.hasStars()) return bite.describe(bite.drawSize());
    // The half puts the size in the middle of its star's band, so that cutting down in `describe`
    // returns the same star. No size is drawn here, so weight and luck perks are not noted.
    return bite.describe(std::clamp((arranged.stars().number() + 0.5) / Tables::MAX_STARS, 0.0, 1.0));
}

void arrangeNextBite(Player& player, std::string_view fishId, std::optional<int> stars) {
    if (isGeneric(player.tables.fish(fishId))) throw InvalidArgument("A generic lure is not a fish");
    // Whole, so that a bite arranged without stars keeps none of the last one's.
    lineNotesOf(player).nextBite() = newArrangedBite(fishId, stars);
}

} // namespace tidelark::server
