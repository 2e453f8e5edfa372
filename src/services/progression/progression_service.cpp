/*
 * Ties a progression service to sideband events from construction until `destroy`, and gives it
 * access to the current player.
 */
#include "services/progression/progression_service.h"

#include "connection/connection_service_api.h"
#include "connection/sideband.h"
#include "services/player/user_service_api.h"

namespace tidelark {

ProgressionService::ProgressionService()
    : connectionService(getService<ConnectionServiceApi>()), userService(getService<UserServiceApi>()) {
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, [this](const SidebandDataUpdatedEvent& event) {
        // Both checks let the derived handlers use the sideband and `user()` without testing them
        // again.
        if (event.sideband && user()) handleSidebandData(*event.sideband);
    });
}

void ProgressionService::destroy() {
    // The hub may already be gone at shutdown.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Ref<User> ProgressionService::user() const {
    return userService->getUser();
}

} // namespace tidelark
