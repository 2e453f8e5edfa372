// The store's choice of the location that location-bound packs are for.
#pragma once

#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

namespace tidelark {

class FishLocationSelector;

class LocationSelectModalController : public UISceneGenericModalController {
public:
    struct LocationSelectModalSetupData : GenericModalSetupData {
        /// None selects the player's own location.
        std::optional<std::string> locationSelectedOverride;
        StoreSection sectionType = StoreSection::SPECIAL_OFFER;
    };

    /// Set by the opener; the modal leaves closing to it.
    Action<const std::string&, StoreSection> onLocationSelected;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void onLocationSelect(const std::string& locationId);

private:
    DESCRIBED;

    Handle<FishLocationSelector> locationSelector;
    std::optional<std::string> locationSelectedOverride;
    StoreSection sectionType = StoreSection::SPECIAL_OFFER;
};

} // namespace tidelark
