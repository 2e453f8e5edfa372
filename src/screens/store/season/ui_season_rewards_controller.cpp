#include "screens/store/season/ui_season_rewards_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/text/label.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/season/season_reward_rows.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(UISeasonRewardsController, Component) {
    FIELDS(onNoSeasonAvailable, onPreviousSeason, onSeasonPassPurchased, onActiveSeason, onTimerEnabled,
           onTimerDisabled, onPurchasePassEnabled, onPurchasePassDisabled, onRankupEnabled, onRankupDisabled,
           onSeasonMaxedOut);
    FIELDS(timerTitle, timerField, seasonRewardsScrollViewController, seasonBar, rankField,
           butVantorPassContainerObject, headerBackgroundImage, backgroundHeaderLogoImage);
    METHODS(onPurchaseRank, onPurchasePass);
}
DESCRIBE(SeasonRewardsScrollViewController, Component) {
    FIELD(rewards);
    METHOD(initScroll);
}
DESCRIBE(SeasonProgressBarController, Component) {
    FIELDS(progressBar, currentProgress, maxProgress, onRankUp);
    METHOD(onSeasonProgressTweenComplete);
}

namespace {

using Tabs = UISeasonsController::SeasonsScreenTabs;

constexpr Duration ONE_TICK = Duration::fromTicks(1);

std::string remaining(Duration duration) {
    return TimeUtilFormatter::timeRemainingFormat(duration, true);
}

int pointsRequiredOf(const SeasonEntry& entry, int stage, int fallback) {
    const auto definition = entry.getStageConfig(stage);
    return definition ? definition->pointsRequired : fallback;
}

int currentStageNumber(const SeasonEntry& entry) {
    const auto stage = entry.getCurrentStage();
    return stage ? stage->stage : 0;
}

/// The lock goes however the purchase ends.
Task<> buyStage(std::string seasonId, int stage, CurrencyPrice price) {
    auto lock = std::make_optional<InputLock>("ON_PURCHASE_RANK_LOCK");
    const Error error =
        co_await outcomeOf(getService<RewardSeasonServiceApi>()->purchaseStageUnlock(seasonId, stage, price));
    lock.reset();
    // A refused purchase charged nothing; the track stays as it was.
    if (error)
        GenericPopup::show(translate("store.transaction-cancelled-default-title"),
                           translate("store.transaction-cancelled-purchase-not-avail-body"))
            .done();
}

} // namespace

// The tab

void UISeasonRewardsController::onCreate() {
    rewardSeasonService = getService<RewardSeasonServiceApi>();
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, &UISeasonRewardsController::onSeasonData);
    eventHub().subscribe<PeriodicPingEvent>(this, &UISeasonRewardsController::updateTimer);
}

void UISeasonRewardsController::onSeasonData(const UserRewardSeasonDataUpdatedEvent& event) {
    rewardSeasonUserData = event.rewardSeason;
    ToggleBuyVantorPassButton();
    refreshAfterImages().done();
}

Task<> UISeasonRewardsController::refreshAfterImages() {
    co_await loadHeaderImages();
    if (alive()) updateUI();
}

void UISeasonRewardsController::ToggleBuyVantorPassButton() {
    if (!butVantorPassContainerObject) return;
    const auto entry = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    butVantorPassContainerObject->setActive(entry && !entry->boughtSeasonPass);
}

Ref<SeasonEntry> UISeasonRewardsController::getPreviousEntry() const {
    const auto previous = rewardSeasonService ? rewardSeasonService->getPreviousRewardSeasonConfig() : nullptr;
    if (!previous || !rewardSeasonUserData) return nullptr;
    const auto& entries = rewardSeasonUserData->completedEntries;
    const auto found = std::ranges::find_if(entries.rbegin(), entries.rend(),
                                            [&](const auto& entry) { return entry->seasonId == previous->id; });
    return found == entries.rend() ? nullptr : *found;
}

bool UISeasonRewardsController::doesUserHaveUnclaimedSeasonRewards() const {
    const auto previous = getPreviousEntry();
    return previous && (previous->hasUnclaimedStandardRewards() ||
                        (previous->boughtSeasonPass && previous->hasUnclaimedPremiumRewards()));
}

void UISeasonRewardsController::setPreviousRewardSeasonSelected(bool selected) {
    isPreviousRewardSeasonSelected = selected;
    if (seasonRewardsScrollViewController) seasonRewardsScrollViewController->determineRewardSeasonAndUpdate();
    onPurchasePassDisabled();
    loadHeaderImages().done();
    updateUI();
}

Task<> UISeasonRewardsController::loadHeaderImages() {
    const auto previous = getPreviousEntry();
    const auto active = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    Ref<RewardSeasonConfig> config;
    if (previous && previous->config && isPreviousRewardSeasonSelected) config = previous->config;
    else if (active) config = active->config;
    const auto shown = co_await showSeasonHeader(config, headerBackgroundImage, backgroundHeaderLogoImage, shownHeader);
    if (alive()) shownHeader = shown;
}

void UISeasonRewardsController::updateUI() {
    if (!rewardSeasonUserData) return;
    const auto active = rewardSeasonUserData->activeEntry;
    const auto config = active ? active->config : nullptr;
    const auto previousConfig = rewardSeasonService->getPreviousRewardSeasonConfig();
    const auto nextStart = rewardSeasonService->getNextSeasonStartTime();
    const auto now = TimeUtil::gameTimeNow();

    if (!active) onNoSeasonAvailable();
    else {
        if (didPreviouslyHaveSeasonPass && !*didPreviouslyHaveSeasonPass && active->boughtSeasonPass)
            onSeasonPassPurchased();
        didPreviouslyHaveSeasonPass = active->boughtSeasonPass;
    }

    if (previousConfig && isPreviousRewardSeasonSelected) {
        updateTimer();
        onTimerEnabled();
        onPurchasePassDisabled();
        onPreviousSeason();
    } else {
        updateTimer();
        if (config) {
            onTimerEnabled();
            setPurchasePassButtonActivity(!active->boughtSeasonPass);
            onActiveSeason();
            if (active->isVaultAndRewardSeasonComplete()) onSeasonMaxedOut();
        } else if (nextStart && *nextStart - now >= ONE_TICK) {
            onTimerEnabled();
            onPurchasePassDisabled();
        } else {
            onPurchasePassDisabled();
            onTimerDisabled();
        }
    }

    if (seasonBar) seasonBar->updateSeasonProgress(rewardSeasonUserData);
    // With every stage unlocked the rank is the last stage's, where the index says -1.
    if (rankField) {
        int rank = 0;
        if (active) {
            rank = active->getCurrentStageIndex();
            if (rank < 0) rank = active->stages.empty() ? 0 : active->stages.back()->stage;
        }
        rankField->setText(std::to_string(rank));
    }
    const bool rankUp = active && !isPreviousRewardSeasonSelected && !active->isRewardSeasonComplete();
    (rankUp ? onRankupEnabled : onRankupDisabled)();
}

void UISeasonRewardsController::updateTimer() {
    if (!timerField) return;
    const auto now = TimeUtil::gameTimeNow();
    const auto active = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    const auto config = active ? active->config : nullptr;
    const auto nextStart = rewardSeasonService ? rewardSeasonService->getNextSeasonStartTime() : std::nullopt;
    const auto setTimer = [&](const char* title, Duration left) {
        if (timerTitle) timerTitle->setText(translate(title));
        timerField->setText(remaining(left));
    };
    // A past season shown has simply ended.
    const bool pastShown = isPreviousRewardSeasonSelected && rewardSeasonService->getPreviousRewardSeasonConfig();
    if (!pastShown && config && config->expirationTime() - now >= ONE_TICK)
        setTimer("missions.label.timer", config->expirationTime() - now);
    else if (!pastShown && nextStart && *nextStart - now >= ONE_TICK)
        setTimer("missions.label.starts", *nextStart - now);
    else setTimer("missions.label.ended", Duration::zero());
}

void UISeasonRewardsController::setActiveTab(Tabs tab) {
    isTabActive = tab == tabIdentity;
    if (!isTabActive) return;
    if (doesUserHaveUnclaimedSeasonRewards() && !hasShownPreviousSeasonRewardNotification) {
        hasShownPreviousSeasonRewardNotification = true;
        const auto previous = getPreviousEntry();
        if (previous->config && !isPreviousRewardSeasonSelected) offerPreviousSeason().done();
    }
    if (seasonRewardsScrollViewController) seasonRewardsScrollViewController->scrollToSelectedItem();
}

Task<> UISeasonRewardsController::offerPreviousSeason() {
    GenericModalData dialog{.title = translate("rewardSeason.previous.claim-title"),
                            .message = translate("rewardSeason.previous.claim-body",
                                                 {{"season", getPreviousEntry()->config->localizedTitle()}})};
    dialog.addButton("yes", translate("common.yes"));
    dialog.addButton("no", translate("common.no")).actionType = GenericButtonData::ActionType::REJECT;
    const auto shown = GenericPopup::show(dialog);
    if (co_await outcomeOf(Promise<>(shown))) co_return;
    if (shown.result() == "yes" && alive()) setPreviousRewardSeasonSelected(true);
}

void UISeasonRewardsController::setTimerActivity(bool on) {
    (on ? onTimerEnabled : onTimerDisabled)();
}

void UISeasonRewardsController::setPurchasePassButtonActivity(bool on) {
    (on ? onPurchasePassEnabled : onPurchasePassDisabled)();
}

void UISeasonRewardsController::onPurchaseRank() {
    const auto active = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    if (!active || !active->config || active->config->expirationTime() - TimeUtil::gameTimeNow() <= Duration::zero()) {
        UIStoreSceneController::showError();
        return;
    }
    const auto price = rewardSeasonUserData->getRankUpCurrencyPrice();
    const auto buy = [seasonId = active->seasonId, stage = currentStageNumber(*active), price] {
        buyStage(seasonId, stage, price).done();
        return Task<>::resolved();
    };
    UIInsufficientFundsController::attemptPurchase(price, {this, buy}).done();
}

void UISeasonRewardsController::onPurchasePass() {
    UISeasonPassPurchaseController::open(rewardSeasonUserData).done();
}

// The track

void SeasonRewardsScrollViewController::onCreate() {
    rewardService = getService<RewardServiceApi>();
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, [this](const UserRewardSeasonDataUpdatedEvent& event) {
        rewardSeasonUserData = event.rewardSeason;
        determineRewardSeasonAndUpdate();
    });
}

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
    if (entry && !hasScrolledInitially) {
        scrollToSelectedItem();
        hasScrolledInitially = true;
    }
}

void SeasonRewardsScrollViewController::scrollToSelectedItem() {
    const auto& entry = currentActiveEntry;
    if (!entry || !rewards->IsInitialized()) return;
    const int current = entry->getCurrentStageIndex();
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
    if (previousRewardSeasonPoints == data->points && stage == previousStageIndex) return;

    if (!previousRewardSeasonPoints) {
        previousStageIndex = stage;
        setProgressAmount(entry, stage, stage, data->points);
    } else if (entry->isVaultAndRewardSeasonComplete() && stage < 1 && previousStageIndex > 0) {
        setProgressAmount(entry, previousStageIndex, previousStageIndex, previousStagePointsRequired);
    } else {
        setProgressAmount(entry, stage, previousStageIndex, data->points);
    }
    previousStageIndex = stage;
    previousStagePointsRequired = required;
    previousRewardSeasonPoints = data->points;
}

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
    const int stage = std::min(progressFillData->CurrentStageIndex, progressFillData->PreviousStageIndex);
    if (currentStageValue && *currentStageValue < stage) {
        if (currentProgress) currentProgress->setValue(0);
        progressBar->SetValue(0);
        onRankUp();
    }
    currentStageValue = stage;
    if (alive()) updateProgressAmount();
}

} // namespace tidelark
