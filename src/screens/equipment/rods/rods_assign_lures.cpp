// The view in which the player chooses the lures of the selected rod. Nothing is sent until the choice is applied.
#include "screens/equipment/rods/lure_grid_row_controller.h"
#include "screens/equipment/rods/rod_rows.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"

namespace tidelark {

void UIRodsModalController::OnAssignLuresButtonPressed() {
    refreshAssignedLuresList();
    pushReturnToDefaultView();
}

// Rebuilds the whole list from the location's lures: first those the player can move, then those
// fixed to the rod, each group sorted by orderId. Choices that were not applied are lost, as the
// rows are made anew.
void UIRodsModalController::refreshAssignedLuresList() {
    std::vector<Ref<Fish>> manual, fixed;
    for (const auto& [fishId, lure] : selectedUserLocation->lures) {
        const auto fish = fishService->getFish(fishId);
        (isLureFixedToRod(*fishService, fish, *selectedUserRod) ? fixed : manual).push_back(fish);
    }
    std::ranges::sort(manual, {}, &Fish::orderId);
    std::ranges::sort(fixed, {}, &Fish::orderId);

    // buildLureSection appends to this list, so it must be emptied once before the two calls, not
    // inside them.
    assignedLureData.clear();
    auto models =
        buildLureSection(manual, manualAssignedColumns, manualAssignedHeaderTemplate, manualAssignedRowTemplate);
    std::ranges::copy(buildLureSection(fixed, autoAssignedColumns, autoAssignedHeaderTemplate, autoAssignedRowTemplate),
                      std::back_inserter(models));
    assignLuresGridScrollAdapter->data.ResetItems(models);
}

std::vector<Ref<SimpleBaseModel>> UIRodsModalController::buildLureSection(const std::vector<Ref<Fish>>& fish,
                                                                          int columns,
                                                                          const std::string& headerTemplate,
                                                                          const std::string& rowTemplate) {
    // The header is there even when the section has no fish.
    std::vector<Ref<SimpleBaseModel>> models{makeRef<BasicModel>(headerTemplate)};
    Ref<AssignLureGridViewModel> row;
    for (const auto& one : fish) {
        // A new row starts when there is none yet or the last one is full. Seven fish in three
        // columns give rows of 3, 3 and 1.
        if (!row || std::ssize(row->rowOfFish) == columns) {
            row = makeRef<AssignLureGridViewModel>();
            row->template_ = rowTemplate;
            row->userRod = selectedUserRod;
            // The same row object goes into assignedLureData and into the list, so
            // OnApplyLureAssignment reads the selection that the row on screen holds.
            assignedLureData.push_back(row);
            models.emplace_back(row);
        }
        row->rowOfFish.push_back(one);
        row->fishSelection[one->id] = selectedUserLocation->lures.at(one->id)->selectedRodId == selectedUserRod->id;
    }
    return models;
}

Task<> UIRodsModalController::OnApplyLureAssignment() {
    OrderedMap<std::string, bool> selection;
    // The rows of the fixed section are in here too, so their lures are sent along with the chosen
    // ones.
    for (const auto& row : assignedLureData) selection.insert(row->fishSelection.begin(), row->fishSelection.end());

    const InputLock lock("ROD_ASSIGN_LURES_LOCK", BusyIndicator::Allowed);
    const auto assigned = fishService->assignLureIds(selectedUserRod->id, selection);
    PopBackAction();
    refreshAndFixRodModel(false, true);
    // Awaited last, so the input lock lasts until the request has ended. No member is used after
    // this point, which is why there is no alive() check.
    co_await assigned;
}

} // namespace tidelark
