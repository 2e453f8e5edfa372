/*
 * Supplies the game's own steps of the start-up: where uncaught errors go, what crash reporting is
 * told, and when the game counts as ready.
 */
#include "app/startup/game_startup_manager.h"

#include "app/boot/boot_flow_manager.h"
#include "app/startup/build_settings.h"
#include "assets/asset_manager.h"
#include "connection/config/build_info.h"
#include "engine/async/error_reporting.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/push_messaging.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_toolkit/controls/bel_button.h"

namespace tidelark {

DESCRIBE(GameStartupManager, StartupManager) {}

namespace {

// A NonFatalException is just logged, whatever its source. A full disk gets its own message in
// place of fatalException, but here only for errors from a callback; the rest end in
// fatalException.
void handleUncaught(const Error& error, ErrorSource source) {
    if (error.is<NonFatalException>()) return logInfo("{}", error.toString());
    if (source == ErrorSource::Callback) {
        CrashManager::leaveBreadcrumb("AppDomain.CurrentDomain.UnhandledException caught exception and will quit app");
        if (FatalMessageManager::isDiskFull(error)) return FatalMessageManager::showFatalOutOfSpaceMessage(error);
    }
    CrashManager::fatalException(error);
}

} // namespace

void GameStartupManager::installUnhandledExceptionHandler() {
    setErrorHandler(handleUncaught);
}

CrashManager::LoadData GameStartupManager::getCrashManagerLoadData() {
    BelButton::dontAllowMultitouch = true;
    return {.platformInitString = BuildSettings::crashReportingKey,
            .crashManagerEnvironment = "prod",
            .buildNumber = BuildInfo::buildNumber};
}

void GameStartupManager::preInitialize() {
    // registerServices registers this very object, so it has to be fetched before then.
    runtimeConfigService = findComponent<BootFlowManager>()->runtimeConfigService;
    phone<PushMessaging>().sayHello();
}

void GameStartupManager::handleLoadingComplete() {
    if (const Error& error = AssetManager::instance()->manifestException; FatalMessageManager::isDiskFull(error))
        FatalMessageManager::showFatalOutOfSpaceMessage(error);
}

void GameStartupManager::OnUIScenesLoaded() {
    // Once the game counts as ready, a further call does nothing.
    if (!gameReady()) raiseOnGameReady();
}

} // namespace tidelark
