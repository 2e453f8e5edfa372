/*
 * Registers the reward tile row, which adds no fields of its own.
 */
#include "screens/common/widgets/tournament_reward_items.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(TournamentRewardItems, SceneNodeDataSet) {}

} // namespace tidelark
