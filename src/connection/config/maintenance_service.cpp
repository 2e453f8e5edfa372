/*
 * Stores each announcement and publishes it at once, or holds it back while a temporary exemption
 * lasts in a limited maintenance. Updates that come during the wait overwrite the stored values,
 * so the delayed event carries the latest ones.
 */
#include "connection/config/maintenance_service.h"

#include "engine/async/waits.h"

namespace tidelark {

void MaintenanceService::updateMaintenanceStatus(Ref<MaintenanceStatus> maintenanceStatus, bool windowMismatch,
                                                 bool passthroughUser) {
    _maintenanceStatus = std::move(maintenanceStatus);
    _windowMismatch = windowMismatch;
    _passthroughUser = passthroughUser;
    _temporaryExemption = _setupData->isTemporaryExemptionActive();

    // While a wait is already running, a further update is published directly instead of starting
    // a second wait.
    if (isInState(MaintenanceState::LIMITED) && !windowMismatch && _temporaryExemption && !_waitingForExemptionToEnd)
        publishWhenExemptionEnds();
    else publish();
}

void MaintenanceService::publishWhenExemptionEnds() {
    _waitingForExemptionToEnd = true;
    waitUntil(this, [this] { return !_setupData->isTemporaryExemptionActive(); })
        .then(this,
              [this] {
                  _waitingForExemptionToEnd = false;
                  // Cleared before publishing, so that the event exempts none but a passthrough
                  // user.
                  _temporaryExemption = false;
                  publish();
              })
        .done();
}

void MaintenanceService::publish() const {
    const bool userExempt = _passthroughUser || (_temporaryExemption && !isInState(MaintenanceState::STRICT));
    eventBus().Publish(MaintenanceStatusUpdatedEvent(_maintenanceStatus, _windowMismatch, userExempt));
}

} // namespace tidelark
