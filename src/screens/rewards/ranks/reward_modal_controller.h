// Lists what each rank of a leaderboard wins.
// Interface: leaderboards list their prizes.
#pragma once

#include "screens/common/widgets/tournament_reward_row.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BelGeneralScrollAdapter;

class RewardModalController : public UISimpleSceneController {
public:
    static constexpr auto scene = "ui_modalMenu_leaderboardRewards";

    struct RewardModalSetupData : ISetupData {
        std::vector<Ref<TournamentRewardViewModel>> rewards;
    };

    /// Without its setup data the list stays empty.
    Task<> SetupAsync(Ref<ISetupData> setupData) override;

private:
    DESCRIBED;

    Handle<BelGeneralScrollAdapter> rewardsScrollAdapter;
};

} // namespace tidelark
