// How the lure picker leads a new player: which lures it lists, where it points, and what it blocks.
#include "engine/ui/canvas.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/tutorial/guided_steps_manager.h"

namespace tidelark {
namespace {

// The template orders it above the blocker against the screen's depth, so that it rises with the screen.
void liftOverBlocker(const Handle<Node>& node) {
    // The node must carry a Canvas; the call dereferences it directly.
    node->getComponent<Canvas>()->overrideSorting = true;
}

} // namespace

// The list is rebuilt before the panel, since tutorial progress can change which lures are listed
// as well as what the panel points at.
void UIChangeLureController::refreshFtueState() {
    buildList(tutorialList());
    refreshUI();
}

// An empty result means the ordinary, complete list. Otherwise buildList keeps the named fish and
// the generic ones, and gives the target its own template.
std::optional<UIChangeLureController::TutorialList> UIChangeLureController::tutorialList() const {
    const auto tutorial = ftueManager.get();
    if (!tutorial->isH2hFtue()) {
        // The classic list applies from the end of the lure selection step to the end of the
        // weighted cast step.
        if (!tutorial->isLureSelectTutorialComplete() || tutorial->isCastWithWeightTutorialComplete()) return {};
        const std::string fish = FTUEManager::FTUE_LURE_TO_UPGRADE;
        return TutorialList{{fish}, fish};
    }
    // The duel tutorial's lures come with its gift: before it is opened they are the ordinary picker.
    if (!tutorial->isOpenH2HGiftComplete()) return {};
    const std::string first = FTUEManager::FTUE_LURE1_H2H_TO_UPGRADE;
    const std::string second = FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE;
    if (!tutorial->isH2HLure1Complete()) return TutorialList{{first, second}, first};
    // Uses the value ShowAsync stored, not the live one, so finishing the second lure does not
    // change the list under the player while the screen is open.
    if (!isH2HLure2CompleteOnStart) return TutorialList{{first, second}, second};
    return {};
}

void UIChangeLureController::showClassicTutorial() const {
    const auto tutorial = ftueManager.get();
    const bool onTarget = highlightedLureFishId == FTUEManager::FTUE_LURE_TO_UPGRADE;
    if (!tutorial->isUpgradeLureTutorialComplete()) {
        // Before the lure selection step is done, nothing is fired and the panel keeps its
        // ordinary state.
        if (tutorial->isLureSelectTutorialComplete()) (onTarget ? isFTUEUpgradable : isFTUEGeneric)();
    } else if (onTarget && !tutorial->isEquipLureTutorialComplete()) {
        isFTUEEquipable();
    }
}

void UIChangeLureController::showDuelTutorial() const {
    const auto tutorial = ftueManager.get();
    if (!tutorial->isOpenH2HGiftComplete()) return removeFTUEInputLock();
    const bool firstLure = !tutorial->isH2HLure1Complete();
    if (!firstLure && isH2HLure2CompleteOnStart) return removeFTUEInputLock();

    const std::string target =
        firstLure ? FTUEManager::FTUE_LURE1_H2H_TO_UPGRADE : FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE;
    const bool onTarget = highlightedLureFishId == target;
    // Until the upgrade is done, the target gets an event of its own for the first or second lure.
    // On another fish, the event depends on whether the player owns a lure for it.
    if (!tutorial->isUpgradeLureH2HTutorialComplete()) {
        if (onTarget) (firstLure ? onFTUEUpgradeH2H : onFTUEUpgradeH2H2)();
        else (highlightedLure() ? onFTUEHasLure : isFTUEGeneric)();
    } else if (firstLure) {
        // The first lure must be highlighted and equipped before input is freed; until then this
        // branch changes nothing and the blocker stays as it is.
        if (onTarget && isEquipped(target)) removeFTUEInputLock();
    } else if (onTarget && !tutorial->isEquipLureH2HTutorialComplete()) {
        isFTUEEquipable();
    } else {
        removeFTUEInputLock();
    }
}

// Equipping counts only after the matching upgrade step and only once. In the duel tutorial it is
// the second lure that completes the step; equipping the first records nothing here.
void UIChangeLureController::completeEquipStep(const std::string& fishId) const {
    const auto tutorial = ftueManager.get();
    if (!tutorial->isH2hFtue()) {
        if (fishId == FTUEManager::FTUE_LURE_TO_UPGRADE && tutorial->isUpgradeLureTutorialComplete() &&
            !tutorial->isEquipLureTutorialComplete())
            tutorial->setEquipLureTutorialComplete();
    } else if (fishId == FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE && !isH2HLure2CompleteOnStart &&
               tutorial->isUpgradeLureH2HTutorialComplete() && !tutorial->isEquipLureH2HTutorialComplete()) {
        tutorial->sendAnalyticsForFTUEStep("equip_lure");
        tutorial->setH2HLure2Complete();
    }
}

void UIChangeLureController::onFTUELureSelected() const {
    // The blocker covers the screen and the upgrade button is raised above it, which leaves that
    // button within reach.
    ftueinputblockInputBlocker->show();
    liftOverBlocker(upgradeButton);
}

void UIChangeLureController::onFTUELureUpgraded() const {
    // Relies on the blocker shown by onFTUELureSelected; it does not show it itself.
    liftOverBlocker(equipButton);
}

// Undoes both steps together, whichever was reached, so neither button is left sorted above the
// rest of the screen.
void UIChangeLureController::removeFTUEInputLock() const {
    ftueinputblockInputBlocker->hide();
    resetOverrideSort(equipButton);
    resetOverrideSort(upgradeButton);
}

void UIChangeLureController::resetOverrideSort(const Handle<Node>& sceneObject) {
    if (const auto canvas = sceneObject->getComponent<Canvas>()) canvas->overrideSorting = false;
}

void UIChangeLureController::onFtueFishButtonPressed() const {
    const auto tutorial = ftueManager.get();
    if (tutorial->isH2hFtue()) tutorial->sendAnalyticsForFTUEStep("click_lure_to_upgrade");
}

void UIChangeLureController::onLureFtueComplete() const {
    guidedStepsManager->setLureGuideComplete();
}

} // namespace tidelark
