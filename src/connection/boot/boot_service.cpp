/*
 * Fetches the boot configuration with one HTTP request and keeps the promise for the whole life of
 * the service, so later calls need no second request.
 */
#include "connection/boot/boot_service.h"

#include "connection/http/request.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(BootConfig) {
    FIELDS(authConfig, customBootScreen, customBootForegroundScreen);
}

struct BootConfigRequest : ServiceRequest<Ref<BootConfig>> {
    BootConfigRequest() : ServiceRequest("/api/boot/config") {}
};

BootService::BootService() : requestService(getService<RequestServiceApi>()) {}

Task<Ref<BootConfig>> BootService::getBootConfig() {
    // Stored before anything is awaited, so a call made while the request is still running finds
    // the same promise.
    if (!pendingBootConfig) pendingBootConfig = requestService->sendRequest(BootConfigRequest());
    return *pendingBootConfig;
}

} // namespace tidelark
