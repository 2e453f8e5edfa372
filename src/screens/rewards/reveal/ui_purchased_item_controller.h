// The item-received modal: shows the items of one reward in turn, and flies coins and cash into the header.
#pragma once

#include "core/startup/needs.h"
#include "screens/common/ui_reward_description.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishServiceApi;
class RewardServiceApi;
class UISceneManager;
class RewardItemController;

class UIPurchasedItemController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UIRewardDescription> rewardDescription;
        /// Used when there is no description.
        Ref<RewardedItem> rewardItem;
        bool allowSkip = false;
        /// The modal's answer.
        bool skipRequested = false;
    };

    /// Fails when there is nothing to show.
    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    /// From then on, any other screen that comes up dismisses this one.
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    Task<> OnContinue();
    void onSkip();
    /// The template calls it when the tile may change.
    void SafeToSetItemData();

    void onDisable() override;

private:
    DESCRIBED;

    void prepareNextReward();
    void OnShowRewardUI();
    void cleanup();

    Event<> onHideRewardUI, onShowRewardUI, onShowRewardUISkippable;
    float subsequentItemDelay = 0.5f;
    Handle<RewardItemController> rewardItemController;

    Ref<SetupData> viewData;
    /// Those still to come.
    RewardDescriptions _rewards;
    Ref<UIRewardDescription> nextReward;
    Tween delayTween;
    InputLock rewardLock, effectLock;
    ScopedConnection _otherScreens;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
