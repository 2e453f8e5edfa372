/*
 * Runs the rewards tab of the season pass, for the active season or, on request, the previous one.
 * Season data events store the player's data, load the header pictures and then call updateUI,
 * which raises the events that set the tab's look; the periodic ping refreshes only the timer
 * between them. isPreviousRewardSeasonSelected decides which season the header, timer and buttons
 * follow, and setPreviousRewardSeasonSelected changes it and refreshes them. Rank and pass
 * purchases start here but finish in buyStage and in the purchase modal.
 */
#include "screens/store/season/ui_season_rewards_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/text/label.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/season/season_reward_rows.h"
#include "screens/store/season/ui_season_pass_purchase_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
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
    NEEDS(fatalMessageManager, rewardSeasonService, userService);
}

namespace {

using Tabs = UISeasonsController::SeasonsScreenTabs;

// The smallest step of time: "at least one tick left" means strictly in the future, so a moment
// that is exactly now counts as reached.
constexpr Duration ONE_TICK = Duration::fromTicks(1);

std::string remaining(Duration duration) {
    return TimeUtilFormatter::timeRemainingFormat(duration, true);
}

// Gives 0 when the entry has no current stage.
int currentStageNumber(const SeasonEntry& entry) {
    const auto stage = entry.getCurrentStage();
    return stage ? stage->stage : 0;
}

/// The lock goes however the purchase ends.
Task<> buyStage(Handle<RewardSeasonServiceApi> seasons, std::string seasonId, int stage, CurrencyPrice price) {
    // The coroutine takes all it needs by value and touches no controller, so it can finish after
    // the tab is gone. The lock is released before the popup appears.
    auto lock = std::make_optional<InputLock>("ON_PURCHASE_RANK_LOCK");
    const Error error = co_await outcomeOf(seasons->purchaseStageUnlock(seasonId, stage, price));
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
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, &UISeasonRewardsController::onSeasonData);
    eventHub().subscribe<PeriodicPingEvent>(this, &UISeasonRewardsController::updateTimer);
}

// The pass button follows the new data at once, while the rest of the tab waits for the header
// pictures.
void UISeasonRewardsController::onSeasonData(const UserRewardSeasonDataUpdatedEvent& event) {
    rewardSeasonUserData = event.rewardSeason;
    ToggleBuyVantorPassButton();
    refreshAfterImages().done();
}

Task<> UISeasonRewardsController::refreshAfterImages() {
    co_await loadHeaderImages();
    // The component may have been destroyed while the pictures loaded, so members are touched only
    // after this check.
    if (alive()) updateUI();
}

void UISeasonRewardsController::ToggleBuyVantorPassButton() {
    if (!butVantorPassContainerObject) return;
    const auto entry = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    butVantorPassContainerObject->setActive(entry && !entry->boughtSeasonPass);
}

// Null when there is no previous season, no player data, or no completed entry for that season.
// The search runs from the back, so if a season appears twice the later entry wins.
Ref<SeasonEntry> UISeasonRewardsController::getPreviousEntry() const {
    const auto previous = rewardSeasonService ? rewardSeasonService->getPreviousRewardSeasonConfig() : nullptr;
    if (!previous || !rewardSeasonUserData) return nullptr;
    const auto& entries = rewardSeasonUserData->completedEntries;
    const auto found = std::ranges::find_if(entries.rbegin(), entries.rend(),
                                            [&](const auto& entry) { return entry->seasonId == previous->id; });
    return found == entries.rend() ? nullptr : *found;
}

// Unclaimed premium rewards count only if that season's pass was bought; standard ones count
// either way.
bool UISeasonRewardsController::doesUserHaveUnclaimedSeasonRewards() const {
    const auto previous = getPreviousEntry();
    return previous && (previous->hasUnclaimedStandardRewards() ||
                        (previous->boughtSeasonPass && previous->hasUnclaimedPremiumRewards()));
}

void UISeasonRewardsController::setPreviousRewardSeasonSelected(bool selected) {
    // Set first, because loadHeaderImages and updateUI below read it to choose the season.
    isPreviousRewardSeasonSelected = selected;
    if (seasonRewardsScrollViewController) seasonRewardsScrollViewController->determineRewardSeasonAndUpdate();
    // Turns the button off for either choice; on a return to an active season without its pass,
    // updateUI turns it on again.
    onPurchasePassDisabled();
    // Not awaited, unlike in refreshAfterImages: timer and buttons switch at once and the pictures
    // follow.
    loadHeaderImages().done();
    updateUI();
}

Task<> UISeasonRewardsController::loadHeaderImages() {
    const auto previous = getPreviousEntry();
    const auto active = rewardSeasonUserData ? rewardSeasonUserData->activeEntry : nullptr;
    Ref<RewardSeasonConfig> config;
    // The previous season's header needs the player's own entry for it; otherwise the active
    // season's is used. With neither, config stays null and showSeasonHeader is called with that.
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
        // The optional is empty until the first update with an active season, so a pass bought
        // earlier does not raise the event. Only a change from false to true does, and the
        // assignment below keeps it from firing again.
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
        // An active season with a config counts down to its end. Failing that, the timer stays on
        // only if a next season starts in the future; otherwise timer and pass button are both
        // off.
        if (config) {
            onTimerEnabled();
            setPurchasePassButtonActivity(!active->boughtSeasonPass);
            onActiveSeason();
            // Raised after onActiveSeason, so that the finished look is applied on top of the
            // active one.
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
        // An index of 3 shows as 3; an index of -1 with a last stage numbered 30 shows as 30. No
        // active season, or one without stages, shows 0.
        int rank = 0;
        if (active) {
            rank = active->getCurrentStageIndex();
            if (rank < 0) rank = active->stages.empty() ? 0 : active->stages.back()->stage;
        }
        rankField->setText(std::to_string(rank));
    }
    // A rank can be bought only in the active season, while it is the one on show and still has
    // stages to unlock.
    const bool rankUp = active && !isPreviousRewardSeasonSelected && !active->isRewardSeasonComplete();
    (rankUp ? onRankupEnabled : onRankupDisabled)();
}

// Called on each ping as well as from updateUI, so it looks up the data, the next start and the
// time afresh.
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
    // An active season with two hours left shows those two hours. Once it has ended, a next season
    // a day away shows one day under the "starts" title. With neither, or with the past season on
    // show, the title is "ended" and the time zero.
    if (!pastShown && config && config->expirationTime() - now >= ONE_TICK)
        setTimer("missions.label.timer", config->expirationTime() - now);
    else if (!pastShown && nextStart && *nextStart - now >= ONE_TICK)
        setTimer("missions.label.starts", *nextStart - now);
    else setTimer("missions.label.ended", Duration::zero());
}

void UISeasonRewardsController::setActiveTab(Tabs tab) {
    isTabActive = tab == tabIdentity;
    if (!isTabActive) return;
    // Having unclaimed rewards implies that a previous entry exists, so it can be used below
    // without a null test. The flag is set before the popup opens, so the offer comes once per
    // controller, even if it is declined.
    if (doesUserHaveUnclaimedSeasonRewards() && !hasShownPreviousSeasonRewardNotification) {
        hasShownPreviousSeasonRewardNotification = true;
        const auto previous = getPreviousEntry();
        if (previous->config && !isPreviousRewardSeasonSelected) offerPreviousSeason().done();
    }
    // Runs without waiting for the answer to the offer.
    if (seasonRewardsScrollViewController) seasonRewardsScrollViewController->scrollToSelectedItem();
}

// Reads the previous entry's config without a test; setActiveTab checks it before calling.
Task<> UISeasonRewardsController::offerPreviousSeason() {
    GenericModalData dialog{.title = translate("rewardSeason.previous.claim-title"),
                            .message = translate("rewardSeason.previous.claim-body",
                                                 {{"season", getPreviousEntry()->config->localizedTitle()}})};
    dialog.addButton("yes", translate("common.yes"));
    dialog.addButton("no", translate("common.no")).actionType = GenericButtonData::ActionType::REJECT;
    const auto shown = GenericPopup::show(dialog);
    // A popup that ends in an error counts as no answer, and the result is read only after this
    // point. The season changes only on "yes", and only if the component still exists.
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
    // The time left is compared at the press, since the season may have ended after the last data
    // event.
    if (!active || !active->config || active->config->expirationTime() - TimeUtil::gameTimeNow() <= Duration::zero()) {
        UIStoreSceneController::showError(fatalMessageManager.get());
        return;
    }
    const auto price = rewardSeasonUserData->getRankUpCurrencyPrice();
    // Season, stage and price are copied at the press, so a data update before the purchase cannot
    // change what is bought. The callback returns a resolved task while buyStage carries on by
    // itself, so attemptPurchase does not wait for the stage purchase.
    const auto buy = [this, seasonId = active->seasonId, stage = currentStageNumber(*active), price] {
        buyStage(rewardSeasonService.get(), seasonId, stage, price).done();
        return Task<>::resolved();
    };
    UIInsufficientFundsController::attemptPurchase(userService.get(), price, {this, buy}).done();
}

// Needs no checks of its own: open handles missing data, a missing season and a pass already
// bought.
void UISeasonRewardsController::onPurchasePass() {
    UISeasonPassPurchaseController::open(rewardSeasonUserData, fatalMessageManager.get()).done();
}

} // namespace tidelark
