/*
 * Runs the modal for one bag slot and keeps it in step with the player's data. Update events
 * replace the entry and refresh the contents, the state and the timer, while a periodic ping
 * refreshes the timer alone. The state decides which labels the timer writes, and the matching
 * event tells the template which look to show. Starting the timer refreshes the modal in place.
 * Opening for cash and claiming both end in `open`, which hands the contents to the reward
 * claimer. A null entry makes the handlers and buttons do nothing.
 */
#include "screens/rewards/slots/ui_speed_up_box_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(UISpeedUpBoxController::StateEvents) {
    FIELDS(onLocked, onUnlocking, onOtherCaseUnlocking, onClaimReady);
}

DESCRIBE(UISpeedUpBoxController::BoxTypeStates) {
    FIELDS(onLuresGuaranteedAndCoins, onLuresGuaranteedNoCoins, onNoLuresGuaranteedAndCoins, onNoLuresGuaranteedNoCoins,
           onRodsNoCoins, onRodsAndCoins);
}

DESCRIBE(UISpeedUpBoxController::H2HFtueEvents) {
    FIELDS(onShowFtue, onHideFtue);
}

DESCRIBE(UISpeedUpBoxController, UISimpleSceneController) {
    FIELDS(stateEvents, h2HFtueEvents, boxTypeStates, boxImage);
    FIELDS(boxTitleTextField, shardsInBoxTextField, unlockTimeField, boxTimerField, speedupCostFIeld, coinsTextField);
    FIELDS(lureObjects, guaranteedLureRarityShards, rodObjects, rodShardAmounts);
    METHODS(onUnlock, onOpenNow, onClaim);
    NEEDS(ftueManager, mysteryBoxService, userService, rewardService, fishService);
}

namespace {

using State = UISpeedUpBoxController::MysteryBoxSlotState;

constexpr const char* lockKey = "SPEEDUP_MODAL_INPUT_LOCK";

// Looks through all the player's bags, not just the one in this slot.
bool isAnyTimerRunning() {
    return std::ranges::any_of(loggedInUser()->mysteryBoxUserData->entries,
                               [](const auto& entry) { return entry->canBeSpeedUp(); });
}

std::string priceText(const CurrencyPrice& cost) {
    // The small margin lets a tiny floating-point remainder count as zero: 0.0005 reads as free, 1
    // as a price.
    if (cost.price <= 0.001f) return translate("common.free");
    return NumberExtensions::toBigRoundedF(cost.price, "N0") + " " +
           UISpriteManager::getSpriteFormatString("currencyPremiumColor");
}

} // namespace

Task<> UISpeedUpBoxController::SetupAsync(Ref<ISetupData> setupData) {
    const auto data = ConvertSetupData<SetupData>(setupData);
    if (!data || !data->userEntry) throw Exception("userEntry required");
    // Must come before the subscriptions, as `handleBoxesUpdated` drops events while the entry is
    // null and the replayed one would be lost.
    userEntry = data->userEntry;
    // Not awaited, so a slow image does not hold up the set-up.
    boxImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForMysteryBoxImage(*userEntry)).done();
    eventHub().subscribe<PeriodicPingEvent>(this, &UISpeedUpBoxController::updateTimer);
    // The replay fills the modal.
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, &UISpeedUpBoxController::handleBoxesUpdated);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UISpeedUpBoxController::ShowAsync() {
    updateState();
    return UISimpleSceneController::ShowAsync();
}

void UISpeedUpBoxController::Dismiss() {
    // The hub may already be gone when the modal closes, so it is asked for only while it exists.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    UISimpleSceneController::Dismiss();
}

void UISpeedUpBoxController::handleBoxesUpdated(const MysteryBoxUpdatedEvent& event) {
    if (!userEntry) return;
    // The event brings new data, so the entry is found again by its slot. Once the slot is empty
    // the entry becomes null, and later updates stop at the check above.
    userEntry = event.mysteryBoxUserData->entryInSlot(userEntry->slotIndex);
    refreshUI();
}

void UISpeedUpBoxController::refreshUI() {
    if (!userEntry) return;
    showContents();
    updateState();
    updateTimer();
}

// The first match wins: ready to open, own timer running, another timer running, locked. While
// another bag's timer runs, this locked bag also gets `UNLOCKING`, so that `updateTimer` shows its
// speed-up price, but it fires an event of its own. A null entry leaves the state at `DEFAULT` and
// fires nothing.
void UISpeedUpBoxController::updateState() {
    mysteryBoxSlotState = State::DEFAULT;
    if (!userEntry) return;
    if (userEntry->canBeOpened()) enter(State::READY, stateEvents.onClaimReady);
    else if (!userEntry->locked) enter(State::UNLOCKING, stateEvents.onUnlocking);
    else if (isAnyTimerRunning()) enter(State::UNLOCKING, stateEvents.onOtherCaseUnlocking);
    else enter(State::LOCKED, stateEvents.onLocked);
    (isH2hFtue() ? h2HFtueEvents.onShowFtue : h2HFtueEvents.onHideFtue)();
}

void UISpeedUpBoxController::enter(State state, const Event<>& event) {
    // Set before the event, so a listener that calls back in finds the new state.
    mysteryBoxSlotState = state;
    event();
}

// Does nothing in the states other than `LOCKED` and `UNLOCKING`. A locked bag shows the full time
// it would take.
void UISpeedUpBoxController::updateTimer() {
    if (!userEntry) return;
    const auto full = userService->getDurationToOpenBag(userEntry->durationToOpen.toDuration());
    if (mysteryBoxSlotState == State::LOCKED) unlockTimeField->setText(TimeUtilFormatter::timeRemainingFormat(full));
    if (mysteryBoxSlotState != State::UNLOCKING) return;
    // The timer can run out while the modal is open. The change to `READY` makes the next ping
    // stop at the check above, so the ping fires the claim event once.
    if (userEntry->canBeOpened()) return enter(State::READY, stateEvents.onClaimReady);

    // A bag that is still locked has its opening time in the past.
    const auto remaining = userEntry->openTime - TimeUtil::now();
    // With a full time of 3 hours, a bag due in 20 minutes shows 20 minutes, and one whose opening
    // time has passed shows 3 hours.
    boxTimerField->setText(TimeUtilFormatter::timeRemainingFormat(remaining < Duration::zero() ? full : remaining));
    speedupCostFIeld->setText(priceText(mysteryBoxService->getSpeedUpCost(userEntry)));
}

bool UISpeedUpBoxController::isH2hFtue() const {
    const auto tutorial = ftueManager.get();
    return tutorial->isH2hFtue() && !tutorial->isOpenH2HGiftComplete();
}

Task<> UISpeedUpBoxController::onUnlock() {
    if (!userEntry) co_return;
    ftueManager->sendFirstBoxStep("start_unlock_lure_box");
    // Held until the coroutine ends, also when the service call throws.
    const InputLock lock(lockKey, BusyIndicator::Allowed);
    co_await mysteryBoxService->unlockMysteryBox(loggedInUser(), userEntry);
    // The modal may have been closed during the call, and its members must not be touched then.
    if (alive()) refreshUI();
}

Task<> UISpeedUpBoxController::onOpenNow() {
    if (!userEntry) co_return;
    ftueManager->sendFirstBoxStep("open_now_lure_box");
    const auto speedUpCost = mysteryBoxService->getSpeedUpCost(userEntry);
    // The speed-up command is not sent here: it goes out when `attemptPurchase` runs this action.
    // The price is captured now, so a ping that redraws the label meanwhile does not change what
    // is sent.
    const auto purchase = [this, price = int(speedUpCost.price)] {
        return open(mysteryBoxService->speedUpMysteryBox(loggedInUser(), userEntry, price));
    };
    co_await UIInsufficientFundsController::attemptPurchase(userService.get(), speedUpCost, {this, purchase});
}

Task<> UISpeedUpBoxController::onClaim() {
    if (!userEntry) co_return;
    ftueManager->sendFirstBoxStep("claim_lure_box_timer_done");
    co_await open(mysteryBoxService->openMysteryBox(loggedInUser(), userEntry));
}

// Shared by the paid and the free way of opening. If the command throws, the lock goes with its
// scope and the claimer is not started.
Task<> UISpeedUpBoxController::open(Promise<std::vector<Ref<RewardedItem>>> command) {
    InputLock lock(lockKey, BusyIndicator::Allowed);
    const auto contents = co_await command;
    // Released before the claimer runs, or input would stay blocked for as long as `run` takes.
    lock.release();
    const auto options = makeRef<MultiRewardClaimer::Options>();
    // The modal stays up behind the claimer until this callback is called.
    options->onSafeToDismiss = {this, &UISpeedUpBoxController::Dismiss};
    co_await makeRef<MultiRewardClaimer>(contents)->run(options);
}

} // namespace tidelark
