/*
 * Bridges the callback-style Facebook service to the promises that account login expects. The
 * service is looked up again for each call, so no handle to it is stored here. A login outcome
 * passes through settleLogin, which settles the promise exactly once, and credentialsOf gives
 * credentials the same form on login, on refresh and on later lookup. Fetching the user's profile
 * starts with a login of its own.
 */
#include "social/facebook/facebook_auth_provider.h"

#include "core/startup/service_locator.h"
#include "social/facebook/facebook_service_api.h"

namespace tidelark {
namespace {

Handle<FacebookServiceApi> facebook() {
    return safeGetService<FacebookServiceApi>();
}

Ref<AuthCredentials> credentialsOf(const FBAuthInfo& info) {
    return makeRef<AuthCredentials>(AuthCredentials{SNID::FACEBOOK, info.userId, info.authToken});
}

// A successful outcome must carry authInfo, because it is dereferenced without a check. Cancelling
// rejects with NonFatalException, which lets callers tell it from a real failure.
void settleLogin(const Promise<Ref<LoginResult>>& login, const FacebookLoginOutcome& outcome) {
    if (outcome.success) {
        const FBAuthInfo& info = *outcome.authInfo;
        login.resolve(makeRef<LoginResult>(LoginResult{credentialsOf(info), info.userId, info.secondaryToken}));
    } else if (outcome.cancelled) {
        login.reject(NonFatalException("User cancelled"));
    } else {
        login.reject(Exception("Facebook login error: '" + outcome.errorMessage + "'"));
    }
}

} // namespace

Task<> FacebookAuthProvider::init() {
    return facebook()->init();
}

bool FacebookAuthProvider::isLoggedIn(const std::string& networkUserId) const {
    return facebook()->isLoggedIn(networkUserId);
}

Task<Ref<LoginResult>> FacebookAuthProvider::login(std::string, bool refreshToken) {
    // Stays empty unless refreshToken is set, so a plain login never updates the stored
    // credentials.
    Action<Ref<FBAuthInfo>> onRefreshed;
    if (refreshToken)
        onRefreshed = {this,
                       [this](const Ref<FBAuthInfo>& info) { setupData->updateAuthCredentials(credentialsOf(*info)); }};

    // The callback captures a copy of this promise, and settling that copy settles the one
    // returned below.
    const Promise<Ref<LoginResult>> result;
    facebook()->login({this, [result](const FacebookLoginOutcome& outcome) { settleLogin(result, outcome); }},
                      onRefreshed);
    return result;
}

Task<> FacebookAuthProvider::logout() {
    const Promise<> loggedOut;
    // The callback touches nothing of this provider, only its own copy of the promise, hence no
    // owner.
    facebook()->logout({noOwner, [loggedOut] { loggedOut.resolve(); }});
    return loggedOut;
}

Task<Ref<NetworkUserInfo>> FacebookAuthProvider::getNetworkUserInfo() {
    // Must come first: getLoggedInUser() is dereferenced below and needs a completed login.
    co_await login({}, false);
    const auto info = makeRef<NetworkUserInfo>();
    // The profile may be null, and info then keeps its default fields.
    if (const auto profile = co_await facebook()->getSocialUser(facebook()->getLoggedInUser()->userId))
        *info = {.socialId = profile->socialId, .fullName = profile->fullName, .imageUrl = profile->imageUrl};
    info->networkIdentityAvailable = co_await setupData->checkNetworkIdentityAvailable(SNID::FACEBOOK, info->socialId);
    co_return info;
}

Task<Ref<AuthCredentials>> FacebookAuthProvider::getLoggedInCredentials(NetworkIdentity networkIdentity) {
    const auto service = getService<FacebookServiceApi>();
    // An empty id accepts whoever is logged in; any other id has to match that user. A mismatch
    // comes back as a rejected promise, not as a throw from this call.
    if (!service->isLoggedIn(networkIdentity.socialNetworkUserId))
        return Promise<Ref<AuthCredentials>>::rejected(
            Exception("Not logged into Facebook or mismatch in requested Facebook user ID"));
    return Promise<Ref<AuthCredentials>>::resolved(credentialsOf(*service->getLoggedInUser()));
}

} // namespace tidelark
