// Reads the rules by which the server fills a pack into the pack parts of a description. For UIRewardUtils only.
#pragma once

#include "screens/rewards/descriptions/ui_reward_description.h"
#include "services/player/rewards/pack_items_preview.h"

namespace tidelark {

/// Adds every pack to the one description.
void decorateRewardDescriptionWithPackPreview(UIRewardDescription& rewardDesc,
                                              const PackItemsPreview& packItemsPreview);

/// One description for each pack that can hold anything: lures, then rods, then boosts.
RewardDescriptions describeEachPack(const PackItemsPreview& packItemsPreview);

} // namespace tidelark
