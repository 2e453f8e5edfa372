// One rung of the lure school's ladder: its task, progress and reward, and the buttons for its state.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/lure_school/lure_school_display.h"

namespace tidelark {

class RewardServiceApi;
class FishServiceApi;
struct Fish;
struct RewardGrant;

class LureSchoolTierController : public Component {
public:
    void setData(Ref<LureSchoolItem> tierItem);

    Task<> onClaim();
    void OnSkip() const;
    /// Leads to where the task can be done.
    void HandleOnGoButtonClicked() const;
    void HandleInfoButtonPressed() const;

private:
    DESCRIBED;

    void showTaskProgress(const LureSchoolUserData& school) const;
    void showState(const LureSchoolUserData& school) const;
    Ref<RewardGrant> unclaimedGrant() const;
    Ref<Fish> fishForTask() const;

    Event<std::string> title, tierUnlocks, body, currentProgress, totalAmount;
    Handle<BelSlider> progressSlider;
    RewardTiles rewardItemList;
    /// `onComplete` is for a reward that waits to be claimed.
    Event<> onLocked, onInProgress, onComplete, onClaimed, onSkipped;

    Ref<LureSchoolItem> tier;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
