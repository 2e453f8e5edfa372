/*
 * Fills a list row with one mission's text, state, progress and reward tiles, claims its reward,
 * and sends the player to where the goal is done. The view holder passes a model to setData, which
 * stores what later button presses read: the action type, rarity and location for the go button,
 * the mission, options and callbacks for the collect button. The mission's flags pick the state,
 * and the state picks the event to fire and the way progress is drawn. A claim runs as its own
 * task, under an input lock that ends before the reveal is awaited.
 */
#include "screens/store/season/mission_row_controller.h"

#include "analytics/analytics_utils.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/lure_screen_setup.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/store/season/ui_seasons_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "services/progression/goals/fishing_actions.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/lists/simple_base_vh.h"

#include <stdexcept>

namespace tidelark {

DESCRIBE_ENUM(MissionRowController::MissionState, InProgress, HasRewardsToClaim, CompleteAndCollected);
DESCRIBE(MissionRowController::StateEvents) {
    FIELDS(weeklyMission, dailyMission);
}
DESCRIBE(MissionRowController, Component) {
    FIELDS(isInProgressBar, isInProgressBarNoCTA, isClaimable, isClaimed, stateEvents, body, progressBar,
           currentProgress, maximumProgress, icon, rewardItemList);
    METHODS(collectMissionRewards, HandleOnGoButtonClicked);
    NEEDS(achievementService, fishService, uiSpriteManager, userService, rewardService);
}

namespace {

class MissionItemScrollViewholder : public ControllerVH<MissionItemViewModel, MissionRowController> {
    void bind(const Ref<MissionItemViewModel>& model) override { controller->setData(model); }
    std::string reportedName() const override { return "friendButtonModel"; }
};

/// The player's first lure at the location whose fish has that rarity, in the order of the player's lures.
std::string fishOfRarity(FishServiceApi& fishService, const User& user, const std::string& locationId,
                         RarityType rarity) {
    // A missing inventory or location gives an empty id, as does a search without a match;
    // HandleOnGoButtonClicked then falls back to the selected lure.
    if (!user.inventory) return {};
    const auto location = valueOr(user.inventory->locations, locationId);
    if (!location) return {};
    for (const auto& [fishId, lure] : location->lures) {
        const auto fish = fishService.getFish(lure->fishId);
        if (fish && fish->rarity == rarity) return lure->fishId;
    }
    return {};
}

// The way back from the lure screen: the season screen is loaded anew on its missions tab, because
// the go button dismissed the one the player came from.
Task<> reopenMissions() {
    const auto tab = makeRef<UISeasonsController::SetupData>();
    tab->showTab = UISeasonsController::SeasonsScreenTabs::MISSIONS;
    co_await SceneUtils::LoadSceneAsyncAndShow<UISeasonsController>("ui_seasonPass", tab);
}

} // namespace

// Returns the factory function itself, not a finished holder. It is defined here because the
// holder class is local to this file.
SimpleBaseModel::ViewHolderFactory MissionItemViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<MissionItemScrollViewholder>;
}

// The mission item takes precedence over the completed config. With neither set the result is
// null, so callers check it before use.
Ref<AchievementConfig::Item> MissionRowController::goal() const {
    return currentAchievementItem ? currentAchievementItem->config : currentCompletedConfig;
}

// The model must not be null. The fields are filled before setEntryState runs, because it reads
// goal() and fishingActionType.
void MissionRowController::setData(const Ref<MissionItemViewModel>& model) {
    currentMissionsModel = model;
    currentAchievementItem = model->missionItem;
    currentCompletedConfig = model->completedConfig;
    itemData = model->rewardData;

    const auto definition = goal();
    const auto action = definition ? definition->gameActionConfigItem : nullptr;
    // A goal without an action or parameters resets these three to INVALID, no rarity and an empty
    // location, so nothing of an earlier mission reaches the go button.
    fishingActionType = action ? FishingActions::GetActionTypeFromString(action->action) : FishingActionTypes::INVALID;
    missionRarity = action && action->actionParams ? action->actionParams->rarity : std::nullopt;
    missionLocation = action && action->actionParams ? action->actionParams->locationId : "";

    if (icon && action)
        if (const auto sprite = uiSpriteManager->getSpriteByMissionType(action->action)) icon->setSprite(sprite);

    const auto descriptions = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardInstance(
        {rewardService.get(), fishService.get()}, definition ? definition->standardReward() : nullptr);
    // New options for each bind, so the effect origins of an earlier mission are not carried over,
    // and a claim still running keeps the options it started with.
    multiReawrdClaimerOptions = makeRef<MultiRewardClaimer::Options>();
    multiReawrdClaimerOptions->displayCurrencyEffectOnly = true;
    multiReawrdClaimerOptions->awaitOnCurrencyEffect = true;
    // All tiles are hidden first, then one is shown per reward as far as the tiles go. With three
    // tiles, two rewards leave the third hidden, and five rewards show only the first three.
    for (const auto& tile : rewardItemList)
        if (tile) tile->node()->setActive(false);
    for (std::size_t n = 0; n < std::min(descriptions.size(), rewardItemList.size()); ++n) {
        const auto& tile = rewardItemList[n];
        if (!tile) continue;
        tile->node()->setActive(true);
        tile->setData(descriptions[n]);
        // The currency effect starts at the picture of the tile that shows the currency. If
        // several tiles hold coins, the last one is the origin.
        if (descriptions[n]->virtualCoins > 0)
            multiReawrdClaimerOptions->currencyEffectOriginCoins = tile->itemImageRect();
        if (descriptions[n]->premium > 0) multiReawrdClaimerOptions->currencyEffectOriginCash = tile->itemImageRect();
    }

    if (const auto& mission = currentAchievementItem) {
        if (mission->hasRewardsToClaim()) setEntryState(MissionState::HasRewardsToClaim);
        else if (mission->isAchieved() && mission->rewardClaimed) setEntryState(MissionState::CompleteAndCollected);
        else if (!mission->isAchieved() && !mission->rewardClaimed) setEntryState(MissionState::InProgress);
    }
    (model->isWeekly ? stateEvents.weeklyMission : stateEvents.dailyMission)();
}

// Sets the text, fires one state event, then writes the progress, so listeners run before the bar
// and numbers are updated.
void MissionRowController::setEntryState(MissionState state) {
    const auto definition = goal();
    if (body) body->setText(definition ? definition->localizedDescription() : "");
    switch (state) {
    case MissionState::CompleteAndCollected:
        isClaimed();
        showProgress(true);
        break;
    case MissionState::HasRewardsToClaim:
        isClaimable();
        showProgress(false);
        break;
    // A DaysReturnedToTheGame goal fires its own event; other types, INVALID included, fire
    // isInProgressBar.
    case MissionState::InProgress:
        (fishingActionType == FishingActionTypes::DaysReturnedToTheGame ? isInProgressBarNoCTA : isInProgressBar)();
        showProgress(false);
        break;
    default: throw std::out_of_range("state");
    }
}

void MissionRowController::showProgress(bool complete) {
    const auto definition = goal();
    const auto action = definition ? definition->gameActionConfigItem : nullptr;
    const int progress = currentAchievementItem ? currentAchievementItem->progressAmount : 0;
    if (!complete) {
        // A goal without an action counts as a single step. The bar holds a fraction and the
        // labels hold the counts: 3 of 12 sets the bar to 0.25 and the labels to 3 and 12. A
        // requirement of zero gives an empty bar instead of a division by zero.
        const int required = action ? action->amountRequired : 1;
        if (progressBar) {
            progressBar->setMinValue(0);
            progressBar->setMaxValue(1);
            progressBar->SetValue(required > 0 ? float(progress) / float(required) : 0);
        }
        if (currentProgress) currentProgress->setText(std::to_string(progress));
        if (maximumProgress) maximumProgress->setText(std::to_string(required));
        return;
    }
    // A finished goal has a full bar either way: a cumulative one of 12 runs from 0 to 12 and
    // stands at 12, another kind runs from 0 to 1 and stands at 1.
    const bool counted = action && (action->actionType == GameActionType::Cumulative ||
                                    action->actionType == GameActionType::CumulativeAmountOrLess);
    if (progressBar) {
        progressBar->setMinValue(0);
        progressBar->setMaxValue(counted ? float(action->amountRequired) : 1);
        progressBar->SetValue(progressBar->maxValue());
    }
    // Both labels take the required amount, so a finished goal of 12 reads 12 and 12 whatever
    // progress was stored.
    const auto amount = action ? std::to_string(action->amountRequired) : "";
    if (currentProgress) currentProgress->setText(amount);
    if (maximumProgress) maximumProgress->setText(amount);
}

// claim() dereferences the mission without a check of its own, so this guard must stay ahead of
// it.
void MissionRowController::collectMissionRewards() {
    if (!currentAchievementItem || !currentAchievementItem->hasRewardsToClaim()) return;
    claim().done();
}

Task<> MissionRowController::claim() {
    // Local copies, because setData may replace the fields, or the row may be destroyed, while the
    // task waits.
    const auto mission = currentAchievementItem;
    const auto data = itemData;
    const auto options = multiReawrdClaimerOptions;
    if (data) data->onRewardClaimStart();
    // Held in an optional so that it can be released before the task ends.
    auto lock = std::make_optional<InputLock>(CLAIM_MISSION_LOCK, BusyIndicator::Allowed);
    const auto claimed =
        achievementService->claimAchievementItemReward(mission->config->achievementConfig->id, mission->itemIndex);
    // The failure arrives as a value, so the branch below can release the lock and report it. The
    // claim itself is kept, as its result is read later.
    const Error error = co_await outcomeOf(Promise<>(claimed));
    if (error) {
        lock.reset();
        GenericModalData dialog{.title = translate("common.error"), .message = translate("system.error")};
        GenericPopup::show(dialog).done();
        if (data) data->onRewardClaimEnd();
        co_return;
    }
    // The row may have been destroyed while the claim was awaited; no reveal is started then.
    if (!alive()) co_return;
    AnalyticsUtils::sendAnalyticsCollectMissionEvent(mission->config->gameActionConfigItem->action);
    // The lock covers the call that begins the reveal, but not the wait for its end.
    const auto reveal = makeRef<MultiRewardClaimer>(std::vector{claimed.result()->rewardedItem})->run(options);
    lock.reset();
    co_await reveal;
    if (data) data->onRewardClaimEnd();
}

void MissionRowController::HandleOnGoButtonClicked() {
    // The dismissal is not awaited; the rest of the method goes on at once.
    if (const auto seasons = findComponent<UISeasonsController>()) seasons->DismissAsync().done();

    const auto user = userService->getUser();
    std::string fishId;
    // A goal with a rarity looks for a matching lure at its own location, or at the player's
    // selected one if it names none. Without a rarity or a match, the selected lure is used.
    if (missionRarity && user) {
        const auto location =
            missionLocation.empty() && user->inventory ? user->inventory->selectedLocationId : missionLocation;
        fishId = fishOfRarity(*fishService, *user, location, *missionRarity);
    }
    if (fishId.empty() && user)
        if (const auto selected = fishService->getSelectedUserLure(user)) fishId = selected->fishId;

    const auto setupData = makeRef<LureScreenSetupData>();
    setupData->noUnderwaterTransition = true;
    setupData->fish = fishService->getFish(fishId);
    // Bound to no owner, so going back does not depend on this row, whose screen has been
    // dismissed.
    setupData->backAction = {noOwner, &reopenMissions};
    FishingActions::ExecuteFishingAction(fishingActionType, setupData);
}

} // namespace tidelark
