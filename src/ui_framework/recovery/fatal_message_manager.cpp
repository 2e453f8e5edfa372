/*
 * Shows a modal dialog for an error that ends the game, then asks ReloadManager for a restart.
 * Each way in has to win claim() before it shows anything, so an error that comes second is
 * dropped; nothing here sets busy back. The error code picks the texts, showFatalModal() stops the
 * connection and puts the dialog up, and a continuation or a coroutine waits for the answer.
 * Meanwhile keepInputFreeUntil() clears the input locks, so that the button can be reached.
 */
#include "ui_framework/recovery/fatal_message_manager.h"

#include "analytics/analytics_service_api.h"
#include "assets/bundles/large_file_download_status.h"
#include "connection/config/runtime_config.h"
#include "connection/connection_events.h"
#include "connection/connection_service_api.h"
#include "connection/debug/debug_service.h"
#include "core/diagnostics/crash_manager.h"
#include "core/events/event_hub.h"
#include "core/localization/loc_manager.h"
#include "core/startup/application_ext.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/async/error_reporting.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/link_opener.h"
#include "platform/phone/native_alert.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/reload_manager.h"

namespace tidelark {

class CoreSystemsManager;

DESCRIBE(FatalMessageManager, Component) {}

namespace {

struct TextKeys {
    std::string_view title;
    std::string_view message;
};

// Serves both the codes without texts of their own and the errors that are no request errors.
constexpr TextKeys cannotConnect{"system.cantConnectToServer-title", "system.cantConnectToServer-body"};

// A code not listed gets the connection texts, as SESSION_EXPIRED does when it comes through
// showFatalGameServerMessage().
TextKeys textsFor(RequestErrorCode errorCode) {
    using enum RequestErrorCode;
    switch (errorCode) {
    case SERVICE_ERROR:
    case RESPONSE_HANDLING_ERROR: return {"common.alert", "system.error"};
    case MAINTENANCE_MODE: return {"system.maintenance-title", "system.maintenance-body"};
    case TOTAL_USER_LIMIT_EXCEEDED: return {"common.alert", "system.totalUserLimitExceeded"};
    case CONCURRENT_USER_LIMIT_EXCEEDED: return {"common.alert", "system.concurrentUserLimitExceeded"};
    case UNABLE_TO_LOGIN: return {"common.alert", "system.unableToLogIn"};
    default: return cannotConnect;
    }
}

/// Until the dialog is up, the screen beneath takes no touch. From then on the game goes on behind the dialog: a lock
/// that it takes for a command would never end, and cover the button. A dialog that fails to come up holds nothing.
Task<> keepInputFreeUntil(Task<> shown, Promise<DialogResult> answer) {
    InputLock loading("FATAL_MESSAGE_LOCK");
    // The failure comes back as a value instead of being thrown, so the lock is released before it
    // is reported.
    const Error failure = co_await outcomeOf(shown);
    loading.release();
    if (failure) reportError(failure, ErrorSource::Task);
    // Repeated every frame, because the running game can take a new lock at any time until the
    // player answers.
    while (answer.isPending() && InputLockManager::instanceValid()) {
        InputLockManager::instance()->removeAllLocks();
        co_await nextFrame();
    }
}

} // namespace

void FatalMessageManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<CoreSystemsManager>(this,
                                                                              &FatalMessageManager::startupInitializer);
}

void FatalMessageManager::startupInitializer() {
    eventHub().subscribe<ServiceExceptionEvent>(this, &FatalMessageManager::handleServiceExceptionEvent);
}

// The exchange returns the old value: the first caller finds false and gets true, and later
// callers get false.
bool FatalMessageManager::claim() {
    return !std::exchange(busy, true);
}

// Does not claim for itself: both branches do, and a claim made here would turn theirs down, so
// that no dialog came up.
void FatalMessageManager::handleException(const Error& error) {
    if (error.is<RequestException>()) handleServiceExceptionEvent(ServiceExceptionEvent(error));
    else showDefaultFatalPopup();
}

void FatalMessageManager::handleServiceExceptionEvent(const ServiceExceptionEvent& event) {
    if (!claim()) return;
    using enum RequestErrorCode;
    switch (const auto errorCode = event.exception().errorCode) {
    case INVALID_SESSION_ID:
        return reloadAfter(showFatalModal("common.alert", translate("system.duplicateSession"), "common.continue"),
                           "INVALID SESSION");
    case USER_SUSPENDED: return showSuspension(event.error).done();
    case UPGRADE_REQUIRED: return showForcedUpdate().done();
    case VERSION_NOT_SUPPORTED: {
        // A restart would only meet the same answer from the server, and this dialog again: it stays, with neither a
        // button nor a close, so the back key does nothing on it. Dismissed by code, it comes back. Only a dialog that
        // cannot come up restarts the game, and a restart asked for by anything else ends the loop.
        struct Unsupported {
            // A coroutine copies its parameters into its own frame, so the handle outlasts this
            // call. The captures of a coroutine lambda would go with the lambda object.
            static Task<> keepShowing(Handle<FatalMessageManager> manager) {
                const auto restarting = [] {
                    const auto reload = ReloadManager::instance();
                    return reload && reload->willReloadNextFrame();
                };
                // A manager that has gone ends the loop as well, without asking for a restart.
                while (manager && !restarting())
                    if (co_await outcomeOf(
                            showFatalModal("common.alert", translate("system.versionNoLongerSupported"), {})))
                        co_return reloadDueTo("Unsupported Version - ex");
            }
        };
        return Unsupported::keepShowing(this).done();
    }
    // The one code in this switch that restarts without a dialog.
    case SESSION_EXPIRED: return reloadDueTo("Session expired");
    default: return showRequestError(errorCode);
    }
}

// Takes the error by value, since the coroutine may still run when the caller's event is gone.
Task<> FatalMessageManager::showSuspension(Error error) {
    const auto* suspension = error.as<UserSuspendedException>();
    // The date is missing when the error is of another type or names no end; the message then does
    // without it.
    const auto until = suspension ? suspension->suspendedUntilDT : std::nullopt;
    const auto message = until ? translate("system.accountSuspended-body-date",
                                           {{"date", TimeUtil::instantToSimpleDateTimeString(*until)}})
                               : translate("system.accountSuspended-body");
    // The restart follows whether or not the dialog came up; only the logged reason differs.
    const Error failure = co_await outcomeOf(showFatalModal("system.accountSuspended-title", message, "common.ok"));
    reloadDueTo(failure ? "USER SUSPENDED - ex" : "USER SUSPENDED");
}

Task<> FatalMessageManager::showForcedUpdate() {
    const auto message = translate("system.forcedupdate-body-start") + translate("system.forcedupdate-body-end");
    if (co_await outcomeOf(showFatalModal("system.forcedupdate-title", message, "system.forcedupdate-go")))
        co_return reloadDueTo("FORCED UPGRADE - ex");
    // The refusal may have come before the game data.
    if (const auto gameData = cachedGameData())
        if (const auto* address = findValue(gameData->settings, "androidAppURL")) phone<LinkOpener>().open(*address);
    // Also reached when there is no game data or no address in it: the player then gets the
    // restart alone.
    reloadDueTo("FORCED UPGRADE");
}

void FatalMessageManager::showFatalGameServerMessage(RequestErrorCode errorCode) {
    if (!claim()) return;
    CrashManager::leaveBreadcrumb("showFatalGameServerMessage:");
    showRequestError(errorCode);
}

void FatalMessageManager::showRequestError(RequestErrorCode errorCode) {
    // Maintenance takes precedence over the code that came in: a SERVICE_ERROR then shows the
    // maintenance texts instead of "system.error". Without a config service the code stands.
    if (const auto config = safeGetService<RuntimeConfigServiceApi>(); config && config->isInMaintenanceMode())
        errorCode = RequestErrorCode::MAINTENANCE_MODE;
    const auto [title, messageKey] = textsFor(errorCode);
    const auto message = translate(messageKey);
    // The translated message doubles as the logged reason, so that reason is in the player's
    // language.
    reloadAfter(showFatalModal(title, message, "common.ok"), message);
}

void FatalMessageManager::showDefaultFatalPopup() {
    if (!claim()) return;
    CrashManager::leaveBreadcrumb("showDefaultFatalPopup:");
    // A dialog that fails is turned into an ordinary result, so the restart follows either way.
    // This path does not use reloadDueTo(), so its reason has no "FATALMESSAGE" prefix and is not
    // sent to the server's log.
    showFatalModal(cannotConnect.title, translate(cannotConnect.message), "common.ok")
        .catch_(noOwner, [] { return DialogResult("the dialog failed to come up"); })
        .then(noOwner, [](const DialogResult& result) { ReloadManager::reloadNextFrame(result.value_or("")); })
        .done();
}

void FatalMessageManager::showFatalDLCMessage(const Error& error) {
    // The order matters: an aborted download returns before claim(), so it does not use up the one
    // dialog and hide a real error later.
    if (error.is<DownloadAbortedException>() || !claim()) return;
    const std::string what = error ? error.message() : "Unknown exception in showFatalDLCMessage";
    CrashManager::leaveBreadcrumb("showFatalDLCMessage ex:" + what);
    const auto message = translate("system.fatal-dlc-message");
    reloadAfter(showFatalModal("common.alert", message, "common.ok"), message);
    // Posted without waiting for the player, since reloadAfter() only attaches a continuation.
    postAnalytics("dlc-failure", {{"WHAT", what}});
}

// Hangs on the wording of the message: if the text given to the IoError changes, a full disk is no
// longer recognised.
bool FatalMessageManager::isDiskFull(const Error& error) {
    return error.is<IoError>() && error.message().starts_with("Disk full.");
}

void FatalMessageManager::showFatalOutOfSpaceMessage(const Error& error) {
    if (error.is<DownloadAbortedException>()) return;
    // The game's own dialog needs the texts, the input locks and this manager. If one is absent,
    // the phone's alert steps in with fixed English text, and its button quits the application
    // instead of restarting.
    if (LocManager::instanceValid() && InputLockManager::instanceValid() && instanceValid())
        return instance()->showFatalDLCMessage(error);
    phone<NativeAlert>().show("Alert",
                              "There was a problem downloading new content. Check your device space and network "
                              "connection. If this problem continues please contact customer support.",
                              "OK", [] {
                                  CrashManager::leaveBreadcrumb("Quitting application");
                                  ApplicationExt::Quit();
                              });
}

// Not a coroutine: when it returns, the connection has been told to stop and the dialog has been
// asked for. The task it returns stands for the player's answer. An empty buttonKey gives a dialog
// without a button.
Task<DialogResult> FatalMessageManager::showFatalModal(std::string_view titleKey, std::string message,
                                                       std::string_view buttonKey) {
    CrashManager::leaveBreadcrumb("showDefaultFatalPopup: " + message);
    if (const auto connection = safeGetService<ConnectionServiceApi>()) connection->stop();
    GenericModalData dialog{.title = translate(titleKey), .message = std::move(message), .showCloseButton = false};
    if (!buttonKey.empty()) dialog.addButton(translate(buttonKey));
    // One promise with two uses: it ends the loop that clears the locks, and it tells the caller
    // that the player has answered.
    const auto answer = dialog.donePromise;
    keepInputFreeUntil(GenericPopup::showFatal(dialog), answer).done();
    return answer;
}

void FatalMessageManager::reloadAfter(const Promise<>& modal, std::string description) {
    // The callback holds its own copy of description, as it runs after this function has returned.
    modal.continueWith(noOwner, [description] { reloadDueTo(description); }).done();
}

void FatalMessageManager::reloadDueTo(const std::string& description) {
    const auto reason = "FATALMESSAGE: reloaded due to: " + description;
    logInfo("{}", reason);
    // Not waited for, so a slow or failing server cannot hold up the restart.
    if (const auto debug = safeGetService<DebugServiceApi>()) debug->serverLog(reason).done();
    // If a restart is already under way this does nothing, and the reason given first is kept.
    ReloadManager::reloadNextFrame(reason);
}

} // namespace tidelark
