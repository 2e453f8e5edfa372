/*
 * Fills the scroll list before the base set-up runs. It first waits for the adapter to report
 * itself initialized, because the rows are handed straight to its data; setup data of another type
 * skips both steps.
 */
#include "screens/rewards/ranks/reward_modal_controller.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(RewardModalController, UISimpleSceneController) {
    FIELD(rewardsScrollAdapter);
}

Task<> RewardModalController::SetupAsync(Ref<ISetupData> setupData) {
    if (const auto table = ConvertSetupData<RewardModalSetupData>(setupData)) {
        co_await waitUntil(this, [this] { return rewardsScrollAdapter->IsInitialized(); });
        rewardsScrollAdapter->data.ResetItems({table->rewards.begin(), table->rewards.end()});
    }
    co_await UISimpleSceneController::SetupAsync(setupData);
}

} // namespace tidelark
