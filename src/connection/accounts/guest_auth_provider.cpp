#include "connection/accounts/guest_auth_provider.h"

#include "connection/accounts/guest_service.h"

namespace tidelark {

constexpr auto unsupportedNetwork = "Unsupported network ANONYMOUS_DEVICE";

bool GuestAuthProvider::isLoggedIn(const std::string& networkUserId) const {
    return getService<GuestServiceApi>()->isLoggedIn(networkUserId);
}

Task<Ref<LoginResult>> GuestAuthProvider::login(std::string, bool) {
    const Promise<Ref<LoginResult>> result;
    const auto resolve = [result](const GuestAuthInfo& guest) {
        const auto credentials = makeRef<AuthCredentials>(SNID::ANONYMOUS_DEVICE, guest.authToken, guest.authToken);
        result.resolve(makeRef<LoginResult>(credentials, guest.authToken));
    };
    getService<GuestServiceApi>()->login({noOwner, resolve});
    return result;
}

Task<Ref<NetworkUserInfo>> GuestAuthProvider::getNetworkUserInfo() {
    return Promise<Ref<NetworkUserInfo>>::rejected(Exception(unsupportedNetwork));
}

Task<Ref<AuthCredentials>> GuestAuthProvider::getLoggedInCredentials(NetworkIdentity) {
    return Promise<Ref<AuthCredentials>>::rejected(Exception(unsupportedNetwork));
}

} // namespace tidelark
