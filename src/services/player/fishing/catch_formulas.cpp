/*
 * Computes a catch's points and the position, width and statistics of a lure's weight box, all
 * from the structs' own values and the global constants.
 */
#include "services/player/fishing/catch_formulas.h"

#include "services/player/gamedata/global_game_data.h"

#include <cmath>

namespace tidelark {

static constexpr float boxPct = GlobalGameData::lureWeightBoxPct;
static constexpr float weightBoostPct = GlobalGameData::lureWeightBoxWeightBoostPct;
static constexpr float rodBoostPct = GlobalGameData::lureWeightBoxMaxRodBoostPct;

// With 1000 points, a rod bonus of 10 and a reelBonusPointsPct of 20, a reel bonus of 150 gives
// 1000 * 1.2 = 1200, and one of 50 gives 0.5 * 1100 = 550.
int CatchScore::adjustedPoints(float reelBonus) const {
    const float reeled = reelBonus / 100;
    const float bonusPct = rodBonus + std::clamp(reeled - 1, 0.f, 1.f) * reelBonusPointsPct;
    return int(std::lrint(std::min(reeled, 1.f) * (float(points) * (1 + bonusPct / 100))));
}

int CatchScore::bonusPoints(float reelBonus) const {
    const float bonusPct = rodBonus + std::max(reelBonus / 100 - 1, 0.f) * reelBonusPointsPct;
    return int(std::lrint(bonusPct * float(points) / 100));
}

// The box is centred on weightIncreasePct of the range: for 10 to 20 and 50 percent the centre is
// 15.
float LureWeightBox::start() const {
    return weightRange.min + span() * (weightIncreasePct - boxPct * 0.5f) / 100;
}

float LureWeightBox::width() const {
    return span() * boxPct / 100;
}

float LureWeightBox::unboostedWidth() const {
    return width() * (100 - rodBoostPct - weightBoostPct) / 100;
}

int LureWeightBox::maxLurePower() const {
    // Avoids a division by zero below.
    if (span() == 0) return 0;
    const float reach = width() * 0.5f + span() * weightIncreasePct / 100 - width() * weightBoostPct / 100;
    return int(reach / (span() / GlobalGameData::maxStarsPerWeightRange));
}

float LureWeightBox::averageFishWeight() const {
    return roundToHundredths(unboostedWidth() * 0.5f + start());
}

LureCastWeightBoxDetails LureWeightBox::details(const OrderedSet<BoostType>& boosts) const {
    LureCastWeightBoxDetails box{
        .orig_x = start(), .weightRange = width(), .weightBoxPos = start(), .availableWeightRange = unboostedWidth()};
    if (boosts.contains(BoostType::weight)) box.weightBoxPos += width() * weightBoostPct / 100;
    if (boosts.contains(BoostType::luck)) {
        // Luck keeps the upper half: a width of 4 from 10 becomes 12 to 14. Halve first, as the
        // shift uses the halved width.
        box.availableWeightRange *= 0.5f;
        box.weightBoxPos += box.availableWeightRange;
    }
    return box;
}

float roundToHundredths(float value) {
    return float(std::nearbyint(double(value) * 100) / 100);
}

} // namespace tidelark
