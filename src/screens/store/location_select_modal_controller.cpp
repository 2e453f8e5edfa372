/*
 * Lets the player pick a fishing location in a modal and hands the choice, with the section it was
 * opened for, to a callback.
 */
#include "screens/store/location_select_modal_controller.h"

#include "engine/describe/describe.h"
#include "screens/common/widgets/fish_location_selector.h"

namespace tidelark {

DESCRIBE(LocationSelectModalController, UISceneGenericModalController) {
    FIELD(locationSelector);
}

Task<> LocationSelectModalController::SetupAsync(Ref<ISetupData> setupData) {
    // Setup data of another type, or none, leaves both fields as they were.
    if (const auto data = as<LocationSelectModalSetupData>(setupData)) {
        locationSelectedOverride = data->locationSelectedOverride;
        sectionType = data->sectionType;
    }
    locationSelector->setScrollViewsColumns(2);
    locationSelector->setLocationOverride(locationSelectedOverride.value_or(""));
    // Connected before the list is filled, so that no selection made meanwhile is missed.
    locationSelector->OnLocationSelected.connect(this, [this](const std::string& id) { onLocationSelect(id); });
    co_await locationSelector->InitializeLocationScrollView();
    co_await UISceneGenericModalController::SetupAsync(setupData);
}

void LocationSelectModalController::onLocationSelect(const std::string& locationId) {
    if (onLocationSelected) onLocationSelected(locationId, sectionType);
}

} // namespace tidelark
