// The season's reward track and its progress bar.
#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/text/label.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/season/season_reward_rows.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "screens/store/season/ui_season_rewards_controller.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(SeasonRewardsScrollViewController, Component) {
    FIELD(rewards);
    METHOD(initScroll);
    NEEDS(rewardService);
}
DESCRIBE(SeasonProgressBarController, Component) {
    FIELDS(progressBar, currentProgress, maxProgress, onRankUp);
    METHOD(onSeasonProgressTweenComplete);
}

namespace {

// The fallback stands in for a stage without a definition. The fill steps pass 1, so that the
// bar's maximum isn't 0 for such a stage; updateSeasonProgress passes 0, as it only remembers the
// figure.
int pointsRequiredOf(const SeasonEntry& entry, int stage, int fallback) {
    const auto definition = entry.getStageConfig(stage);
    return definition ? definition->pointsRequired : fallback;
}

} // namespace

// The track

void SeasonRewardsScrollViewController::onCreate() {
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, [this](const UserRewardSeasonDataUpdatedEvent& event) {
        rewardSeasonUserData = event.rewardSeason;
        determineRewardSeasonAndUpdate();
    });
}

// Chooses which season the list shows. Once the previous season has nothing left to claim, the tab
// is switched back to the active one, which is why the selection is read a second time. A missing
// previous entry also falls through to the active season, and with no active entry the list is
// emptied.
void SeasonRewardsScrollViewController::determineRewardSeasonAndUpdate() {
    const auto tab = findComponent<UISeasonRewardsController>();
    if (!tab) return;
    if (tab->getIsPreviousRewardSeasonSelected()) {
        if (!tab->doesUserHaveUnclaimedSeasonRewards()) tab->setPreviousRewardSeasonSelected(false);
        if (tab->getIsPreviousRewardSeasonSelected()) {
            if (const auto previous = tab->getPreviousEntry()) return updateSeasonRewards(previous);
        }
    }
    updateSeasonRewards(rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr);
}

void SeasonRewardsScrollViewController::updateSeasonRewards(Ref<SeasonEntry> entry) {
    currentActiveEntry = std::move(entry);
    if (rewards->IsInitialized()) return build();
    // One connection is enough however many updates arrive before the list is ready, because
    // build() reads the entry stored above. If entries A and B come in early, the list is built
    // once, with B.
    if (std::exchange(buildPending, true)) return;
    rewards->onInitialized.connect(this, [this] {
        buildPending = false;
        build();
    });
}

void SeasonRewardsScrollViewController::build() {
    const auto& entry = currentActiveEntry;
    std::vector<Ref<SimpleBaseModel>> rows;
    if (entry) {
        const bool premium = entry->boughtSeasonPass;
        const int vaultIndex = entry->config ? entry->config->vaultIndex : -1;
        const auto tab = findComponent<UISeasonRewardsController>();
        const bool showsPrevious = tab && tab->getIsPreviousRewardSeasonSelected();
        const int current = entry->getCurrentStageIndex();

        Ref<SeasonStage> vaultStage;
        bool vaultComplete = false;
        if (vaultIndex >= 0) {
            // With a vaultIndex of 30, stages up to 30 get rows of their own and the vault stands
            // for 31 and up. If 31 and 32 are collected and 33 is not, it shows 33. When none is
            // left, the last stage stands in and the vault is marked complete. A negative index
            // means no vault.
            vaultStage = firstOrDefault(entry->stages, [&](const auto& stage) {
                return stage->stage >= vaultIndex + 1 && !stage->collectedPremiumReward;
            });
            if (!vaultStage && !entry->stages.empty()) {
                vaultStage = entry->stages.back();
                vaultComplete = true;
            }
        }
        for (const auto& stage : entry->stages) {
            if (vaultIndex >= 0 && stage->stage > vaultIndex) continue;
            const bool isCurrent = stage->stage == current;
            // The price row goes in just before the current stage's row, and only for the active
            // season, since the price comes from the user's present season data.
            if (isCurrent && !showsPrevious && rewardSeasonUserData)
                rows.push_back(
                    makeRef<SeasonRewardFinishRankViewModel>(rewardSeasonUserData->getRankUpCurrencyPrice()));
            const auto definition = entry->getStageConfig(stage->stage);
            const auto row = makeRef<SeasonRewardItemViewModel>();
            row->isCurrentStage = isCurrent;
            row->seasonId = entry->seasonId;
            row->stageItem = stage;
            row->canCollectPremiumRewards = premium;
            row->standardRewardItem = definition ? definition->standardRewardItem : nullptr;
            row->premiumRewardItem = definition ? definition->premiumRewardItem : nullptr;
            rows.push_back(row);
        }
        if (vaultStage) {
            const auto definition = entry->getStageConfig(vaultStage->stage);
            const auto row = makeRef<SeasonRewardVaultItemViewModel>();
            row->isCurrentStage = vaultStage->stage == current;
            row->seasonId = entry->seasonId;
            row->stageItem = vaultStage;
            row->premiumRewardItem =
                definition ? rewardService->rewardItemFromRewardId(definition->premiumRewardId) : nullptr;
            row->canCollectPremiumRewards = premium;
            row->isComplete = vaultComplete;
            row->isVaultUnlocked = vaultStage->unlocked;
            rows.push_back(row);
        }
    }
    rewards->data.ResetItems(rows);
    // Has to follow ResetItems, as the scroll target is an index into the new rows. Later builds
    // don't scroll, so a data update doesn't pull the player back to the current stage.
    if (entry && !hasScrolledInitially) {
        scrollToSelectedItem();
        hasScrolledInitially = true;
    }
}

void SeasonRewardsScrollViewController::scrollToSelectedItem() {
    const auto& entry = currentActiveEntry;
    if (!entry || !rewards->IsInitialized()) return;
    const int current = entry->getCurrentStageIndex();
    // The stage number serves as row index. If stages count from 1 and the current one is 5,
    // stages 1 to 4 take rows 0 to 3, the price row is 4 and stage 5 is row 5.
    int target = current;
    if (current <= 1) target = 0;
    else if (entry->isRewardSeasonComplete()) {
        const int vaultIndex = entry->config ? entry->config->vaultIndex : -1;
        if (vaultIndex >= current) return;
        target = rewards->itemCount() - 1;
    }
    rewards->ScrollTo(target, false, true, true).done();
}

void SeasonRewardsScrollViewController::initScroll() {
    scrollToSelectedItem();
}

// The bar

void SeasonProgressBarController::updateSeasonProgress(const Ref<RewardSeasonUserData>& data) {
    if (!data || !data->activeEntry) return;
    node()->setActive(true);
    const auto& entry = data->activeEntry;
    const auto current = entry->getCurrentStage();
    const int stage = current ? current->stage : 0;
    const int required = pointsRequiredOf(*entry, stage, 0);
    // A new season starts its bar afresh, where the stages of the one before would count as a fall.
    if (std::exchange(previousSeasonId, entry->seasonId) != entry->seasonId) previousRewardSeasonPoints.reset();
    // An empty optional equals no number, so the first update of a season gets past this test even
    // when its points are 0.
    if (previousRewardSeasonPoints == data->points && stage == previousStageIndex) return;

    if (!previousRewardSeasonPoints) {
        previousStageIndex = stage;
        setProgressAmount(entry, stage, stage, data->points);
    } else if (entry->isVaultAndRewardSeasonComplete() && stage < 1 && previousStageIndex > 0) {
        // When the last stage is finished there is no current stage and stage is 0. The bar is
        // then filled to the old stage's full requirement instead of running towards stage 0.
        setProgressAmount(entry, previousStageIndex, previousStageIndex, previousStagePointsRequired);
    } else {
        setProgressAmount(entry, stage, previousStageIndex, data->points);
    }
    previousStageIndex = stage;
    previousStagePointsRequired = required;
    previousRewardSeasonPoints = data->points;
}

// Queues one full bar for each stage passed, then the partial one. Going from stage 3 to 5 with 20
// points, where stages 3, 4 and 5 need 100, 120 and 150, queues 100/100, 120/120 and 20/150. The
// full ones carry the stage they lead to, 4 and 5, which is how the end of a tween recognises a
// rank-up.
void SeasonProgressBarController::setProgressAmount(const Ref<SeasonEntry>& entry, int currentStage, int previousStage,
                                                    int endingAmount) {
    for (int n = currentStage - previousStage; n >= 1; --n) {
        const int required = pointsRequiredOf(*entry, previousStage, 1);
        ++previousStage;
        progressFillDataQueue.push_back({entry, currentStage, previousStage, required, required, 0});
    }
    const int required = pointsRequiredOf(*entry, previousStage, 1);
    progressFillDataQueue.push_back({entry, currentStage, previousStage, endingAmount, required, 0});
    if (isSafeToUpdateProgressAmount) updateProgressAmount();
}

// Starts the next queued fill. The flag stays false while a tween runs, so steps queued meanwhile
// wait for onSeasonProgressTweenComplete, which must be called after each tween or the queue
// stands still.
void SeasonProgressBarController::updateProgressAmount() {
    isSafeToUpdateProgressAmount = false;
    if (progressFillDataQueue.empty()) {
        isSafeToUpdateProgressAmount = true;
        return;
    }
    progressFillData = progressFillDataQueue.front();
    progressFillDataQueue.pop_front();
    progressBar->setMaxValue(float(progressFillData->MaxProgressAmount));
    if (maxProgress) maxProgress->setText("/" + std::to_string(progressFillData->MaxProgressAmount));
    if (currentProgress) {
        currentProgress->TargetValue = progressFillData->EndingProgressAmount;
        currentProgress->OnTweenValue();
    }
    progressBar->SetSliderTargetValue(float(progressFillData->EndingProgressAmount));
    progressBar->TweenValue();
}

void SeasonProgressBarController::onSeasonProgressTweenComplete() {
    if (!progressFillData) return;
    // In the move from 3 to 5 the three fills give 4, 5 and 5, so onRankUp fires twice and the
    // last fill stays on the bar. The first fill of all has no earlier value to compare with and
    // fires nothing.
    const int stage = std::min(progressFillData->CurrentStageIndex, progressFillData->PreviousStageIndex);
    if (currentStageValue && *currentStageValue < stage) {
        if (currentProgress) currentProgress->setValue(0);
        progressBar->SetValue(0);
        onRankUp();
    }
    currentStageValue = stage;
    // Listeners of onRankUp have run by now and may have ended this component, so the next fill
    // depends on alive().
    if (alive()) updateProgressAmount();
}

} // namespace tidelark
