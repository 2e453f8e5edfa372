/*
 * Finds the current player through the service locator, with null standing in for a missing
 * service.
 */
#include "services/player/user_service_api.h"

#include "core/startup/service_locator.h"

namespace tidelark {

Ref<User> loggedInUser() {
    const auto userService = safeGetService<UserServiceApi>();
    return userService ? userService->getUser() : nullptr;
}

} // namespace tidelark
