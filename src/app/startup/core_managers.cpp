/*
 * Adds three steps to the start-up graph, each registered in onCreate with the types it waits for:
 * the core screens wait for the input lock, the core milestone for those screens and five others,
 * and the game scene for the milestone.
 */
#include "app/startup/core_managers.h"

#include "core/startup/application_ext.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/native_alert.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

// Declarations are enough, as these types serve just as names of dependencies.
class AppNotificationsManager;
class AssetManager;
class FirebaseInitializerManager;
class InputLockManager;
class LocManager;
class ServiceLocator;

DESCRIBE(CoreUIManager, Component) {}
DESCRIBE(CoreSystemsManager, Component) {}
DESCRIBE(GameSceneManager, Component) {}

void CoreUIManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<InputLockManager>(this, &CoreUIManager::startupInitializer);
}

Task<> CoreUIManager::startupInitializer() {
    return UISceneManager::instance()->PreloadCoreScenes();
}

void CoreSystemsManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()
        ->addInitializer<ServiceLocator, AssetManager, CoreUIManager, LocManager, AppNotificationsManager,
                         FirebaseInitializerManager>(this, &CoreSystemsManager::startupInitializer);
}

void GameSceneManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<CoreSystemsManager>(this,
                                                                              &GameSceneManager::startupInitializer);
}

Task<> GameSceneManager::startupInitializer() {
    logInfo("GameScene start loading");
    // outcomeOf turns a failed load into a value, so that the failure reaches the alert below
    // instead of leaving the coroutine as an error.
    const Error error = co_await outcomeOf(Scenes::loadAsync("GameScene", LoadMode::Single));
    // No error is not enough: the active scene must also be GameScene and have at least one root.
    if (const auto scene = Scenes::active(); !error && scene->name == "GameScene" && !scene->roots().empty()) {
        logInfo("GameScene finished loading");
        co_return;
    }
    logError("GameScene failed to load. Jamming up an error screen.");
    phone<NativeAlert>().show("Alert", "Your game install or updated failed. Please try to re-install or update again.",
                              "OK", ApplicationExt::Quit);
    // Nothing resolves this promise, so the step never completes and whatever waits for it never
    // starts.
    co_await Promise<>();
}

} // namespace tidelark
