/*
 * Chooses the hint the main menu shows for the player's tutorial progress, and runs a separate
 * guide to the chance boost once the tutorial is over. refreshFtueState is the way in: it reads
 * the flags of FTUEManager and hands over to the duel or the classic path, and each path fires one
 * hint event. The step is worked out afresh on every refresh, so a flag has to be set before the
 * refresh that should show its effect. The chance guide does keep its own place:
 * checkForChanceFTUE raises showChanceFtue, and currentChanceFtueIndex walks through ChanceStep.
 */
#include "core/localization/translate.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "screens/lure_school/ui_lure_school_main_menu_widget.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

// Both taken and tested in showChanceFtueStep, so the two uses must keep the same name.
constexpr const char* CHANCE_GRANT_LOCK = "CHANCE_GRANT_LOCK";
/// The chance boost is introduced after more casts than this, if no change of lure came first.
constexpr int castsBeforeChanceGuide = 2;

// The values are compared with currentChanceFtueIndex, which starts at 0 and goes up by one, so
// their order is the order of the guide.
enum ChanceStep { Intro, Activate, Equipped, Done };

void refreshReadyScreen() {
    if (const auto ready = findComponent<UIReadyController>(Include::Inactive)) ready->refreshFtueState(false);
}

bool hasNewBag(MysteryBoxServiceApi& boxes) {
    for (int slot = 0; slot < MysteryBoxServiceApi::MAX_ALLOWED_ENTRIES; ++slot)
        if (boxes.isNewEntry(slot)) return true;
    return false;
}

// Shared by refreshDuelFtue and checkFtueAfterMysteryBoxAnim, so that both agree on when the gift
// is still to be opened.
bool isAtDuelGiftStep(const FTUEManager& tutorial) {
    return tutorial.isCatchFishTutorialH2hComplete() && !tutorial.isOpenH2HGiftComplete();
}

} // namespace

void UIMainMenuController::refreshFtueState() {
    lureSchoolWidget->updateState();
    // The school opens with the tutorial's last cast, which it is not told of.
    refreshDuelLock();
    // A finished tutorial leaves just the ready screen to update. Without the focus no hint is
    // fired, since another screen would lie over it; the lure is still brought up to date.
    if (ftueManager->isFTUEComplete()) refreshReadyScreen();
    else if (!GetHasFocus()) refreshLureState();
    else if (loggedInUser()->isH2hFtue) refreshDuelFtue();
    else refreshClassicFtue();
}

// Each branch asks for one step done and the next one not done. With the lure equipped and the
// weight boost still unused, the second branch fires. Progress that fits no pair, such as before
// the first catch, hides the hint.
void UIMainMenuController::refreshClassicFtue() {
    const FTUEManager& tutorial = *ftueManager.get();
    if (tutorial.isCatchFishTutorialComplete() && !tutorial.isEquipLureTutorialComplete()) {
        ftueEvents.onFTUEGoToLuresState();
    } else if (tutorial.isEquipLureTutorialComplete() && !tutorial.isWeightBoostTutorialComplete()) {
        ftueEvents.onFTUEEquipWeightState();
    } else if (tutorial.isWeightBoostTutorialComplete() && !tutorial.isCastWithWeightTutorialComplete()) {
        ftueEvents.onFTUECastWithWeightState();
        refreshReadyScreen();
    } else {
        ftueEvents.onFTUEHideState();
        refreshLureState();
    }
}

// Works like refreshClassicFtue, with the duel tutorial's own flags and events. At the gift step a
// new bag in a slot points at the reward, otherwise at the location.
void UIMainMenuController::refreshDuelFtue() {
    FTUEManager& tutorial = *ftueManager.get();
    if (isAtDuelGiftStep(tutorial)) {
        showLocationProgress();
        (hasNewBag(*mysteryBoxService) ? h2hFtueEvents.onReceivedReward : h2hFtueEvents.onLocation)();
    } else if (tutorial.isOpenH2HGiftComplete() && !tutorial.isH2HLure1Complete()) {
        h2hFtueEvents.onLureUpgrade();
    } else if (tutorial.isH2HLure1Complete() && !tutorial.isPlayH2hMatchComplete()) {
        h2hFtueEvents.onH2h();
    } else if (tutorial.isPlayH2hMatchComplete() && !tutorial.isH2HLure2Complete()) {
        h2hFtueEvents.onLureUpgrade2();
    } else if (tutorial.isH2HLure2Complete() && !tutorial.isH2HPlayAnotherMatchComplete()) {
        h2hFtueEvents.onPlayAnotherMatch();
        // Marked complete as soon as it is shown, not when the match is played, so the next
        // refresh falls through to the last branch and hides the hint.
        tutorial.setH2HPlayAnotherMatchComplete();
    } else {
        refreshLureState();
        h2hFtueEvents.onFTUEHideState();
    }
}

void UIMainMenuController::showLocationProgress() const {
    const auto user = loggedInUser();
    const auto location = user->inventory->selectedUserLocation->locationConfig;
    const auto rewards = CollectionsManager::getLocationRewards(location);
    // The last reward's star points serve as the goal. With 45 stars and a goal of 60 the text
    // gets 75 percent; without rewards the goal is 0 and the division is skipped.
    const int goal = rewards.empty() ? 0 : rewards.back()->starPoints;
    const int stars = user->fishCollection->totalMaxStarsForLocation(location->locationLevel);
    const float percent = goal > 0 ? float(stars) / float(goal) * 100 : 0;
    locationProgressFtueText->setText(translate("ftue.progress-header", {{"progress", formatNumber(percent, "N1")}}));
}

// Duel hints are hidden here when a scene is about to show; LostFocusAsync does the same for the
// classic ones.
void UIMainMenuController::handleSceneShowing() const {
    if (loggedInUser()->isH2hFtue && !ftueManager->isFTUEComplete()) h2hFtueEvents.onFTUEHideState();
}

void UIMainMenuController::checkFtueAfterMysteryBoxAnim() const {
    if (isAtDuelGiftStep(*ftueManager.get())) h2hFtueEvents.onLocation();
}

// The first tap on weight completes its tutorial step and still toggles the boost below. Until the
// whole tutorial is complete, later taps are dropped, so the weight cannot be switched off again
// by the next tap.
void UIMainMenuController::HandleBoostButton(Handle<BoostTypeButtonController> button) {
    const BoostType boost = button->Boost();
    const auto tutorial = ftueManager.get();
    if (boost == BoostType::weight && !tutorial->isWeightBoostTutorialComplete()) {
        tutorial->setWeightBoostTutorialComplete();
        refreshFtueState();
    } else if (!tutorial->isFTUEComplete()) {
        return;
    } else if (boost == BoostType::chance && currentChanceFtueIndex == Activate &&
               !guidedStepsManager->chanceGuideComplete()) {
        nextChanceFtueStep();
    }
    fishingGameManager->ToggleBoost(boost);
}

// Gets the guide ready without showing it. A generic fish ends the check, because updateLureButton
// locks the chance boost for it.
void UIMainMenuController::checkForChanceFTUE(bool lureChange) {
    const auto guides = guidedStepsManager.get();
    if (!guides || guides->chanceGuideComplete() || !ftueManager->isFTUEComplete()) return;
    const auto lure = loggedInUser()->inventory->selectedUserLocation->selectedUserLure;
    if (fishService->getFish(lure->fishId)->rarity == RarityType::generic) return;

    const float chance = fishingGameManager->getChancePercentForLure(lure);
    chanceFtueText->setText(translate("ftue.chanceFeatureMini-body1", {{"chancePrct", formatNumber(chance, "N0")}}));
    // Three cast results are enough, as 3 is more than 2. A stage already recorded means the guide
    // was begun before and not finished, so it is offered again at once.
    if (lureChange || numFishHooked > castsBeforeChanceGuide || ftueService->hasStage(FtueServiceApi::CHANCE_GRANT))
        showChanceFtue = true;
}

void UIMainMenuController::nextChanceFtueStep() {
    ++currentChanceFtueIndex;
    showChanceFtueStep().done();
}

Task<> UIMainMenuController::showChanceFtueStep() {
    // The lock is held while the stage is being recorded, so a second call in that time neither
    // sends the update again nor shows a step.
    if (inputLockManager->hasLock(CHANCE_GRANT_LOCK)) co_return;
    showChanceFtue = false;
    if (const auto stages = ftueService.get(); !stages->hasStage(FtueServiceApi::CHANCE_GRANT)) {
        const InputLock lock(CHANCE_GRANT_LOCK, BusyIndicator::Allowed);
        co_await stages->updateStage(FtueServiceApi::CHANCE_GRANT);
    }
    // The menu may have gone during the wait, and its members must not be touched then.
    if (!alive()) co_return;

    switch (currentChanceFtueIndex) {
    case Intro:
        // A chance boost that is already on is switched off, so that the tap asked for in the
        // Activate step turns it on.
        if (const auto fishing = fishingGameManager.get(); fishing->Boosts().contains(BoostType::chance))
            fishing->ToggleBoost(BoostType::chance);
        co_return chanceFtueEvents.onChanceIntro();
    case Activate: co_return chanceFtueEvents.onActivateChance();
    case Equipped: co_return chanceFtueEvents.onChanceEquipped();
    // With the guide marked complete, checkForChanceFTUE returns early from now on.
    case Done: guidedStepsManager->setChanceGuideComplete(); co_return chanceFtueEvents.onHideChanceFtue();
    default: break; // Past the last step there is nothing to show.
    }
}

} // namespace tidelark
