/*
 * Expands a tournament's reward bands into one row per rank and opens the reward modal with those
 * rows.
 */
#include "screens/competition/tournaments/tournament_reward_table.h"

#include "screens/rewards/ranks/reward_modal_controller.h"
#include "services/player/tournament/tournament_config.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

std::vector<Ref<TournamentRewardViewModel>> TournamentRewardTable::rowsFor(const TournamentConfig& config) {
    std::vector<Ref<TournamentRewardViewModel>> rows;
    // Has to come first: the lines below go through rewardPreview and call back(), which is
    // undefined on an empty list.
    if (!config.hasRewardsDefined()) return rows;
    const auto& bands = config.categoryConfig->rewardPreview->rewards;
    const int last = std::min(config.categoryConfig->maxParticipants, bands.back()->maxRank);
    for (int rank = 1; rank <= last; ++rank) {
        // The first match wins, so the bands must be in rising order of maxRank. With bands up to
        // 1, 3 and 10 and 5 places, last is 5: rank 1 takes the first band, 2 and 3 the second, 4
        // and 5 the third.
        const auto band = std::ranges::find_if(bands, [rank](const auto& reward) { return reward->maxRank >= rank; });
        auto row = makeRef<TournamentRewardViewModel>();
        row->rank = rank;
        row->reward = band == bands.end() ? bands.back() : *band;
        row->isLastRank = rank >= last;
        rows.push_back(row);
    }
    return rows;
}

void TournamentRewardTable::open(const TournamentConfig& config) {
    auto setupData = makeRef<RewardModalController::RewardModalSetupData>();
    setupData->rewards = rowsFor(config);
    SceneUtils::LoadSceneAsyncAndShow<RewardModalController>(RewardModalController::scene, setupData).done();
}

} // namespace tidelark
