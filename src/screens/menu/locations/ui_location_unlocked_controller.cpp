/*
 * Loads the picture first and then sends it and the name's key to the template through
 * contentEvents, all before the base class's setup runs.
 */
#include "screens/menu/locations/ui_location_unlocked_controller.h"

#include "assets/asset_manager.h"
#include "engine/describe/describe.h"
#include "engine/render/sprite.h"
#include "screens/common/game_ui_utils.h"
#include "services/player/gamedata/fish.h"

namespace tidelark {

DESCRIBE(UILocationUnlockedController::ContentEvents) {
    FIELDS(locationNameLoc, locationImage);
}

DESCRIBE(UILocationUnlockedController, UISimpleSceneController) {
    FIELD(contentEvents);
    NEEDS(assetManager);
}

Task<> UILocationUnlockedController::SetupAsync(Ref<ISetupData> setupData) {
    // Needs setup data with a location in it.
    const auto location = ConvertSetupData<SetupData>(setupData)->location;
    const auto sprite = co_await assetManager->loadAsync<Sprite>(GameUIUtils::getPathForLocationImage(*location));
    if (!alive()) co_return;
    // Without a picture the image event does not fire, but the name still goes out.
    if (sprite) contentEvents.locationImage(sprite);
    contentEvents.locationNameLoc(location->locTag());
    co_await UISimpleSceneController::SetupAsync(setupData);
}

} // namespace tidelark
