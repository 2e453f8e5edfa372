/*
 * Returns the document cached by the registered game data service, or null when there is no
 * service.
 */
#include "services/player/gamedata/game_data_service_api.h"

#include "core/startup/service_locator.h"

namespace tidelark {

Ref<GlobalGameData> cachedGameData() {
    const auto gameDataService = safeGetService<GameDataServiceApi>();
    return gameDataService ? gameDataService->getCachedGlobalGameData() : nullptr;
}

} // namespace tidelark
