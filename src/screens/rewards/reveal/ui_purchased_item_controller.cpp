/*
 * Shows a list of rewards one after another, each in the same round. A round takes the front of
 * the list, holds the input lock through a short delay and fires a show event, and the template
 * then asks for the item's data. Continuing flies currency into the header first, then starts the
 * next round or dismisses the screen when the list is empty. With three rewards, set-up takes the
 * first, two continues bring the others, and the third continue dismisses.
 */
#include "screens/rewards/reveal/ui_purchased_item_controller.h"

#include "engine/describe/describe.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/reveal/currency_flights.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UIPurchasedItemController, UISimpleSceneController) {
    FIELDS(onHideRewardUI, onShowRewardUI, onShowRewardUISkippable, subsequentItemDelay, rewardItemController);
    METHODS(OnContinue, onSkip, SafeToSetItemData);
    NEEDS(uiSceneManager, rewardService, fishService);
}

Task<> UIPurchasedItemController::SetupAsync(Ref<ISetupData> setupData) {
    viewData = ConvertSetupData<SetupData>(setupData);
    // The description wins when both are given. With neither, the list stays empty and the check
    // below throws.
    if (viewData->rewardDescription) _rewards = viewData->rewardDescription->getFlattenedRewards();
    else if (viewData->rewardItem)
        _rewards = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(
            {rewardService.get(), fishService.get()}, viewData->rewardItem);
    co_await UISimpleSceneController::SetupAsync(setupData);
    if (_rewards.empty()) throw Exception("Attempting to load UIPurchasedItemController with no rewards");
    prepareNextReward();
}

Task<> UIPurchasedItemController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid()) co_return;
    // A slow load may already have shown the first item.
    if (delayTween.isActive()) OnShowRewardUI();
    // Connected once the base class has finished showing, so a screen that came up earlier does
    // not dismiss this one.
    _otherScreens = uiSceneManager->OnSceneShowing.connect(this, [this] { Dismiss(); });
}

Task<> UIPurchasedItemController::DismissAsync() {
    cleanup();
    return UISimpleSceneController::DismissAsync();
}

void UIPurchasedItemController::onDisable() {
    cleanup();
    UISimpleSceneController::onDisable();
}

// Reached from both dismissing and disabling, so each step here has to bear being repeated.
void UIPurchasedItemController::cleanup() {
    delayTween.kill();
    effectLock.release();
    rewardLock.release();
    _otherScreens = {};
}

// The list must not be empty, as `front()` has no meaning then. Set-up throws on an empty list and
// `OnContinue` checks before it calls.
void UIPurchasedItemController::prepareNextReward() {
    nextReward = _rewards.front();
    _rewards.erase(_rewards.begin());
    rewardLock.release();
    rewardLock = InputLock("ITEM_REWARD_LOCK");
    delayTween.kill();
    delayTween = realDelayedCall(this, subsequentItemDelay, &UIPurchasedItemController::OnShowRewardUI);
}

void UIPurchasedItemController::OnShowRewardUI() {
    // Either the delay or `ShowAsync` leads here. Killing the tween keeps the show event from
    // firing a second time for the same item.
    delayTween.kill();
    rewardLock.release();
    (viewData->allowSkip ? onShowRewardUISkippable : onShowRewardUI)();
}

void UIPurchasedItemController::SafeToSetItemData() {
    rewardItemController->setData(nextReward);
}

Task<> UIPurchasedItemController::OnContinue() {
    if (nextReward->isCurrency()) {
        effectLock = InputLock("CURRENCY_EFFECT_LOCK");
        co_await CurrencyItem{rewardItemController->itemImageRect(), nextReward}.fly();
        effectLock.release();
        // Another screen may have dismissed this one during the flight, and then no further round
        // may start.
        if (isInvalid() || !IsShowing) co_return;
    }
    if (_rewards.empty()) {
        Dismiss();
    } else {
        onHideRewardUI();
        prepareNextReward();
    }
}

void UIPurchasedItemController::onSkip() {
    // Written before the dismissal, so the answer is in the set-up data by the time the screen
    // closes.
    viewData->skipRequested = true;
    Dismiss();
}

} // namespace tidelark
