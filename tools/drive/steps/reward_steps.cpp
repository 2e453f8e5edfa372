// Opens the table of prizes, which no screen of the solo game leads to.
#include "screens/rewards/ranks/reward_modal_controller.h"
#include "tools/drive/finger.h"
#include "tools/drive/step.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

const Step prizeTable("prize table", "Shows sample prizes for ten ranks.", [](Journey&, const Arguments&) {
    constexpr int ranks = 10;
    const auto table = makeRef<RewardModalController::RewardModalSetupData>();
    for (int rank = 1; rank <= ranks; ++rank) {
        // The row shares its object with the table's entry, so filling it in fills the table.
        const auto row = table->rewards.emplace_back(makeRef<TournamentRewardViewModel>());
        row->rank = rank;
        row->isLastRank = rank == ranks;
        // Prizes shrink with the rank so that rows differ: rank 1 has 15000 coins, 30 cash, 2
        // packs and 5 boosts, while rank 3 has 5000, 10, 0 and 3. Cash reaches zero at rank 4 and
        // boosts at rank 6; beyond that the amounts are negative.
        row->reward = makeRef<BagRewardPreview::RewardDefn>(
            BagRewardPreview::RewardDefn{.coins = 15000 / rank,
                                         .cash = 40 - 10 * rank,
                                         .fishPackBagType = BagType::gold,
                                         .fishPackAmount = 3 - rank,
                                         .boosts = {{BoostType::luck, 6 - rank}}});
    }
    SceneUtils::LoadSceneAsyncAndShow(RewardModalController::scene, table).done();
});

} // namespace
} // namespace tidelark
