#include "connection/accounts/apple/apple_sign_in_service.h"

#include "engine/json/serializer.h"
#include "platform/log.h"
#include "platform/phone/apple_sign_in.h"
#include "platform/preferences.h"

namespace tidelark {

constexpr auto notSupported = "Apple sign-in not supported";

AppleSignInService::AppleSignInService(Ref<IAppleSignInServiceSetupData> setupData) : setupData(std::move(setupData)) {
    try {
        if (const auto text = preferences().getString(SAVED_CREDENTIALS_KEY); !text.empty())
            savedCredentials = fromJsonText<SavedCredentials>(text);
    } catch (const JsonError&) {
        logWarning("AppleSignInService: ignoring unreadable saved credentials");
    }
}

bool AppleSignInService::isAppleSigninSupported() {
    return phone<AppleSignIn>().isSupported();
}

Task<Ref<LoginResult>> AppleSignInService::login(std::string networkUserId) {
    if (loggedInUserInfo) return Promise<Ref<LoginResult>>::resolved(loggedInUserInfo);
    if (networkUserId.empty()) return signInWithApple();
    return getCredentialState(networkUserId).then(this, [this, networkUserId](CredentialState state) {
        return loginAgain(networkUserId, state);
    });
}

Task<Ref<LoginResult>> AppleSignInService::loginAgain(const std::string& appleUserId, CredentialState state) {
    if (state != CredentialState::Authorized) {
        updateSavedCredentials([&](SavedCredentials& saved) { saved.erase(appleUserId); });
        return Promise<Ref<LoginResult>>::rejected(Exception("User has not authorized apple auth"));
    }
    const auto credentials = valueOr(savedCredentials, appleUserId);
    if (!credentials) return signInWithApple();
    return Promise<Ref<LoginResult>>::resolved(makeRef<LoginResult>(credentials, appleUserId));
}

Task<AppleSignInService::CredentialState> AppleSignInService::getCredentialState(const std::string&) {
    return Promise<CredentialState>::rejected(Exception(notSupported));
}

Task<Ref<LoginResult>> AppleSignInService::signInWithApple() {
    return Promise<Ref<LoginResult>>::rejected(Exception(notSupported));
}

void AppleSignInService::updateSavedCredentials(const std::function<void(SavedCredentials&)>& update) {
    update(savedCredentials);
    preferences().setString(SAVED_CREDENTIALS_KEY, toJsonText(savedCredentials, JsonOptions::plain()));
}

} // namespace tidelark
