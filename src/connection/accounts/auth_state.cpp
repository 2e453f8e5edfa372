#include "connection/accounts/auth_state.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LoginInfo) {
    FIELDS(network, networkUserId, socialUserInfo, secondaryToken);
}

DESCRIBE(AuthState) {
    FIELDS(loginHistory, selectedNetwork);
}

DESCRIBE(AuthConfig) {
    FIELD(secondaryFacebookAuthEnabled);
}

void AuthState::updateWithSuccessfulLogin(const LoginResult& loginResult) {
    const auto login = makeRef<LoginInfo>(LoginInfo{.network = loginResult.primaryCredentials->networkId,
                                                    .networkUserId = loginResult.primaryCredentials->networkUserId,
                                                    .secondaryToken = loginResult.secondaryToken});
    std::erase_if(loginHistory, [&](const Ref<LoginInfo>& earlier) {
        return earlier->network == login->network && earlier->networkUserId == login->networkUserId;
    });
    loginHistory.insert(loginHistory.begin(), login);
    selectedNetwork = login->network;
}

} // namespace tidelark
