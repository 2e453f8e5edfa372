/*
 * Answers from the logged-in player's state, and treats a missing user as an empty id and as no
 * exemption.
 */
#include "app/startup/adapters/connection_adapters.h"

#include "gameplay/fishing_game_manager.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

std::string GameConnectionServiceSetupData::getUserId() const {
    const auto user = loggedInUser();
    return user ? user->id : "";
}

bool GameMaintenanceServiceSetupData::isTemporaryExemptionActive() const {
    const auto user = loggedInUser();
    if (!user) return false;
    // Either sign is enough: an active match in the player's data, or else a fishing manager that
    // exists and is in duel mode.
    if (user->h2hUserData && user->h2hUserData->activeMatch) return true;
    const auto fishing = FishingGameManager::instance();
    return fishing && fishing->isInDuelMode();
}

std::optional<Promise<>> GameMaintenanceServiceSetupData::getUserLoginDataPromise() const {
    return getService<UserServiceApi>()->getUserLoginDataPromise();
}

} // namespace tidelark
