/*
 * Passes the requests of the sign-in, Facebook and support services on to the service or manager
 * that can answer them. The target is looked up at each call and not kept, so an adapter can be
 * built before the services it asks. Upgraded credentials from both Facebook and Apple end up in
 * the one AuthServiceApi.
 */
#include "app/startup/adapters/account_adapters.h"

#include "analytics/analytics_service_api.h"
#include "app/startup/build_settings.h"
#include "connection/accounts/guest_auth_provider.h"
#include "connection/debug/debug_service.h"
#include "core/startup/service_locator.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/facebook/facebook_auth_provider.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/reload_manager.h"

namespace tidelark {

// Each provider gets a Handle back to this object as its setup data, while the list holds the
// providers by Ref.
GameAuthServiceSetupData::GameAuthServiceSetupData()
    : _providers{makeRef<FacebookAuthProvider>(Handle(this)), makeRef<GuestAuthProvider>(Handle(this))} {}

void GameAuthServiceSetupData::reloadNextFrame(std::string message) {
    ReloadManager::reloadNextFrame(std::move(message));
}

// Without an auth service the credentials are dropped. The task isn't returned, so a caller can
// neither wait for the upgrade nor see its outcome.
void GameAuthServiceSetupData::updateAuthCredentials(Ref<AuthCredentials> credentials) {
    if (const auto auth = safeGetService<AuthServiceApi>()) auth->upgradeAuthCredentials(std::move(credentials)).done();
}

Task<bool> GameAuthServiceSetupData::checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) {
    return getService<AuthServiceApi>()->checkNetworkIdentityAvailable(networkId, std::move(networkUserId));
}

std::string GameFacebookServiceSetupData::FacebookAppId() const {
    return BuildSettings::facebookAppId;
}

Ref<AuthState> GameFacebookServiceSetupData::getAuthState() const {
    return getService<AuthServiceApi>()->getAuthState();
}

Task<Ref<AuthCredentials>> GameFacebookServiceSetupData::upgradeAuthCredentials(Ref<AuthCredentials> credentials) {
    return getService<AuthServiceApi>()->upgradeAuthCredentials(std::move(credentials));
}

void GameFacebookServiceSetupData::postSocialFlowAnalytics(const std::vector<std::string>& ids) {
    // Just the number of ids is posted, not the ids: three invited friends give an ITEM_COUNT of
    // 3.
    postAnalytics("social-flow", {{"CONTEXT", "invite"}, {"FLOW_DIRECTION", "sent"}, {"ITEM_COUNT", int(ids.size())}});
}

void GameFacebookServiceSetupData::postClickInviteFriendAnalytics() {
    postAnalytics("click-invite-friends");
}

Task<> GameFacebookServiceSetupData::serverLog(const std::string& message) {
    return getService<DebugServiceApi>()->serverLog(message);
}

Task<Ref<AuthCredentials>> GameAppleSignInServiceSetupData::upgradeAuthCredentials(Ref<AuthCredentials> credentials) {
    return getService<AuthServiceApi>()->upgradeAuthCredentials(std::move(credentials));
}

Task<Ref<AuthCredentials>> GameAppleSignInServiceSetupData::generateTestJwt(NetworkIdentity networkIdentity) {
    return getService<AuthServiceApi>()->generateTestJwt(std::move(networkIdentity));
}

bool GameAppleSignInServiceSetupData::hasLock(const std::string& key) const {
    return InputLockManager::instance()->hasLock(key);
}

void GameAppleSignInServiceSetupData::addLock(const std::string& key, bool showVisual) {
    // False becomes Never, so the lock is taken without a busy indicator.
    InputLockManager::instance()->addLock(key, showVisual ? BusyIndicator::Allowed : BusyIndicator::Never);
}

void GameAppleSignInServiceSetupData::removeLock(const std::string& key) {
    InputLockManager::instance()->removeLock(key);
}

Task<std::string> GameAppleSignInServiceSetupData::openLoginPopup(std::string title, std::string message,
                                                                  std::string rejectId, std::string rejectText,
                                                                  std::string acceptId, std::string acceptText) {
    GenericModalData dialog{.title = std::move(title), .message = std::move(message)};
    // The returned button is marked as the rejecting one; the accepting button keeps its default
    // action type.
    dialog.addButton(std::move(rejectId), std::move(rejectText)).actionType = GenericButtonData::ActionType::REJECT;
    dialog.addButton(std::move(acceptId), std::move(acceptText));
    // A dialog that ends without a result yields an empty string. The lambda captures nothing, so
    // it can run without an owner, even after this adapter is gone.
    return GenericPopup::show(dialog).then(noOwner, [](const DialogResult& result) { return result.value_or(""); });
}

std::string GameZendServiceSetupData::userId() const {
    return getService<UserServiceApi>()->getUserId();
}

std::string GameZendServiceSetupData::username() const {
    const auto user = loggedInUser();
    // Empty while nobody is logged in.
    return user ? user->username : "";
}

std::string GameZendServiceSetupData::address() const {
    const auto gameData = cachedGameData();
    // A supportEmailAddr entry in the game data wins over the built-in address, which serves when
    // the data or the entry is missing. The test is on the pointer, so an entry with blank text
    // still counts. The pointer leads into the settings, so gameData has to stay in scope until
    // the text is copied.
    const auto* configured = gameData ? findValue(gameData->settings, "supportEmailAddr") : nullptr;
    return configured ? *configured : BuildSettings::supportAddress;
}

} // namespace tidelark
