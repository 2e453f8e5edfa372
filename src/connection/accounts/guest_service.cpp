#include "connection/accounts/guest_service.h"

#include "connection/accounts/auth_events.h"
#include "platform/log.h"
#include "platform/phone/device.h"
#include "platform/preferences.h"

namespace tidelark {

GuestService::GuestService() {
    eventBus().Subscribe<GuestCredentialsUpdatedEvent>(
        this, [this](const GuestCredentialsUpdatedEvent& event) { setGuestCredentials(event.token); });
}

void GuestService::destroy() {
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

bool GuestService::isLoggedIn(const std::string& networkUserId) {
    return getGuestCredentials().authToken == networkUserId;
}

bool GuestService::hasGuestCredentials() const {
    return preferences().has(GUEST_CREDENTIAL_KEY);
}

GuestAuthInfo GuestService::getGuestCredentials() {
    if (auto stored = preferences().getString(GUEST_CREDENTIAL_KEY); !stored.empty()) {
        logInfo("getGuestCredentials using oldDeviceToken");
        return {std::move(stored)};
    }
    logInfo("getGuestCredentials using the device identifier");
    const auto token = phone<Device>().uniqueId();
    setGuestCredentials(token);
    return {token};
}

void GuestService::setGuestCredentials(const std::string& token) {
    const auto replaced = preferences().getString(GUEST_CREDENTIAL_KEY);
    if (!replaced.empty() && !preferences().has(ORIGINAL_GUEST_CREDENTIALS_KEY))
        preferences().setString(ORIGINAL_GUEST_CREDENTIALS_KEY, replaced);
    preferences().setString(GUEST_CREDENTIAL_KEY, token);
    preferences().save();
}

} // namespace tidelark
