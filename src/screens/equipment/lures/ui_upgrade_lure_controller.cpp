/*
 * Sells level upgrades for one owned lure and plays out what follows from a purchase. Setup
 * records how far the tutorial has got, refreshUI fills the labels, and updateLureState fires the
 * event that fits the tutorial, or the copies at hand. Both upgrade buttons lead through buy and
 * performUpgrade to celebrate, which locks input until the template calls
 * onUpgradeAnimationComplete. The header's coin counter is lowered by hand during a purchase and
 * handed back to the wallet once the rewards are done, or at the latest in cleanUp.
 */
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_bus.h"
#include "core/startup/service_locator.h"
#include "core_extras/percent_text.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/header_bar.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/equipment/level_up/ui_level_up_controller.h"
#include "screens/equipment/lures/lure_texts.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {

DESCRIBE(UpgradeLureStatRow, Component) {
    FIELDS(currentLevelValue, nextLevelValue, onValueIncrease, onValueEqual);
}

DESCRIBE(UIUpgradeLureController, UISimpleSceneController) {
    FIELDS(upgradeLureButton, lureButtonLevel, lureButtonInstances, lureButtonInstancesSlider, upgradeCostLabel,
           maxUpgradeButton, upgradeMaxLevelLabel, upgradeMaxCostLabel, power, weight, chance, XP);
    FIELDS(onHideCloseButton, onShowCloseButton, onUpgradeAvailable, onUpgradeNotAvailable, onUpgrade, onUpgradeB,
           onFTUEShow, onFTUEClose, onFTUEBClose);
    METHODS(UpgradeLure, UpgradeLureMax, onUpgradeAnimationComplete, goToStore, updateLureData, updateLureState);
    NEEDS(fishService, ftueManager, userService);
}

namespace {

constexpr auto modalName = "ui_modalMenu_upgrade_lure";
constexpr auto UPGRADE_LURE_LOCK = "UPGRADE_LURE_LOCK";
constexpr auto XP_ANIM = "XP_ANIM";

// Ends the freeze that performUpgrade sets. It can run several times for one purchase, and also
// when there is no header.
void letCoinsFollowWallet() {
    if (const auto header = headerBar()) header->restoreAutoDecrementCoins();
}

// Waits for each screen to be dismissed before loading the next. Cancelling takes effect only
// between screens, so one that is already open stays until it is dismissed.
Task<> showLevelUps(std::vector<Ref<LevelUpReward>> rewards, CancellationToken token, bool isFtueComplete) {
    for (const auto& reward : rewards) {
        if (token.isCancelled()) break;
        const auto setupData = makeRef<UILevelUpController::SetupData>();
        setupData->levelUpReward = reward;
        setupData->isFtueComplete = isFtueComplete;
        const auto screen =
            co_await SceneUtils::LoadSceneAsyncAndShow<UILevelUpController>("ui_modalMenu_LevelUp", setupData);
        if (screen) co_await screen->dismissTask();
    }
    // Runs after a cancelled or empty list too, so the badge catches up with the user's level even
    // if no screen was shown.
    if (const auto header = headerBar()) header->showLevelBadge(loggedInUser()->level->level);
}

} // namespace

void UpgradeLureStatRow::setData(const std::string& current, const std::string& next, bool isIncrease) const {
    currentLevelValue->setText(current);
    nextLevelValue->setText(next);
    (isIncrease ? onValueIncrease : onValueEqual)();
}

Task<Handle<UIUpgradeLureController>> UIUpgradeLureController::launchUpgradeLureModal(std::string fishID,
                                                                                      bool processRewards) {
    // The open modal has to be gone first, because the new one loads under the same scene name.
    co_await SceneUtils::DismissAsyncIfSceneLoaded(modalName);
    const auto setupData = makeRef<SetupData>();
    setupData->fishID = std::move(fishID);
    setupData->processRewards = processRewards;
    co_return co_await SceneUtils::LoadSceneAsyncAndShow<UIUpgradeLureController>(modalName, setupData);
}

Task<> UIUpgradeLureController::checkForLevelUp(CancellationToken levelUpCt, Ref<User> user, bool isFtueComplete) {
    // The exchange empties the user's list before the first screen appears, so a second call finds
    // nothing to show again. The coin counter is released in the final step rather than after the
    // last screen, which covers a failure on the way.
    return showLevelUps(std::exchange(user->levelUpRewards, {}), levelUpCt, isFtueComplete)
        .finally(noOwner, letCoinsFollowWallet);
}

// Walks up the chain of levels, paying for each from what the previous ones left. With 10 copies
// and levels that take 2, 4 and 8, it leaves 8, then 4, and stops with two levels. Coins play no
// part here. The lure must not be null and must have an upgrade config.
UIUpgradeLureController::Levels UIUpgradeLureController::getAvailableUpgrades(const Ref<UserLure>& lure) {
    Levels levels;
    int copies = lure->instances;
    for (auto level = lure->lureUpgradeConfig->nextLevelLureUpgradeConfig; level && copies >= level->instances;
         level = level->nextLevelLureUpgradeConfig) {
        copies -= level->instances;
        levels.push_back(level);
    }
    return levels;
}

Task<> UIUpgradeLureController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    const auto tutorial = ftueManager.get();
    // These flags keep the state at opening, so that celebrate and updateLureState can still tell
    // which step the modal was opened for after the tutorial has moved on.
    isFtueCompleteOnStart = tutorial->isFTUEComplete();
    isUpgrade1CompleteOnStart = tutorial->isH2HLure1Complete();
    ftueUpgradeStep = loggedInUser()->isH2hFtue && !(isUpgrade1CompleteOnStart && tutorial->isH2HLure2Complete());
    // Finishing the tutorial while the modal is open changes which event applies. cleanUp removes
    // the subscription.
    eventBus().Subscribe<FTUECompleteEvent>(this, &UIUpgradeLureController::updateLureState);
    if (const auto data = ConvertSetupData<SetupData>(setupData)) {
        fishID = data->fishID;
        processRewards = data->processRewards;
    }
    refreshUI();
}

Task<> UIUpgradeLureController::ShowAsync() {
    postAnalytics("enter-menu", {{"MENU", "UPGRADE_LURE"}});
    co_await UISimpleSceneController::ShowAsync();
    // The modal may have been destroyed while the show was awaited.
    if (alive()) updateLureState();
}

// Looked up afresh on each call, so that callers work with the service's present lure and not the
// one kept in selectedLure. Callers check for null where the lure may not be owned.
Ref<UserLure> UIUpgradeLureController::ownedLure() const {
    return fishService->getUserLure(loggedInUser(), fishID);
}

// Adds up the price of each level in the list, so two levels at 100 and 250 coins cost 350. An
// empty list costs 0.
int UIUpgradeLureController::costOf(const Levels& levels) const {
    int cost = 0;
    for (const auto& level : levels) cost += fishService->getLureUpgradeCoinCost(fishID, level->level);
    return cost;
}

// A fully upgraded lure has no next level to show, so the labels and selectedLure then keep their
// earlier values.
void UIUpgradeLureController::refreshUI() {
    const auto lure = ownedLure();
    if (!lure || !lure->lureUpgradeConfig || lure->isFullyUpgraded()) return;
    const auto next = lure->lureUpgradeConfig->nextLevelLureUpgradeConfig;
    selectedLure = lure;

    const Levels reachable = getAvailableUpgrades(lure);
    // With a single reachable level this button would buy the same as the plain one, so it needs
    // at least two.
    maxUpgradeButton->setActive(reachable.size() >= 2);
    if (reachable.size() >= 2) {
        upgradeMaxCostLabel->setText(coinPriceText(costOf(reachable)));
        upgradeMaxLevelLabel->setText(formatText("{0} {1} {2}", translate("common.upgrade"),
                                                 translate("common.level-abbr"), reachable.back()->level));
    }
    upgradeCostLabel->setText(coinPriceText(costOf({next})));

    upgradeLureButton->setData(fishID);
    lureButtonLevel->setText(formatNumber(lure->level));
    // Copies are not capped at the need: 7 copies for a level that takes 5 read "7/5".
    lureButtonInstances->setText(formatText("{0}/{1}", lure->instances, next->instances));
    lureButtonInstancesSlider->setMaxValue(float(next->instances));
    lureButtonInstancesSlider->SetValue(float(lure->instances));
    showStats(*lure, *next);
}

// Each row compares the raw numbers, not the texts, so a gain too small to change the formatted
// value still counts as an increase.
void UIUpgradeLureController::showStats(const UserLure& lure, const LureUpgradeConfig& next) const {
    const int stars = fishService->getMaxLurePower(fishID, lure.level);
    const int nextStars = fishService->getMaxLurePower(fishID, next.level);
    power->setData(formatText("{0} {1}", stars, UISpriteManager::getSpriteFormatString(SpriteId::star)),
                   formatNumber(nextStars), stars < nextStars);

    const float average = fishService->getAverageFishWeight(fishID, lure.level);
    const float nextAverage = fishService->getAverageFishWeight(fishID, next.level);
    weight->setData(GameUIUtils::getLocalizedWeightMeasurement(average),
                    GameUIUtils::getLocalizedWeightMeasurement(nextAverage), average < nextAverage);

    const float percent = lure.lureUpgradeConfig->currentChance;
    chance->setData(percentText(percent), percentText(next.currentChance), percent < next.currentChance);

    // This is the player's experience, not the lure's: 120 now and a gain of 30 show as 120 and
    // 150.
    const int xp = loggedInUser()->level->xp;
    const std::string unit = translate("common.xp");
    XP->setData(formatText("{0} {1}", xp, unit), formatText("{0} {1}", xp + next.xpGained, unit), next.xpGained > 0);
}

void UIUpgradeLureController::updateLureState() {
    const auto tutorial = ftueManager.get();
    const auto lure = ownedLure();
    const bool upgradable = lure && !getAvailableUpgrades(lure).empty();
    const auto& availability = upgradable ? onUpgradeAvailable : onUpgradeNotAvailable;

    // Outside the duel tutorial, a lure selected but not yet upgraded asks for the upgrade. Once
    // upgraded but not equipped, the player is sent to close the modal. Before the selection and
    // after the equipping, the ordinary availability applies.
    if (!loggedInUser()->isH2hFtue) {
        const bool upgraded = tutorial->isUpgradeLureTutorialComplete();
        if (tutorial->isLureSelectTutorialComplete() && !upgraded) onFTUEShow();
        else if (!upgraded || tutorial->isEquipLureTutorialComplete()) availability();
        else onFTUEClose();
        return;
    }
    // If no upgrade is asked for, the flags from opening decide: a finished tutorial gets the
    // ordinary state, and otherwise the close event depends on whether the first lure was already
    // done.
    const bool luresDone = tutorial->isH2HLure1Complete() && tutorial->isH2HLure2Complete();
    // Only with the copies that it takes, which the gift brings, and the coins, which the store may have taken: else
    // the server would refuse it, or the out-of-coins modal would answer it, and the tutorial would ask again forever.
    if (!tutorial->isUpgradeLureH2HTutorialComplete() && !luresDone && canMakeUpgrade()) onFTUEShow();
    else if (isFtueCompleteOnStart) availability();
    else if (isUpgrade1CompleteOnStart) onFTUEClose();
    else onFTUEBClose();
}

Task<> UIUpgradeLureController::UpgradeLure() {
    // At the top level there is no next config, and the empty list makes buy do nothing.
    const auto next = selectedLure->lureUpgradeConfig->nextLevelLureUpgradeConfig;
    return buy(next ? Levels{next} : Levels{});
}

Task<> UIUpgradeLureController::UpgradeLureMax() {
    return buy(getAvailableUpgrades(ownedLure()));
}

Task<> UIUpgradeLureController::buy(Levels levels) {
    if (_upgrading || levels.empty()) return Task<>::resolved();
    const int cost = costOf(levels);
    // The request names only the highest level, while the cost covers each one on the way: from
    // level 2 to 5 it asks for 5 and charges for 3, 4 and 5. Both are captured by value because
    // the purchase may run after this method has returned.
    const auto purchase = [this, cost, level = levels.back()->level] { return performUpgrade(level, cost); };
    const auto bought = UIInsufficientFundsController::attemptPurchase(
        userService.get(), {float(cost), CurrencyType::Virtual}, {this, purchase});
    bought.done();
    return bought;
}

Task<> UIUpgradeLureController::performUpgrade(int level, int coinCost) {
    const auto header = headerBar();
    header->freezeAutoDecrementCoins();
    header->AdjustCoinsInstant(-coinCost);
    ftueManager->onStartUpgradeLurePressed();

    // Held until the method is left, so it still covers celebrate, which takes the animation's
    // lock. Input therefore never opens between the two.
    const InputLock lock(UPGRADE_LURE_LOCK, BusyIndicator::Allowed);
    _upgrading = true;
    try {
        selectedLure = co_await fishService->upgradeLure(loggedInUser(), fishID, level);
    } catch (...) {
        // Nothing was spent, and a second attempt must not lower the counter again.
        _upgrading = false;
        // The header can disappear during the await, hence the check that the first adjustment
        // does without.
        if (header) header->AdjustCoinsInstant(coinCost);
        throw;
    }
    // The upgrade stands even if the modal has gone; only the animation is skipped.
    if (alive()) celebrate();
}

void UIUpgradeLureController::celebrate() {
    _animationLock = InputLock(XP_ANIM);
    onHideCloseButton();
    const bool duelFlavour = loggedInUser()->isH2hFtue;
    (duelFlavour && isUpgrade1CompleteOnStart && !isFtueCompleteOnStart ? onUpgradeB : onUpgrade)();
    // Kept so that onUpgradeAnimationComplete can wait for the experience to arrive as well as for
    // the animation.
    xpAnimUpdateTcs = headerBar()->updateXpUI(upgradeCostLabel->rectTransform());

    const auto tutorial = ftueManager.get();
    if (!duelFlavour && tutorial->isLureSelectTutorialComplete() && !tutorial->isUpgradeLureTutorialComplete())
        tutorial->setUpgradeLureTutorialComplete();
}

Task<> UIUpgradeLureController::onUpgradeAnimationComplete() {
    if (!selectedLure) co_return;
    co_await outcomeOf(xpAnimUpdateTcs);
    // Lock and flag are reset before the alive check, so that input returns even if the modal was
    // closed meanwhile.
    _animationLock.release();
    _upgrading = false;
    if (!alive()) co_return;

    // A fresh source for each upgrade lets cleanUp stop the remaining level-ups. checkForLevelUp
    // releases the coin counter itself, so only the other branch has to. Without processRewards
    // the level-ups stay pending on the user.
    if (processRewards) co_await checkForLevelUp(levelUpCts.emplace().token(), loggedInUser(), isFtueCompleteOnStart);
    else letCoinsFollowWallet();
    if (!alive()) co_return;
    onShowCloseButton();
    if (selectedLure->isFullyUpgraded()) Dismiss();
}

Task<> UIUpgradeLureController::goToStore() const {
    return navigation().gotoStore();
}

void UIUpgradeLureController::Dismiss() {
    const auto tutorial = ftueManager.get();
    if (!loggedInUser()->isH2hFtue && !tutorial->isFTUEComplete())
        tutorial->sendAnalyticsForFTUEStep("stage2_upgrade_lure");
    onHideCloseButton();
    UISimpleSceneController::Dismiss();
}

// The base dismissal is started but not awaited. As a duel tutorial step, the modal also takes the
// lure picker down with it and returns to the main menu.
Task<> UIUpgradeLureController::DismissAsync() {
    cleanUp();
    UISimpleSceneController::DismissAsync().done();
    const auto picker = ftueUpgradeStep ? UIChangeLureController::Instance() : nullptr;
    if (!picker) co_return;
    passTutorialStepWithoutUpgrade();
    co_await picker->DismissAsync();
    navigation().loadMainMenu();
}

// Needs both the copies and the coins for the next level alone. A non-empty list also proves that
// the next config exists.
bool UIUpgradeLureController::canMakeUpgrade() const {
    const auto lure = ownedLure();
    if (!lure || getAvailableUpgrades(lure).empty()) return false;
    const int cost = costOf({lure->lureUpgradeConfig->nextLevelLureUpgradeConfig});
    return !GameUIUtils::isCurrencyInNeed(*userService.get(), {float(cost), CurrencyType::Virtual});
}

void UIUpgradeLureController::passTutorialStepWithoutUpgrade() const {
    // Copies spent on the tutorial's lure before it asked for the upgrade do not come back, coins spent in the store
    // come back only by fishing, and the cast stays away until its step is done: left without an upgrade that the
    // player can make and pay for, the step is passed.
    const auto tutorial = ftueManager.get();
    if (tutorial->isUpgradeLureH2HTutorialComplete() || canMakeUpgrade()) return;
    // Until the gift is opened its copies are still to come, so the step is not given up.
    if (!tutorial->isOpenH2HGiftComplete()) return;
    // The lures are passed in order, the second only after the match has been played, and only
    // when this modal was showing the lure that the step is about.
    if (!tutorial->isH2HLure1Complete()) {
        if (fishID == FTUEManager::FTUE_LURE1_H2H_TO_UPGRADE) tutorial->setH2HLure1Complete();
    } else if (tutorial->isPlayH2hMatchComplete() && !tutorial->isH2HLure2Complete() &&
               fishID == FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE) {
        tutorial->setH2HLure2Complete();
    }
}

void UIUpgradeLureController::onDestroy() {
    cleanUp();
    UISimpleSceneController::onDestroy();
}

// Runs on dismissal and again on destruction, so each step has to bear repeating. An error from
// the header is caught so that the lock, the level-ups and the subscription are still dealt with.
void UIUpgradeLureController::cleanUp() {
    try {
        letCoinsFollowWallet();
    } catch (const std::exception& error) {
        logError("UIUpgradeLureController.Dismiss: ex = {}", error.what());
    }
    _animationLock.release();
    if (const auto levelUps = std::exchange(levelUpCts, {})) levelUps->cancel();
    // At shutdown the bus may be gone before the modal.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

} // namespace tidelark
