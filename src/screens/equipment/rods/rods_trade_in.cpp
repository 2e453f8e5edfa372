// The view in which other rods are put into slots and traded for one level.
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/text/label.h"
#include "screens/common/widgets/rod_selectable_controller.h"
#include "screens/equipment/rods/rod_rows.h"
#include "screens/equipment/rods/rod_upgrade_details_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

void UIRodsModalController::OnUpgradeRodButtonPressed() {
    resetUpgradeUI(true);
    setUpgradeState();
    pushReturnToDefaultView();
}

// Starts the trade-in afresh with empty slots. The candidates are rebuilt before the cards are
// drawn, since the preview card reads them.
void UIRodsModalController::resetUpgradeUI(bool setCardStates) {
    assignedRods.clear();
    refreshAssignedRodsUI();
    showUpgradeCards(setCardStates);
}

void UIRodsModalController::showUpgradeCards(bool setCardStates) const {
    currentRodUpgradeDetails->setRodAndConfig(selectedUserRod, selectedUserRod->level, setCardStates, false);
    const auto& candidates = eligibleRodsForTradeInScrollData;
    // The list may have become shorter since the index was set. The preview card then keeps what
    // it showed.
    if (currentUpgradePreviewIndex < std::ssize(candidates)) {
        const auto& rod = candidates[currentUpgradePreviewIndex]->userRod;
        previewRodDetails->setRodAndConfig(rod, rod->level, false, false);
    }

    const auto step = selectedUserRod->rodUpgradeConfig;
    // A rod with no further upgrade has no config, so the next card and the requirements are left
    // as they are.
    if (!step) return;
    // This is the same rod, drawn at the level it would reach.
    nextRodUpgradeDetails->setRodAndConfig(selectedUserRod, step->level, setCardStates, false);
    upgradeRequirements->setText(translate("rods.upgrade-help", {{"amount", std::to_string(step->amount)},
                                                                 {"level", std::to_string(step->requiredLevel)}}));
}

void UIRodsModalController::refreshAssignedRodsUI() {
    // Can be called before a rod is selected or the list is ready, and then does nothing.
    if (!selectedUserRod || !selectedUserLocation || !assignRodsScrollAdapter->IsInitialized()) return;
    const auto step = selectedUserRod->rodUpgradeConfig;
    if (!step) return;

    const RodsScrollViewModel::OnTap preview(this, &UIRodsModalController::OnAssignRodToSlot);
    eligibleRodsForTradeInScrollData.clear();
    // A candidate is another rod of exactly the required level that is not in a slot yet. A rod of
    // a higher level does not qualify.
    for (const auto& rod : rodsById())
        if (rod->id != selectedUserRod->id && rod->level == step->requiredLevel && !contains(assignedRods, rod->id))
            eligibleRodsForTradeInScrollData.push_back(makeRef<RodsScrollViewModel>(rod, preview));
    assignRodsScrollAdapter->data.ResetItems(eligibleRodsForTradeInScrollData);
    // With all slots filled, an empty list is no problem, so it is reported only while a slot is
    // free.
    upgradeEvents.OnNoCandidates(eligibleRodsForTradeInScrollData.empty() && hasFreeSlot());

    for (int slot = 0; slot < std::ssize(rodSlots); ++slot) {
        // With 5 slots, an amount of 3 and one rod assigned, slot 0 is filled, slots 1 and 2 are
        // empty, and slots 3 and 4 are not usable.
        if (slot >= step->amount) rodSlots[slot]->setNotUsable();
        else if (slot >= std::ssize(assignedRods)) rodSlots[slot]->setEmpty();
        else rodSlots[slot]->setFilled(fishService->getUserRod(loggedInUser(), assignedRods[slot]));
    }
}

bool UIRodsModalController::hasFreeSlot() const {
    const auto& step = selectedUserRod->rodUpgradeConfig;
    return step && std::ssize(assignedRods) < step->amount;
}

void UIRodsModalController::setUpgradeState() const {
    (hasFreeSlot() ? upgradeEvents.OnViewUpgrade : upgradeEvents.OnUpgradeReady)();
}

// Only opens the preview of the tapped rod. The rod enters a slot in performRodAssignment.
void UIRodsModalController::OnAssignRodToSlot(const Handle<RodSelectableController>& thumbnail) {
    upgradeEvents.OnUpgradePreview();
    const auto& candidates = eligibleRodsForTradeInScrollData;
    const auto tapped = std::ranges::find(candidates, thumbnail->userRod, &RodsScrollViewModel::userRod);
    populateRodPreview(int(tapped - candidates.begin()));
}

// `index` wraps around at both ends.
void UIRodsModalController::populateRodPreview(int index) {
    const auto& candidates = eligibleRodsForTradeInScrollData;
    const int count = int(candidates.size());
    if (count == 0) return;
    // Adding the count keeps the remainder from going negative. With 4 candidates, -1 becomes 3
    // and 4 becomes 0.
    currentUpgradePreviewIndex = (index + count) % count;

    const auto rod = candidates[currentUpgradePreviewIndex]->userRod;
    for (const auto& model : candidates) model->setSelected(model->userRod == rod);
    assignRodsScrollAdapter->ScrollTo(currentUpgradePreviewIndex).done();
    upgradeEvents.OnUpgradePreviewButtonEnabled(hasFreeSlot());
    previewRodDetails->setRodAndConfig(rod, rod->level, false, true);
}

void UIRodsModalController::performRodAssignment() {
    // The selection is cleared while the old models are still in the list, and the rod's id is
    // read before refreshAssignedRodsUI rebuilds that list without it.
    onRodUpgradeDetailsDismissed();
    assignedRods.push_back(eligibleRodsForTradeInScrollData.at(currentUpgradePreviewIndex)->userRod->id);
    refreshAssignedRodsUI();
    setUpgradeState();
}

void UIRodsModalController::onRodUpgradeDetailsDismissed() const {
    for (const auto& model : eligibleRodsForTradeInScrollData) model->setSelected(false);
    upgradeEvents.OnUpgradePreviewDismiss();
}

void UIRodsModalController::OnRemoveRodFromSlot(const Handle<RodSelectableController>& thumbnail) {
    // The rods behind it move up: taking B out of A, B, C leaves A and C in slots 0 and 1. The
    // refresh then offers B as a candidate again.
    std::erase(assignedRods, thumbnail->userRod->id);
    refreshAssignedRodsUI();
    setUpgradeState();
}

Task<> UIRodsModalController::OnPerformUpgradeButtonPressed() {
    onRodUpgradeDetailsDismissed();
    PopBackAction();
    const InputLock lock("ROD_UPGRADE_LOCK", BusyIndicator::Allowed);
    // The traded rods are gone by the time an update next refreshes the slots.
    co_await fishService->upgradeRod(loggedInUser(), selectedUserRod->id, std::exchange(assignedRods, {}));
    // The screen may have closed during the request, and the steps below use its members.
    if (!alive()) co_return;

    // Runs before the cards and the model are refreshed, as they read selectedUserRod.
    refreshLocationReference();
    upgradedRodDetails->setRodAndConfig(selectedUserRod, selectedUserRod->level, false, true);
    // Passing false leaves the state of the current and next cards alone; only their contents are
    // renewed.
    resetUpgradeUI(false);
    refreshRodModel();
}

} // namespace tidelark
