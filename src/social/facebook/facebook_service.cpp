/*
 * Holds back the choice of Facebook implementation until the login configuration is announced,
 * then builds it once and keeps it. The constructor subscribes, configure chooses, and
 * configured() guards each access.
 */
#include "social/facebook/facebook_service.h"

#include "connection/accounts/auth_events.h"
#include "social/facebook/backup_facebook_service.h"
#include "social/facebook/device_facebook_service.h"

namespace tidelark {

FacebookService::FacebookService(Ref<IFacebookServiceSetupData> setupData) : setupData(std::move(setupData)) {
    eventBus().Subscribe<AuthServiceConfiguredEvent>(this, &FacebookService::configure);
}

void FacebookService::destroy() {
    // The event bus may already be gone at this point, so it is checked before use.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    // Skipped when nothing was configured or the implementation has no destroy of its own.
    if (const auto releasable = as<ServiceLocator::IDestroy>(impl)) releasable->destroy();
}

void FacebookService::configure(const AuthServiceConfiguredEvent& event) {
    // Only the first event counts; a later one would replace an implementation already in use.
    if (impl) return;
    if (event.authConfig && event.authConfig->secondaryFacebookAuthEnabled)
        impl = makeRef<BackupFacebookService>(setupData);
    else impl = makeRef<DeviceFacebookService>(setupData);
}

FacebookServiceApi& FacebookService::configured() const {
    if (!impl) throw Exception("FacebookServiceApi not configured by AuthService");
    return *impl;
}

} // namespace tidelark
