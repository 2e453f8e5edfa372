/*
 * Receives maintenance announcements and passes them on in two waits: first until a login promise
 * exists, then until that promise resolves. Announcements gather in one list during the first
 * wait. The list is then handed over whole, and the next arrival starts a new round.
 */
#include "connection/config/maintenance_topic.h"

#include "connection/config/maintenance_service.h"
#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(MaintenanceStatusUpdatedMessage, ApplicationMessage) {
    FIELDS(maintenanceStatus, windowMismatch, passthroughUser);
}

static const TopicRegistration<MaintenanceTopic> registration;

bool MaintenanceTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto announcement = as<MaintenanceStatusUpdatedMessage>(message);
    if (!announcement) return false;
    _held.push_back(announcement);
    // Only the first announcement in an empty list starts the wait. Later ones join the list and
    // are handed over with it.
    if (_held.size() == 1) applyWhenLoggedIn();
    return true;
}

void MaintenanceTopic::applyWhenLoggedIn() {
    const Handle<MaintenanceServiceApi> service = getService<MaintenanceServiceApi>();
    const auto login = [service] { return service->getSetupData()->getUserLoginDataPromise(); };
    // The session opens well before the login begins: the game data is fetched in between.
    waitUntil(service, [login] { return login().has_value(); })
        .then(this,
              [this, service, login] {
                  // The list is emptied into the callback here, when the login has begun but its
                  // data may still be outstanding. An announcement arriving after this finds the
                  // list empty and so starts its own wait.
                  login()
                      ->then(service,
                             [service, announcements = std::exchange(_held, {})] {
                                 for (const auto& announced : announcements)
                                     service->updateMaintenanceStatus(announced->maintenanceStatus,
                                                                      announced->windowMismatch,
                                                                      announced->passthroughUser);
                             })
                      .done();
              })
        .done();
}

} // namespace tidelark
