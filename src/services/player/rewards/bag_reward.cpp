/*
 * Describes bag rewards and rank-based tournament previews for serialization, and uses those
 * descriptions to copy a preview.
 */
#include "services/player/rewards/bag_reward.h"

#include "engine/describe/describe.h"
#include "engine/json/serializer.h"

namespace tidelark {

DESCRIBE(BagReward) {
    FIELDS(bagType, tier, numInstances);
}

DESCRIBE(BagRewardPreview::RewardDefn) {
    FIELDS(maxRank, coins, cash, seasonPoints, fishPackBagType, fishPackAmount, rodPackBagType, rodPackAmount, boosts);
}

DESCRIBE(BagRewardPreview) {
    FIELD(rewards);
}

Ref<BagRewardPreview> BagRewardPreview::clone() const {
    // The JSON round trip rebuilds each nested Ref, and a field left out of the descriptions above
    // would be lost.
    return fromJson<Ref<BagRewardPreview>>(toJson(*this));
}

} // namespace tidelark
