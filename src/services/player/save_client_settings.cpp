/*
 * Hands out the logged-in user's own settings object and sends that same object to the user
 * service, so edits made through the reference are what gets saved.
 */
#include "services/player/save_client_settings.h"

#include "core/startup/service_locator.h"
#include "services/player/user_service_api.h"

namespace tidelark {

ClientSettings& clientSettings() {
    // Needs a logged-in user whose settings are present.
    return *loggedInUser()->clientSettings;
}

Task<> saveClientSettings() {
    return getService<UserServiceApi>()->updateClientSettings(loggedInUser()->clientSettings);
}

} // namespace tidelark
