// The prize beside the wheel, which fills up with spins and must be claimed before the next one.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;
class LegacyAnimationPlayer;
class RewardItemController;
struct RewardGrant;
class RewardServiceApi;

class PrizeWheelSpecialPrizeController : public Component {
public:
    void refreshUI();
    void updateState() const { (_specialSpinReward ? onSpecialReward : onNoSpecialReward)(); }
    Task<> claimSpecialReward();

    void onStart() override { refreshUI(); }

private:
    DESCRIBED;

    Event<> onSpecialReward, onNoSpecialReward;
    Event<std::string> specialRewardDesc;
    Handle<RewardItemController> specialRewardItem;
    /// One light for each spin.
    std::vector<Handle<LegacyAnimationPlayer>> specialRewardSpinCounter;
    Ref<RewardGrant> _specialSpinReward;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
