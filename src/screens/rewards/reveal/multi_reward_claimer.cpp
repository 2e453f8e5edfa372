#include "screens/rewards/reveal/multi_reward_claimer.h"

namespace tidelark {

MultiRewardClaimer::MultiRewardClaimer(const std::vector<Ref<RewardedItem>>& grants) {
    notBuilt("presenting rewards");
}

MultiRewardClaimer::MultiRewardClaimer(RewardDescriptions descriptions) {
    notBuilt("presenting rewards");
}

Task<> MultiRewardClaimer::run(Ref<Options> options) {
    notBuilt("presenting rewards");
}

} // namespace tidelark
