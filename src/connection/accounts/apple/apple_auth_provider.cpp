#include "connection/accounts/apple/apple_auth_provider.h"

#include "connection/accounts/apple/apple_sign_in_service.h"
#include "core/startup/service_locator.h"

namespace tidelark {

namespace {

Ref<LoginResult> loginOf(const std::string& appleUserId) {
    const auto appleSignInService = safeGetService<AppleSignInServiceApi>();
    const auto login = appleSignInService ? appleSignInService->getLoggedInUserInfo() : nullptr;
    return login && login->networkUserId == appleUserId ? login : nullptr;
}

} // namespace

bool AppleAuthProvider::isLoggedIn(const std::string& networkUserId) const {
    return bool(loginOf(networkUserId));
}

Task<Ref<LoginResult>> AppleAuthProvider::login(std::string networkUserId, bool) {
    return getService<AppleSignInServiceApi>()->login(std::move(networkUserId));
}

Task<Ref<NetworkUserInfo>> AppleAuthProvider::getNetworkUserInfo() {
    const auto info = makeRef<NetworkUserInfo>();
    info->socialId = (co_await login({}, true))->networkUserId;
    info->networkIdentityAvailable = co_await setupData->checkNetworkIdentityAvailable(SNID::APPLE, info->socialId);
    co_return info;
}

Task<Ref<AuthCredentials>> AppleAuthProvider::getLoggedInCredentials(NetworkIdentity networkIdentity) {
    using Answer = Promise<Ref<AuthCredentials>>;
    if (const auto login = loginOf(networkIdentity.socialNetworkUserId))
        return Answer::resolved(login->primaryCredentials);
    return Answer::rejected(Exception("Not signed in with Apple or mismatch in requested Apple user ID"));
}

} // namespace tidelark
