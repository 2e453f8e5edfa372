/*
 * Start-up passes through three stages. Creation sets up crash reporting and frame timing, then
 * publishes the instance; the start hook builds the base managers, the game's managers and its
 * services, and connects to the initializer manager. After that the signals drive everything: one
 * particular initializer finishing marks the core as loaded, and the end of the graph marks
 * loading as complete.
 */
#include "core/startup/startup_manager.h"

#include "core/events/event_bus.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/events/subscription_list.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/tasks/await_task_manager.h"
#include "core/tasks/task_manager.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(StartupManager, Component) {}

void StartupManager::onCreate() {
    installUnhandledExceptionHandler();
    CrashManager::init(getCrashManagerLoadData());
    // The later two values derive from the rate, which must not be zero. At 60 frames a second the
    // fixed step is 1/60 s and the longest step 5/60, about 0.083 s.
    Time::targetFrameRate = getTargetFrameRate();
    Time::fixedDeltaTime = 1.0f / float(Time::targetFrameRate);
    Time::maximumDeltaTime = 5 * Time::fixedDeltaTime;
    SceneObjectSingleton::onCreate();
}

// The graph runs in the initializer manager's own start, so after every manager and service made here exists.
void StartupManager::onStart() {
    preInitialize();

    // Must come first: ServiceLocator registers with its instance as soon as it is created.
    addSceneObject<StartupInitializerManager>();
    addSceneObject<ServiceLocator>();
    addSceneObject<EventHub>();
    addSceneObject<EventBusRef>();
    addSceneObject<SubscriptionNotifier>();
    addSceneObject<TaskManager>();
    addSceneObject<AwaitTaskManager>();
    addSceneObject<AutoPromiseTimer>();
    addSceneObject<PeriodicPing>();

    addManagers();
    registerServices();

    const auto initializers = StartupInitializerManager::instance();
    onLoadingComplete.connect(this, &StartupManager::handleLoadingComplete);
    initializers->onInitializerComplete.connect(this, &StartupManager::handleInitializerComplete);
    initializers->initializationComplete.connectOnce(this, &StartupManager::handleInitializationComplete);
}

void StartupManager::onDestroy() {
    // The flags are static and outlive this object, so without the reset the next start-up would
    // begin with them already true.
    _gameReady = _coreLoaded = _loadingComplete = false;
    CrashManager::stoppingGame();
    SceneObjectSingleton::onDestroy();
}

void StartupManager::onApplicationFocus(bool focused) {
    CrashManager::leaveBreadcrumb(focused ? "IN FOCUS" : "OUT OF FOCUS");
}
void StartupManager::onApplicationPause(bool paused) {
    CrashManager::leaveBreadcrumb(paused ? "PAUSED" : "UNPAUSED");
}
void StartupManager::onApplicationQuit() {
    CrashManager::leaveBreadcrumb("APP QUITTING");
}

void StartupManager::promiseChainUnhandledExceptionHandler(const Error& error) {
    CrashManager::fatalException(error);
}

void StartupManager::handleInitializerComplete(const std::string& name, int) {
    // Matches part of the name, so a qualified or longer class name containing this text counts as
    // well.
    if (name.find("CoreSystemsManager") != name.npos) raiseOnCoreLoaded();
}

void StartupManager::handleInitializationComplete() {
    raiseOnLoadingComplete();
}

// As in the other two raise methods, the flag is set first, so a listener that asks coreLoaded()
// gets true.
void StartupManager::raiseOnCoreLoaded() {
    _coreLoaded = true;
    onCoreLoaded();
}

void StartupManager::raiseOnLoadingComplete() {
    _loadingComplete = true;
    onLoadingComplete();
}

void StartupManager::raiseOnGameReady() {
    _gameReady = true;
    onGameReady();
}

} // namespace tidelark
