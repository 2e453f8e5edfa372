/*
 * Runs the wheel's screen from a press to the revealed rewards. A press passes maySpin, and
 * requestSpins asks the server, whose answer names a grant; displaySpins finds that grant, plays
 * its stops and has PrizeWheelProcessor claim it. Three flags steer the screen meanwhile:
 * isSpinning holds back redraws, rewardFlowProcessing blocks new spins and focus, and expired
 * keeps a closed wheel from being redrawn in full.
 */
#include "screens/rewards/prize_wheel/ui_prize_wheel_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/rewards/prize_wheel/prize_wheel_processor.h"
#include "screens/rewards/prize_wheel/prize_wheel_special_prize_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/progression/prize_wheel/prize_wheel_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

DESCRIBE(UIPrizeWheelController, UISimpleSceneController) {
    FIELDS(onFreeSpin, onNoFreeSpin, onSpinning, onInactive, onSlotIndex, spinTime);
    FIELDS(spinCost, multiSpin, multiSpinCost, timer, wheelSlots, specialPrizeController);
    METHODS(spin, bulkSpin);
    NEEDS(prizeWheelService, rewardService, userService, fishService);
}

namespace {

constexpr const char* PRIZE_WHEEL_SPIN_LOCK = "PRIZE_WHEEL_SPIN_LOCK";
constexpr const char* PRIZE_WHEEL_ANIMATION_LOCK = "PRIZE_WHEEL_ANIMATION_LOCK";
constexpr float stopSeconds = 1.5f;

} // namespace

Task<> UIPrizeWheelController::SetupAsync(Ref<ISetupData> setupData) {
    eventHub().subscribe<PrizeWheelUpdatedEvent>(this, &UIPrizeWheelController::handleWheelUpdated);
    eventHub().subscribe<PeriodicPingEvent>(this, &UIPrizeWheelController::updateTimer);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIPrizeWheelController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (!isInvalid()) refreshUI();
}

Task<> UIPrizeWheelController::GainFocusAsync() {
    return rewardFlowProcessing ? Task<>::resolved() : UISimpleSceneController::GainFocusAsync();
}

void UIPrizeWheelController::Dismiss() {
    // One call drops both subscriptions made in SetupAsync. It is skipped when the hub is no
    // longer valid.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    UISimpleSceneController::Dismiss();
}

void UIPrizeWheelController::handleWheelUpdated() {
    // The only place that can clear the flag, so a wheel that opens again comes back to life
    // through this event. During the stops only the flag changes, and displaySpins redraws after
    // the claim.
    expired = !PrizeWheelProcessor::wheel()->isActive();
    if (!isSpinning) refreshUI();
}

void UIPrizeWheelController::refreshUI() {
    // Once the wheel has expired, its prices and slots keep their last content and only the state
    // event is raised. The flag starts false, so a wheel that was closed from the start is still
    // filled in once.
    if (!expired) {
        const auto& config = PrizeWheelProcessor::config();
        multiSpin(translate("prizewheel.multiSpin", {{"spins", std::to_string(config.bulkSpinAmount)}}));
        spinCost(StoreUIUtil::getCurrencyPriceButtonText(config.spinCost));
        multiSpinCost(StoreUIUtil::getCurrencyPriceButtonText(config.bulkSpinCost));
        updateTimer();
        specialPrizeController->refreshUI();
        showSlots();
    }
    updateWheelState();
}

void UIPrizeWheelController::showSlots() const {
    const auto prefix = PrizeWheelProcessor::wheel()->spinRewardPrefix;
    // The smaller number wins: 8 configured slots on a screen with 6 fill 6. Reward ids count from
    // 1, so slot 0 takes the id that ends in ".1".
    const int count = std::min(PrizeWheelProcessor::config().wheelSlots, int(wheelSlots.size()));
    for (int slot = 0; slot < count; ++slot)
        wheelSlots[slot]->setData(UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()},
                                                                      fmt::format("{}.{}", prefix, slot + 1)));
}

void UIPrizeWheelController::updateTimer() {
    timer(PrizeWheelProcessor::timeLeftText());
    // Notices on a ping that the time has run out. updateWheelState then sets expired, so
    // onInactive is not raised again on each later ping.
    if (!expired && !isSpinning && !PrizeWheelProcessor::wheel()->isActive()) updateWheelState();
}

void UIPrizeWheelController::updateWheelState() {
    const auto wheel = PrizeWheelProcessor::wheel();
    if (wheel->isActive()) return (wheel->freeSpins < 1 ? onNoFreeSpin : onFreeSpin)();
    expired = true;
    onInactive();
}

bool UIPrizeWheelController::blockIfNeedToClaimSpecialReward() const {
    if (!PrizeWheelProcessor::pendingSpecialPrize()) return false;
    GenericPopup::show(translate("prizewheel.special-reward-to-claim.title"),
                       translate("prizewheel.special-reward-to-claim.body"))
        .done();
    return true;
}

bool UIPrizeWheelController::maySpin() const {
    // The last test can open a popup, so it stands behind the other two: the player is told about
    // the prize only when nothing else prevents a spin.
    return !rewardFlowProcessing && PrizeWheelProcessor::wheel()->isActive() && !blockIfNeedToClaimSpecialReward();
}

void UIPrizeWheelController::spin() {
    if (!maySpin()) return;
    if (PrizeWheelProcessor::wheel()->freeSpins >= 1) requestSpins(1, 0).done();
    else buySpins(1, PrizeWheelProcessor::config().spinCost);
}

void UIPrizeWheelController::bulkSpin() {
    const auto& config = PrizeWheelProcessor::config();
    if (maySpin()) buySpins(config.bulkSpinAmount, config.bulkSpinCost);
}

void UIPrizeWheelController::buySpins(int spins, const CurrencyPrice& price) {
    // Count and cost are captured by value, because the action runs inside a task that may outlast
    // this call and its reference to the price.
    const auto purchase = [this, spins, cost = int(price.price)] { return requestSpins(spins, cost); };
    UIInsufficientFundsController::attemptPurchase(userService.get(), price, {this, purchase}).done();
}

Task<> UIPrizeWheelController::requestSpins(int spins, int cost) {
    const InputLock lock(PRIZE_WHEEL_SPIN_LOCK, BusyIndicator::Allowed);
    const auto result = co_await prizeWheelService->spin(spins, cost);
    // The stops are started but not awaited, so the spin lock does not last through them.
    // playStops takes a lock of its own.
    if (!isInvalid()) displaySpins(result->spinRewardGrantId).done();
}

Task<> UIPrizeWheelController::displaySpins(int64_t spinGrantId) {
    // Looked up in the user's data by id. If the grant isn't there, nothing is played or claimed.
    const auto grant = PrizeWheelProcessor::pendingSpins(spinGrantId);
    if (!grant) co_return;
    co_await playStops(grant->rewardDefn->slotIndexes);
    if (isInvalid()) co_return;

    // A failed claim is reported, and the screen goes on: the grant waits for the next start.
    rewardFlowProcessing = true;
    const auto claim = PrizeWheelProcessor::claimPrizeWheelReward({rewardService.get(), fishService.get()}, grant);
    claim.done();
    co_await outcomeOf(claim);
    // Cleared before GainFocusAsync, which would otherwise return without calling the base class.
    // That call makes up for the focus ignored during the reveal.
    rewardFlowProcessing = false;
    if (isInvalid()) co_return;
    GainFocusAsync().done();
    refreshUI();
}

Task<> UIPrizeWheelController::playStops(std::vector<int> slotIndexes) {
    const InputLock lock(PRIZE_WHEEL_ANIMATION_LOCK);
    isSpinning = true;
    // Each stop takes spinTime plus stopSeconds: with a spinTime of 1, three slots last 3 × (1 +
    // 1.5) = 7.5 seconds.
    for (const int slot : slotIndexes) {
        onSpinning();
        co_await delay(float(spinTime));
        // Leaves the loop rather than the method, so that isSpinning is still cleared below.
        if (isInvalid()) break;
        // An index without an event is passed over, but its pause still runs.
        if (slot >= 0 && slot < std::ssize(onSlotIndex)) onSlotIndex[slot]();
        co_await delay(stopSeconds);
        if (isInvalid()) break;
    }
    isSpinning = false;
}

} // namespace tidelark
