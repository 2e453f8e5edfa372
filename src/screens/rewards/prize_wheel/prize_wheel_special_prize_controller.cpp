/*
 * Shows how far the special prize has filled up and lets the player claim it. refreshUI stores the
 * waiting grant, if there is one, and claimSpecialReward later claims that stored grant.
 */
#include "screens/rewards/prize_wheel/prize_wheel_special_prize_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/prize_wheel/prize_wheel_processor.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/animator/legacy_animation_player.h"

namespace tidelark {

DESCRIBE(PrizeWheelSpecialPrizeController, Component) {
    FIELDS(onSpecialReward, onNoSpecialReward, specialRewardDesc, specialRewardItem, specialRewardSpinCounter);
    METHODS(refreshUI, claimSpecialReward);
    NEEDS(rewardService, fishService);
}

void PrizeWheelSpecialPrizeController::refreshUI() {
    const auto wheel = PrizeWheelProcessor::wheel();
    _specialSpinReward = PrizeWheelProcessor::pendingSpecialPrize();
    // Must follow the assignment above, since it picks its event by the stored grant.
    updateState();
    specialRewardDesc(translate("prizewheel.special-reward-desc",
                                {{"spins", std::to_string(PrizeWheelProcessor::config().bulkSpinAmount)}}));
    for (int index = 0; const auto& light : specialRewardSpinCounter) {
        // A waiting grant lights the whole row, whatever the count says. Otherwise a count of 3
        // lights indexes 0, 1 and 2.
        if (_specialSpinReward || index++ < wheel->specialRewardSpins) light->PlayOn();
        else light->PlayOff();
    }
    if (!wheel->specialRewardId.empty())
        specialRewardItem->setData(
            UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()}, wheel->specialRewardId));
}

Task<> PrizeWheelSpecialPrizeController::claimSpecialReward() {
    if (!_specialSpinReward) co_return;
    co_await PrizeWheelProcessor::claimPrizeWheelReward({rewardService.get(), fishService.get()}, _specialSpinReward);
    // The component may be gone by the time the reveal ends, so it is checked before its members
    // are used.
    if (alive()) refreshUI();
}

} // namespace tidelark
