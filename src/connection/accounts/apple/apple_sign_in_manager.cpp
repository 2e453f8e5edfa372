#include "connection/accounts/apple/apple_sign_in_manager.h"

#include "connection/accounts/auth_events.h"
#include "engine/describe/describe.h"
#include "platform/phone/apple_sign_in.h"

namespace tidelark {

DESCRIBE(AppleSignInManager, Component) {}

void AppleSignInManager::onStart() {
    if (!phone<AppleSignIn>().isSupported()) return;
    appleAuthManager = &phone<AppleSignIn>();
    appleAuthManager->onCredentialsRevoked = handleCredentialsRevoked;
}

void AppleSignInManager::onUpdate() {
    if (appleAuthManager) appleAuthManager->deliverCallbacks();
}

void AppleSignInManager::onDestroy() {
    if (appleAuthManager) std::exchange(appleAuthManager, nullptr)->onCredentialsRevoked = nullptr;
    SceneObjectSingleton::onDestroy();
}

void AppleSignInManager::handleCredentialsRevoked() {
    const auto isApple = [](const NetworkIdentity& identity) { return identity.socialNetworkId == SNID::APPLE; };
    eventBus().Publish(AuthCredentialsRevokedEvent(isApple));
}

} // namespace tidelark
