/*
 * Builds one model for each fishing location, shows them as a plain list or as rows of several
 * columns, and handles taps. Sprites are held in a map only while the component is enabled;
 * showPictures copies that map's state into the models and has the buttons redraw.
 * InitializeLocationScrollView has to finish before there is anything to select, scroll to or
 * reload.
 */
#include "screens/common/widgets/fish_location_selector.h"

#include "assets/asset_manager.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/render/sprite.h"
#include "gameplay/data/game_asset_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/widgets/location_button_controller.h"
#include "screens/common/widgets/location_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(FishLocationSelector, Component) {
    FIELDS(locationButtonScrollView, overridelocationSelect, scrollviewColumns, overrideLocationID);
    NEEDS(assetManager, fishService, gameAssetManager);
}

Task<> FishLocationSelector::InitializeLocationScrollView() {
    co_await waitUntil(this, [this] { return locationButtonScrollView->IsInitialized(); });
    const auto loaded = co_await GameUIUtils::preloadLocationSprites(assetManager.get());
    // The component may have been destroyed while the sprites loaded.
    if (!alive()) co_return;

    // If it was disabled in the meantime the map stays empty, and onEnable loads the sprites
    // later.
    if (isActiveAndEnabled())
        spritesByLocationId.insert(loaded.spritesByLocationId.begin(), loaded.spritesByLocationId.end());
    // The models are built afresh, so a second call does not list a location twice.
    locationModels.clear();
    for (const auto& location : loaded.fishingLocations) {
        const auto model = locationModels.emplace_back(makeRef<LocationButtonScrollModel>());
        model->location = location;
        model->sprite = valueOr(spritesByLocationId, location->id);
        model->onTap = {this, &FishLocationSelector::OnLocationButtonPressed};
    }
    fillList();
    // An override id takes precedence over the location stored in the player's inventory.
    setSelectedLocation(overrideLocationID.empty() ? loggedInUser()->inventory->selectedLocationId
                                                   : overrideLocationID);
}

// Loaded once before, so they are on the device: the rows show them in the frame that shows the list.
void FishLocationSelector::onEnable() {
    for (const auto& model : locationModels) {
        const std::string& id = model->location->id;
        if (spritesByLocationId.contains(id)) continue;
        const auto path = GameUIUtils::getPathForLocationImage(*model->location);
        // A sprite that does not load stays out of the map, so the next enabling tries it again.
        if (const auto sprite = assetManager->load<Sprite>(path)) spritesByLocationId[id] = sprite;
    }
    showPictures();
}

// A picture drawn nowhere else then leaves the card when the assets are next cleaned up.
void FishLocationSelector::onDisable() {
    // Emptying the map is not enough: the models hold the sprites too, until showPictures
    // overwrites them.
    spritesByLocationId.clear();
    showPictures();
}

void FishLocationSelector::showPictures() const {
    for (const auto& model : locationModels) model->sprite = valueOr(spritesByLocationId, model->location->id);
    // Inactive buttons are included, since this also runs while the component is being disabled.
    for (const auto& button : node()->getComponentsInChildren<LocationButtonController>(Include::Inactive))
        button->showPicture();
}

void FishLocationSelector::fillList() const {
    // The list gets location models here but row models below, so its row type has to suit the
    // column count.
    if (scrollviewColumns <= 1) return locationButtonScrollView->data.ResetItems(locationModels);

    const auto columns = size_t(scrollviewColumns);
    std::vector<Ref<LocationRowScrollModel>> locationRowModels;
    for (size_t index = 0; index < locationModels.size(); ++index) {
        // With 7 locations and 3 columns, rows start at indexes 0, 3 and 6. Index 5 lands in row
        // 1, column 2, and the last row keeps two empty places.
        if (index % columns == 0)
            locationRowModels.emplace_back(makeRef<LocationRowScrollModel>())->locations.resize(columns);
        locationRowModels.back()->locations[index % columns] = locationModels[index];
    }
    locationButtonScrollView->data.ResetItems(locationRowModels);
}

void FishLocationSelector::setSelectedLocation(const std::string& locationId) const {
    // An id that matches no model clears every selection, and the list does not scroll.
    for (const auto& model : locationModels) model->SetSelected(model->location->id == locationId);
    scrollToLocation(locationId);
}

void FishLocationSelector::scrollToLocation(const std::string& locationId) const {
    const auto found =
        std::ranges::find(locationModels, locationId, [](const auto& model) { return model->location->id; });
    if (found == locationModels.end()) return;
    // The same division as in fillList: index 5 with 3 columns is row 1. The lower limit of 1
    // prevents a division by 0.
    const int row = int(found - locationModels.begin()) / std::max(scrollviewColumns, 1);
    if (locationButtonScrollView->data.hasIndex(row)) locationButtonScrollView->ScrollTo(row).done();
}

Task<> FishLocationSelector::OnLocationButtonPressed(Handle<LocationButtonController> button) {
    // Copied before the wait, after which the button may show another location or be gone.
    const std::string id = button->GetLocationData()->id;
    // A tap on a location the player does not have marks the present one again, while the tapped
    // id still goes on to the steps below.
    setSelectedLocation(playerHasLocation(*fishService, id) ? id : loggedInUser()->inventory->selectedLocationId);
    // With the override set, the tap changes no location here and is only reported through the
    // event.
    if (!overridelocationSelect) co_await GameUIUtils::tryChangeLocation(fishService.get(), gameAssetManager.get(), id);
    if (alive()) OnLocationSelected(id);
}

} // namespace tidelark
