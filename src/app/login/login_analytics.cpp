// What the login manager tells analytics about a login and about the boot that led to it.
#include "analytics/analytics_service_api.h"
#include "app/login/login_manager.h"
#include "connection/accounts/auth_provider.h"
#include "connection/accounts/auth_service_api.h"
#include "connection/config/build_info.h"
#include "connection/config/runtime_config_service.h"
#include "core/localization/loc_manager.h"
#include "core/startup/service_locator.h"
#include "gameplay/display/performance_analytics.h"
#include "platform/log.h"
#include "platform/phone/last_exit.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/wallet.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {
namespace {

// An empty optional equals none of the networks, so a missing network ends as "unknown", like one
// that is not listed.
std::string loginSource(std::optional<SNID> network) {
    if (network == SNID::APPLE) return "apple";
    if (network == SNID::FACEBOOK) return "facebook";
    return network == SNID::ANONYMOUS_DEVICE ? "guest" : "unknown";
}

std::string dateText(std::optional<Instant> instant) {
    return instant ? instant->toString() : "unknown";
}

AnalyticsParameters loginParameters(const User& user, std::optional<SNID> network) {
    return {{"WHAT", "boot"},
            {"IS_NEW_USER", user.isNewUser ? "true" : "false"},
            {"DATE_JOINED", dateText(user.dateJoined)},
            {"LAST_LOGIN", dateText(user.lastLoggedIn)},
            {"BUILD_VERSION", RuntimeConfigSetupData::forThisBuild().generatedVersionString},
            {"BUNDLE_NAME", BuildInfo::bundleName},
            {"WALLET_PC", user.wallet ? user.wallet->premium : -1},
            {"WALLET_VC", user.wallet ? user.wallet->virtualCoins : -1},
            {"LOGIN_SOURCE", loginSource(network)},
            {"PLAYER_NAME", user.username.empty() ? "null" : user.username},
            {"LANGUAGE_SELECTED", LocManager::instance()->currentLanguage()}};
}

} // namespace

// Called at the end of loginToGameServer. Without a user or an auth service nothing is sent, not
// even the termination event at the end.
void LoginManager::sendAnalyticsLoginInfo() {
    const auto user = loggedInUser();
    const auto auth = safeGetService<AuthServiceApi>();
    if (!user || !auth) return;

    const auto network = auth->getActiveNetworkId();
    postAnalytics("login", loginParameters(*user, network));
    // Only a new user who came through Facebook or Apple has an outside identity to report. The
    // comparison also proves that network holds a value, which the dereference below relies on.
    if (user->isNewUser && (network == SNID::FACEBOOK || network == SNID::APPLE)) {
        const auto report = [network](const Ref<NetworkUserInfo>& info) {
            postAnalytics("external-id-updated", {{"EXTERNAL_ID", info->socialId}, {"TYPE", loginSource(network)}});
        };
        // Runs on its own, and a failure is dropped, so the login doesn't depend on this report.
        auth->getNetworkUserInfo(*network).then(noOwner, report).catch_(noOwner, [] {}).done();
    }
    if (lastANR()) sendANRAnalyticEvent();
}

// An exception while asking the phone counts as no: the event is then not sent, and the login goes
// on.
bool LoginManager::lastANR() {
    try {
        return phone<LastExit>().wasNotResponding();
    } catch (const std::exception&) {
        logInfo("Failed to get the object in the JNI to get the initial URL.");
        return false;
    }
}

void LoginManager::sendANRAnalyticEvent() {
    postAnalytics("app_termination");
}

// The loading screen calls it as its last step, so the measured time covers the whole way to the
// first fishing screen. When stop returns nothing, there is nothing to report.
void LoginManager::sendLoadTimeAnalytic() {
    const auto timing = TimingManager::stop("stop - after MainMenuShown");
    if (!timing) return;
    AnalyticsUtils::sendAnalyticsForLoadTimes(*timing);
    // The message prints the split before the total, the reverse of the order in which they are
    // unpacked.
    for (const auto& [what, total, split] : timing->results)
        logInfo("LoadTime results - step '{}' {} ms.  total ms {}", what, split, total);
}

} // namespace tidelark
