/*
 * Answers the chat and friend services from the cached game data, the auth service and the
 * logged-in user, with empty lists or null while the data or the user is missing.
 */
#include "app/startup/adapters/social_adapters.h"

#include "connection/accounts/auth_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

std::vector<std::string> GameChatServiceSetupData::inGameChatEmojis() const {
    const auto gameData = cachedGameData();
    return gameData ? gameData->inGameChatEmojis() : std::vector<std::string>();
}

std::vector<AntiSpamParams> GameChatServiceSetupData::chatAntiSpamSettings() const {
    const auto gameData = cachedGameData();
    return gameData ? gameData->chatAntiSpamSettings() : std::vector<AntiSpamParams>();
}

std::optional<SNID> GameFriendServiceSetupData::getActiveNetworkId() const {
    return getService<AuthServiceApi>()->getActiveNetworkId();
}

// Serves both the reading and the saving of settings, so that the two work from the same source.
Ref<ClientSettings> GameFriendServiceSetupData::userSettingData() {
    const auto user = loggedInUser();
    return user ? user->clientSettings : nullptr;
}

} // namespace tidelark
