/*
 * Reacts to the game leaving and returning to the foreground. A pause records the time, announces
 * itself, and once loading is complete also pauses the connection and locks input. The return
 * waits for the connection to resume, announces how long the pause was, and then lifts the lock.
 */
#include "app/recovery/resume_manager.h"

#include "app/login/login_manager.h"
#include "connection/connection_service_api.h"
#include "core/startup/application_ext.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/startup/startup_manager.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {

DESCRIBE(ResumeManager, Component) {}

constexpr const char* resumeLock = "RESUME_MANAGER_LOCK";

void ResumeManager::onCreate() {
    SceneObjectSingleton::onCreate();
    if (LoginManager::instanceValid())
        StartupInitializerManager::instance()->addInitializer<LoginManager>(this, &ResumeManager::startupInitializer);
}

void ResumeManager::onApplicationPause(bool paused) {
    // A resume with no pause before it is ignored, since publishResume dereferences the recorded
    // instant.
    if (paused) handlePause();
    else if (pauseInstant) handleResume().done();
}

void ResumeManager::handlePause() {
    pauseInstant = TimeUtil::now();
    CrashManager::leaveBreadcrumb(fmt::format("ApplicationPaused - pausing at {}", *pauseInstant));
    eventBus().Publish(ApplicationPauseEvent());
    // During loading the pause is only recorded and announced; the connection and input are left
    // alone.
    if (!StartupManager::loadingComplete()) return;
    getService<ConnectionServiceApi>()->pause();
    InputLockManager::instance()->addLock(resumeLock, BusyIndicator::Allowed);
}

Task<> ResumeManager::handleResume() {
    const auto connection = safeGetService<ConnectionServiceApi>();
    if (!connection) co_return publishResume();

    // A failure comes back as a value instead of an exception, so the event is still published and
    // the lock still removed before it is logged.
    const Error error = co_await outcomeOf(connection->resume());
    // The manager may have been destroyed during the wait, and its members must not be touched
    // then.
    if (!alive()) co_return;
    publishResume();
    if (const auto locks = InputLockManager::instance()) locks->removeLock(resumeLock);
    if (error) logError("Exception trying to resume {}", error.message());
}

void ResumeManager::publishResume() const {
    const Duration length = TimeUtil::now() - *pauseInstant;
    CrashManager::leaveBreadcrumb(fmt::format("ApplicationResumed after paused for {}", length));
    // The same event type serves both directions: with a length it means the return, without one
    // the pause.
    if (EventBusRef::instanceValid()) eventBus().Publish(ApplicationPauseEvent(length));
}

} // namespace tidelark
