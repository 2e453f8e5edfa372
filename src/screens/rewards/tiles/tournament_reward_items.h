// A row with one reward tile for each description given to `setData`. The template `reward_strip` is the usual look.
// Interface: a widget that several screens share.
#pragma once

#include "screens/rewards/tiles/reward_item_controller.h"

namespace tidelark {

class TournamentRewardItems : public OptimizedSceneNodeDataSet<RewardItemController, Ref<UIRewardDescription>> {};

} // namespace tidelark
