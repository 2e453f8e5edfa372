// Reads the rules by which the server fills a pack into the pack parts of a description. For UIRewardUtils only.
#pragma once

#include "screens/common/ui_reward_description.h"
#include "services/player/rewards/pack_items_preview.h"

namespace tidelark {

class FishServiceApi;

/// Adds every pack to the one description.
void decorateRewardDescriptionWithPackPreview(const Handle<FishServiceApi>& fishService,
                                              UIRewardDescription& rewardDesc,
                                              const PackItemsPreview& packItemsPreview);

/// One description for each pack that can hold anything: lures, then rods, then boosts.
RewardDescriptions describeEachPack(const Handle<FishServiceApi>& fishService,
                                    const PackItemsPreview& packItemsPreview);

} // namespace tidelark
