/*
 * Shows the rows of the season reward list and handles the taps on them. A view model gives the
 * list a factory for its view holder, and the stage, vault and price holders pass a bound model on
 * to their controller's setData. For a stage or the vault, that turns the stage's flags into
 * events for the row's look. The stage and vault controllers keep the last bound model, and a
 * claim does nothing until there is one. No stage flag is changed here after a claim, so a row's
 * look follows the next model bound to it.
 */
#include "screens/store/season/season_reward_rows.h"

#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_toolkit/lists/simple_base_vh.h"

#include <cctype>

namespace tidelark {

DESCRIBE(SeasonFinishRankItemController, Component) {
    FIELD(cost);
}
DESCRIBE(SeasonRewardStateEvents, Component) {
    FIELDS(onRowLocked, onRowUnlocked, onRowCurrent, onRowCollected);
    FIELDS(onStandardItemUnClaimable, onStandardItemClaimable, onStandardItemClaimed);
    FIELDS(onPremiumItemUnClaimable, onPremiumItemClaimable, onPremiumItemLocked, onPremiumItemClaimed);
    FIELDS(onNoPremiumReward, onNoStandardReward, onPremiumReward, onStandardReward);
}
DESCRIBE(SeasonRewardVaultItemStateEvents, Component) {
    FIELDS(onItemClaimable, onItemLocked, onAllCollected);
}
DESCRIBE(SeasonRewardItemController, Component) {
    FIELDS(stageIndex, seasonPassRewardImage1, seasonPassRewardImage2, seasonRewardsStateEvents);
    METHODS(onClaimReward, onInfo);
    NEEDS(fatalMessageManager, rewardSeasonService, userService, rewardService, fishService);
}
DESCRIBE(SeasonRewardVaultItemController, Component) {
    FIELDS(stageIndex, seasonPassRewardImage1, seasonRewardsVaultStateEvents);
    METHODS(onClaimReward, onVaultInstructions);
    NEEDS(rewardSeasonService, rewardService, fishService);
}

namespace {

// Shared bind for holders whose controller takes the whole model. The controller member sits in a
// base that depends on the template arguments, so its name is only found through this.
template <class Model, class Controller>
class SeasonRowViewHolder : public ControllerVH<Model, Controller> {
    void bind(const Ref<Model>& model) override { this->controller->setData(model); }
};

class SeasonRewardItemViewholder : public SeasonRowViewHolder<SeasonRewardItemViewModel, SeasonRewardItemController> {
    std::string reportedName() const override { return "friendButtonModel"; }
};

class SeasonRewardVaultItemViewholder
    : public SeasonRowViewHolder<SeasonRewardVaultItemViewModel, SeasonRewardVaultItemController> {
    std::string reportedName() const override { return "SeasonRewardVaultItemViewModel"; }
};

class SeasonFinishRankItemViewholder
    : public SeasonRowViewHolder<SeasonRewardFinishRankViewModel, SeasonFinishRankItemController> {
    std::string reportedName() const override { return "friendButtonModel"; }
};

class SeasonSectionHeaderViewholder : public SimpleBaseVH {
    bool CanPresentModelType(std::type_index type) const override {
        return type == typeid(SeasonsSectionHeaderViewModel);
    }
};

bool holdsRewards(const Ref<RewardItem>& item) {
    return item && item->getNumberOfRewards() > 0;
}

/// Claimed, or nothing to claim.
bool settled(bool collected, const Ref<RewardItem>& item) {
    // An item with zero rewards counts as done; otherwise a pass owner's stage with an empty
    // premium item would never reach the collected look. The pointer is tested first because the
    // item can be null.
    return collected || (item && item->getNumberOfRewards() < 1);
}

/// A refused claim changed nothing, and the track goes on.
void showError() {
    GenericModalData dialog{.title = translate("common.error"), .message = translate("rewardSeason.claim-refused")};
    GenericPopup::show(dialog).done();
}

} // namespace

SimpleBaseModel::ViewHolderFactory SeasonRewardItemViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<SeasonRewardItemViewholder>;
}
SimpleBaseModel::ViewHolderFactory SeasonRewardVaultItemViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<SeasonRewardVaultItemViewholder>;
}
SimpleBaseModel::ViewHolderFactory SeasonRewardFinishRankViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<SeasonFinishRankItemViewholder>;
}
SimpleBaseModel::ViewHolderFactory SeasonsSectionHeaderViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<SeasonSectionHeaderViewholder>;
}

bool SeasonRewardItemViewModel::hasStandardRewards() const {
    return holdsRewards(standardRewardItem);
}

bool SeasonRewardItemViewModel::hasPremiumdRewards() const {
    return holdsRewards(premiumRewardItem);
}

void SeasonFinishRankItemController::setData(const Ref<SeasonRewardFinishRankViewModel>& model) {
    if (cost) cost->setText(StoreUIUtil::getCurrencyPriceButtonText(model->CurrencyPrice, false));
}

void SeasonFinishRankItemController::onUpdate() {
    // Repeated on each update, because a sibling added later would come after this node; doing it
    // once in setData would not keep it last.
    node()->setAsLastSibling();
}

// Fires first which rewards exist, then one state event each for the row, the standard item and
// the premium item. A new branch has to keep to that, or an item could go on showing the state of
// the model bound before.
void SeasonRewardItemController::setData(const Ref<SeasonRewardItemViewModel>& model) {
    currentSeasonRewardsRowModel = model;
    const auto& stage = *model->stageItem;
    if (stageIndex) stageIndex->setText(std::to_string(stage.stage));
    auto& events = *seasonRewardsStateEvents;

    if (model->hasStandardRewards()) {
        seasonPassRewardImage1->setData(
            UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()}, model->standardRewardItem));
        events.onStandardReward();
    } else events.onNoStandardReward();
    if (model->hasPremiumdRewards()) {
        seasonPassRewardImage2->setData(
            UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()}, model->premiumRewardItem));
        events.onPremiumReward();
    } else events.onNoPremiumReward();

    const bool premiumCollectable = model->canCollectPremiumRewards;
    // The current stage is tested first, so it gets the current look whatever its unlocked flag
    // says. Neither reward can be claimed in this branch: a pass owner sees the premium one as not
    // yet claimable, others see it locked.
    if (model->isCurrentStage || !stage.unlocked) {
        (model->isCurrentStage ? events.onRowCurrent : events.onRowLocked)();
        (premiumCollectable ? events.onPremiumItemUnClaimable : events.onPremiumItemLocked)();
        events.onStandardItemUnClaimable();
        return;
    }
    // Take an unlocked stage with its free reward collected and a premium reward waiting. Without
    // the pass, premiumCollectable is false, so the premium item is locked and the row counts as
    // collected. With the pass, premiumSettled is false, so the premium item is claimable and the
    // row is merely unlocked.
    const bool standardSettled = settled(stage.collectedStandardReward, model->standardRewardItem);
    const bool premiumSettled = settled(stage.collectedPremiumReward, model->premiumRewardItem);
    (standardSettled ? events.onStandardItemClaimed : events.onStandardItemClaimable)();
    if (!premiumCollectable) events.onPremiumItemLocked();
    else (premiumSettled ? events.onPremiumItemClaimed : events.onPremiumItemClaimable)();
    (standardSettled && (!premiumCollectable || premiumSettled) ? events.onRowCollected : events.onRowUnlocked)();
}

void SeasonRewardItemController::onClaimReward(std::string input) {
    if (input.empty() || !currentSeasonRewardsRowModel) return;
    // The cast matters because tolower is undefined for a negative char. "Standard" and "s" both
    // give true, "premium" gives false.
    const bool standard = std::tolower(static_cast<unsigned char>(input.front())) == 's';
    const auto& model = *currentSeasonRewardsRowModel;
    const auto& stage = *model.stageItem;
    if (!stage.unlocked) return;
    // The || belongs to the premium half of the choice: the free reward is stopped by its
    // collected flag alone, the premium one by a missing pass or its own flag.
    if (standard ? stage.collectedStandardReward : !model.canCollectPremiumRewards || stage.collectedPremiumReward)
        return;
    claim(standard).done();
}

Task<> SeasonRewardItemController::claim(bool standard) {
    // Keeps the claimed row's model, since setData can replace the member while the service call
    // is awaited, and the preview below must come from the stage that was claimed.
    const auto model = currentSeasonRewardsRowModel;
    // An optional, so that the lock can be dropped before the function ends: the error dialog and
    // the reward reveal come after it and need the player's input.
    auto lock = std::make_optional<InputLock>(lockKey);
    const auto claimed =
        rewardSeasonService->claimRewardSeasonItemReward(model->seasonId, model->stageItem->stage, standard);
    const Error error = co_await outcomeOf(Promise<>(claimed));
    lock.reset();
    if (error) {
        // Uses no member, so it may run before the alive() test; a refusal is reported even if the
        // row is gone by then.
        showError();
        co_return;
    }
    if (!alive()) co_return;

    auto descriptions = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(
        {rewardService.get(), fishService.get()}, claimed.result());
    const auto caseContents =
        std::ranges::find_if(descriptions, [](const auto& each) { return each->isCaseContents(); });
    if (caseContents != descriptions.end())
        (*caseContents)->previewDescription = UIRewardUtils::getRewardDescription(
            {rewardService.get(), fishService.get()}, standard ? model->standardRewardItem : model->premiumRewardItem);
    // The claimer is a temporary of this expression, so awaiting run() here keeps it referenced
    // until the reveal is over.
    co_await makeRef<MultiRewardClaimer>(std::move(descriptions))->run();
}

void SeasonRewardItemController::onInfo() {
    if (!currentSeasonRewardsRowModel) return;
    if (!currentSeasonRewardsRowModel->stageItem->unlocked) {
        GenericModalData dialog{.title = translate("rewardSeason.more-points-to-unlock-title"),
                                .message = translate("rewardSeason.more-points-to-unlock-body")};
        GenericPopup::show(dialog).done();
        return;
    }
    offerPass().done();
}

Task<> SeasonRewardItemController::offerPass() {
    GenericModalData dialog{.title = translate("rewardSeason.title.message-unlock-premium"),
                            .message = translate("rewardSeason.message.get-vantor-pass")};
    const auto user = userService->getUser();
    const auto season = user ? user->rewardSeason : nullptr;
    // Only a row of the active season gets the purchase button. For a row of the previous season
    // the dialog is just a message, and the test on its result below ends the function.
    if (season && season->activeEntry && season->activeEntry->seasonId == currentSeasonRewardsRowModel->seasonId)
        dialog.addButton("purchase", translate("missions.label.incentive"));
    const auto shown = GenericPopup::show(dialog);
    if (co_await outcomeOf(Promise<>(shown)) || shown.result() != "purchase" || !alive()) co_return;
    // Read again, because the season data may have been replaced while the dialog was open.
    const auto now = userService->getUser();
    co_await onPurchasePass(now ? now->rewardSeason : nullptr);
}

Task<> SeasonRewardItemController::onPurchasePass(Ref<RewardSeasonUserData> rewardSeasonUserData) {
    co_await UISeasonPassPurchaseController::open(rewardSeasonUserData, fatalMessageManager.get());
}

void SeasonRewardVaultItemController::setData(const Ref<SeasonRewardVaultItemViewModel>& model) {
    currentSeasonRewardsVaultRowModel = model;
    const auto& stage = *model->stageItem;
    if (stageIndex) stageIndex->setText(std::to_string(stage.stage));
    seasonPassRewardImage1->setData(
        UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()}, model->premiumRewardItem));
    auto& events = *seasonRewardsVaultStateEvents;
    // Completion is tested first, because a finished vault still carries a stage for its number
    // and reward. Below that, a missing pass, a locked stage and a collected reward all give the
    // same locked look.
    if (model->isComplete) events.onAllCollected();
    else if (model->isVaultUnlocked && model->canCollectPremiumRewards && stage.unlocked &&
             !stage.collectedPremiumReward)
        events.onItemClaimable();
    else events.onItemLocked();
}

void SeasonRewardVaultItemController::onClaimReward() {
    const auto& model = currentSeasonRewardsVaultRowModel;
    if (!model || !model->stageItem->unlocked || !model->canCollectPremiumRewards ||
        model->stageItem->collectedPremiumReward)
        return;
    claim().done();
}

Task<> SeasonRewardVaultItemController::claim() {
    const auto model = currentSeasonRewardsVaultRowModel;
    auto lock = std::make_optional<InputLock>(lockKey);
    // The false asks for the premium reward, as it does in the stage row's claim; the vault has no
    // free one.
    const auto claimed =
        rewardSeasonService->claimRewardSeasonItemReward(model->seasonId, model->stageItem->stage, false);
    const Error error = co_await outcomeOf(Promise<>(claimed));
    lock.reset();
    // Comes before the error test, so unlike in a stage row a refusal goes unreported once this
    // row is gone.
    if (!alive()) co_return;
    if (error) co_return showError();
    makeRef<MultiRewardClaimer>(std::vector{claimed.result()})->run().done();
}

void SeasonRewardVaultItemController::onVaultInstructions() {
    GenericModalData dialog{.title = translate("vault.instructions-vault-title"),
                            .message = translate("vault.instructions-vault-body")};
    GenericPopup::show(dialog).done();
}

} // namespace tidelark
