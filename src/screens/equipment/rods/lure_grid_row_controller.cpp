/*
 * Shows a row of fish for one rod and lets the player choose which are assigned to it. setData
 * binds each thumbnail to a fish and puts it in one of three states: fixed to the rod, selected or
 * not selected. A press goes through toggle, which records the choice in the row model, so it
 * survives when the row is filled with other data. Generic fish have their own state events and
 * show the location's picture instead of a fish.
 */
#include "screens/equipment/rods/lure_grid_row_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/equipment/rods/rod_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(AssignedLureThumbnailController::StateEvents) {
    FIELDS(onGenericNotSelected, onGenericSelected, onGenericAutoAssigned, onNotSelected, onSelected, onAutoAssigned);
}
DESCRIBE(AssignedLureThumbnailController::ContentEvents) {
    FIELDS(onFishName, onRarityName, onRarityType);
}
DESCRIBE(AssignedLureThumbnailController, Component) {
    FIELDS(stateEvents, contentEvents, fishImage, locationImage);
    NEEDS(fishDataManager, fishService);
}
DESCRIBE(LureGridRowController, Component) {
    FIELD(thumbnails);
    NEEDS(fishService);
}

// Both the lure's stored rod and the best rod for the selected location must be this one. A lure
// that is not owned, or a fish without a best rod, is not fixed.
bool isLureFixedToRod(FishServiceApi& fishService, const Ref<Fish>& fish, const UserRod& rod) {
    const auto lure = fishService.getUserLure(loggedInUser(), fish->id);
    const auto best = fishService.getBestRodForFish(fishService.getSelectedUserLocation(loggedInUser()), fish);
    return lure && best && lure->selectedRodId == rod.id && best->id == rod.id;
}

bool AssignedLureThumbnailController::isGeneric() const {
    return fish->rarity == RarityType::generic;
}

void AssignedLureThumbnailController::setData(const AssignedLuresViewModel& model) {
    setFish(fishService->getFish(model.lureId));
}

void AssignedLureThumbnailController::setFish(Ref<Fish> newFish) {
    fish = std::move(newFish);
    if (!isGeneric()) {
        const auto sprite = fishDataManager->GetFishSpriteFromFish(*fish);
        fishImage->setSprite(sprite);
        // Without a sprite the image is made transparent instead of showing an empty graphic.
        fishImage->setAlpha(sprite ? 1 : 0);
        // The event counts from one below the enum, so a rarity of value 3 sends 2.
        contentEvents.onRarityType(int(fish->rarity) - 1);
    } else if (locationImage) {
        const auto location = fishService->getFishingLocationConfig(fish->locationId);
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
    }
    contentEvents.onFishName(fish->localizedName());
    contentEvents.onRarityName(GameUIUtils::getLocalizedRarityName(fish->rarity));
}

void AssignedLureThumbnailController::setAutoAssigned() {
    isAssigned = isAutoAssigned = true;
    (isGeneric() ? stateEvents.onGenericAutoAssigned : stateEvents.onAutoAssigned)();
}

// Clears the fixed mark as well, since a reused thumbnail may have carried it for its previous
// fish.
void AssignedLureThumbnailController::setAssigned(bool fishAssigned) {
    isAssigned = fishAssigned;
    isAutoAssigned = false;
    if (isGeneric()) (isAssigned ? stateEvents.onGenericSelected : stateEvents.onGenericNotSelected)();
    else (isAssigned ? stateEvents.onSelected : stateEvents.onNotSelected)();
}

void LureGridRowController::setData(Ref<AssignLureGridViewModel> row) {
    data = std::move(row);
    for (size_t column = 0; column < thumbnails.size(); ++column) {
        const auto thumbnail = thumbnails[column];
        auto& onClick = thumbnail->getComponent<Button>()->onClick;
        // Comes before the early exit so that hidden thumbnails lose their handler too. Without
        // it, refilling a row would leave two handlers, and one press would toggle twice.
        onClick.disconnect(this);
        thumbnail->node()->setActive(column < data->rowOfFish.size());
        if (column >= data->rowOfFish.size()) continue;

        const auto& fish = data->rowOfFish[column];
        // Must precede the state calls, which read the fish to pick the generic or the ordinary
        // event.
        thumbnail->setFish(fish);
        if (isLureFixedToRod(*fishService, fish, *data->userRod)) thumbnail->setAutoAssigned();
        else thumbnail->setAssigned(data->fishSelection[fish->id]);
        onClick.connect(this, [this, thumbnail] { toggle(*thumbnail); });
    }
}

void LureGridRowController::toggle(AssignedLureThumbnailController& thumbnail) const {
    // A fixed lure only explains itself in a popup; neither its state nor the model changes.
    if (thumbnail.isAutoAssigned) {
        GenericPopup::show(translate("common.sorry"), translate("rods.auto-assigned")).done();
        return;
    }
    thumbnail.setAssigned(!thumbnail.isAssigned);
    data->fishSelection[thumbnail.fish->id] = thumbnail.isAssigned;
}

} // namespace tidelark
