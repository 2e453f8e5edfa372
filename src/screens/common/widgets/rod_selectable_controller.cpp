/*
 * Shows one rod as a thumbnail and keeps it in step with the list model behind it. The view holder
 * binds a model to a controller, which stores the tap callback, draws the rod and then follows the
 * model's selection signal. Which rods are new is kept in the client settings, so tapping or
 * selecting a rod both clears its mark on screen and saves the settings.
 */
#include "screens/common/widgets/rod_selectable_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

class RodsScrollViewHolder : public ControllerVH<RodsScrollViewModel, RodSelectableController> {
    void bind(const Ref<RodsScrollViewModel>& model) override {
        // The model may still be connected to a thumbnail that showed it before. Dropping those
        // connections first leaves the one made by setData() as the only listener.
        model->onSelectionChanged.disconnectAll();
        controller->setData(model);
    }
};

} // namespace

DESCRIBE(RodSelectableController::StateEvents) {
    FIELDS(OnRodDefault, OnRodUpgradeReady);
}
DESCRIBE(RodSelectableController::SelectionEvents) {
    FIELDS(OnSelectedChange, OnSelected, OnDeSelected);
}
DESCRIBE(RodSelectableController::ContentEvents) {
    FIELDS(OnRodRarity, OnNewRod, OnNotNewRod, OnLureAssigned);
}
DESCRIBE(RodSelectableController, Component) {
    FIELDS(stateEvents, selectionEvents, contentEvents, rodLevelField, rodImage);
    METHOD(OnTap);
    NEEDS(fishDataManager, fishService);
}

void RodSelectableController::setData(const Ref<RodsScrollViewModel>& model) {
    _selection = model->onSelectionChanged.connect(this, &RodSelectableController::handleSelectionChanged);
    _onTap = model->onTap;
    setRod(model->userRod, model->userRod->level);
    // The signal fires only on a change, so the state the model already has must be sent by hand
    // here.
    selectionEvents.OnSelectedChange(model->isSelected);
    (model->isSelected ? selectionEvents.OnSelected : selectionEvents.OnDeSelected)();
}

// The number and the picture follow the level passed in, while rarity, upgrade state, new mark and
// lures come from the rod itself.
void RodSelectableController::setRod(Ref<UserRod> rod, int level) {
    userRod = std::move(rod);
    rodLevelField->setText(formatNumber(level, "N0"));
    contentEvents.OnRodRarity(int(userRod->rarity) - 1);
    (canBeUpgraded() ? stateEvents.OnRodUpgradeReady : stateEvents.OnRodDefault)();
    rodImage->setSprite(fishDataManager->GetRodSpriteFromLocationLevel(userRod->locationId, level));
    (clientSettings().newRods.contains(userRod->id) ? contentEvents.OnNewRod : contentEvents.OnNotNewRod)();

    const auto fishing = fishService.get();
    // Lures are looked up for the location the player has selected, which need not be the rod's
    // own.
    const auto location = fishing->getSelectedUserLocation(loggedInUser());
    contentEvents.OnLureAssigned(!fishing->getAssignedLuresForRod(location, userRod->id).empty());
}

// A rod without an upgrade step is never ready. With a step of amount 3, two eligible rods give
// false and three give true.
bool RodSelectableController::canBeUpgraded() const {
    const auto& step = userRod->rodUpgradeConfig;
    return step && std::ssize(fishService->getEligibleUserRodsForTradeIn(loggedInUser(), userRod->id)) >= step->amount;
}

void RodSelectableController::OnTap() {
    // The callback may rebuild the list, and so give this thumbnail another rod: the mark goes first.
    clearNewMark();
    // Called through a copy, because a rebuild during the call can run setData() and overwrite the
    // member while its function is still running.
    const auto onTap = _onTap;
    onTap(this);
}

// Losing the selection leaves the new mark alone.
void RodSelectableController::handleSelectionChanged(bool selected) const {
    selectionEvents.OnSelectedChange(selected);
    if (selected) clearNewMark();
}

void RodSelectableController::clearNewMark() const {
    // Nothing erased means that the rod was not marked, so repeated taps cause no further save or
    // event.
    if (!clientSettings().newRods.erase(userRod->id)) return;
    saveClientSettings().done();
    contentEvents.OnNotNewRod();
}

SimpleBaseModel::ViewHolderFactory RodsScrollViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<RodsScrollViewHolder>;
}

} // namespace tidelark
