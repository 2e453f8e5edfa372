// The store's choice of the location that location-bound packs are for.
#pragma once

#include "app/dialogs/ui_scene_generic_modal_controller.h"
#include "app/navigation/game_ui_utils.h"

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
