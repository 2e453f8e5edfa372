// A row with one reward tile for each description given to `setData`. The template `reward_strip` is the usual look.
#pragma once

#include "screens/common/widgets/reward_item_controller.h"

namespace tidelark {

class TournamentRewardItems : public OptimizedSceneNodeDataSet<RewardItemController, Ref<UIRewardDescription>> {};

} // namespace tidelark
