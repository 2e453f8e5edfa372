/*
 * Builds the path of a location's thumbnail from its asset name: an asset called lake gives
 * location_thumbnails/ui_locationThumbnail_lake and .png.
 */
#include "app/navigation/game_ui_utils.h"

#include "assets/asset_manager.h"
#include "services/player/gamedata/fish.h"

namespace tidelark {

std::string GameUIUtils::getPathForLocationImage(const FishingLocation& location) {
    return AssetManager::constructAssetPath(false, "location_thumbnails/ui_locationThumbnail_" + location.asset,
                                            ".png");
}

} // namespace tidelark
