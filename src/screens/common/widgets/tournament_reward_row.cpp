/*
 * Draws one row of a prize table from its model: the stripe, the rank and the reward tiles. The
 * view holder passes the model to the controller, which has the reward descriptions built with the
 * help of two services and hands them to the tile set.
 */
#include "screens/common/widgets/tournament_reward_row.h"

#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/tournament_reward_items.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

DESCRIBE(TournamentRewardController, Component) {
    FIELDS(zebraStripe, rankField, rewardItems);
    NEEDS(rewardService, fishService);
}

namespace {

class TournamentRewardViewHolder : public ControllerVH<TournamentRewardViewModel, TournamentRewardController> {
    void bind(const Ref<TournamentRewardViewModel>& model) override { controller->setData(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory TournamentRewardViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentRewardViewHolder>;
}

void TournamentRewardController::setData(const Ref<TournamentRewardViewModel>& model) {
    // Even ranks get the stripe. It is set both ways, so a row that moves from rank 2 to rank 3
    // loses it.
    if (zebraStripe) zebraStripe->setActive(model->rank % 2 == 0);
    if (rankField) rankField->setText(NumberExtensions::toOrdinal(model->rank, "N0"));
    // An adventure reward wins if both are set. With neither, an empty list replaces the tiles of
    // the model shown before.
    if (model->adventureReward)
        rewardItems->setData(
            UIRewardUtils::getRewardDescriptions({rewardService.get(), fishService.get()}, model->adventureReward));
    else if (model->reward)
        rewardItems->setData(
            UIRewardUtils::getRewardDescriptions({rewardService.get(), fishService.get()}, model->reward));
    else rewardItems->setData({});
}

} // namespace tidelark
