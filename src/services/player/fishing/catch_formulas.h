// The points and lure statistics that screens show. They repeat the server's 32-bit arithmetic step for step, so the
// order of the operations matters.
#pragma once

#include "engine/object/containers.h"
#include "services/player/fishing/lure_cast_weight_box_details.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/value_types.h"

namespace tidelark {

/// All in percent but `points`.
struct CatchScore {
    int points;
    float rodBonus;
    /// What a reel bonus of 200 adds, compared with one of 100.
    float reelBonusPointsPct;

    int adjustedPoints(float reelBonus) const;
    /// Neither capped above a reel bonus of 200 nor scaled down below 100.
    int bonusPoints(float reelBonus) const;
};

/// A lure catches from a box of its fish's weight range, which slides up with the lure's level.
struct LureWeightBox {
    ValueRange<float> weightRange;
    float weightIncreasePct;

    int maxLurePower() const;
    float averageFishWeight() const;
    LureCastWeightBoxDetails details(const OrderedSet<BoostType>& boosts) const;

private:
    float span() const { return weightRange.max - weightRange.min; }
    float start() const;
    float width() const;
    float unboostedWidth() const;
};

/// Ties go to even.
float roundToHundredths(float value);

} // namespace tidelark
