/*
 * Runs the SDK check on a worker and shares its promise, and registers an empty initializer at
 * startup.
 */
#include "connection/boot/firebase_initializer_manager.h"

#include "core/startup/startup_initializer_manager.h"
#include "engine/async/workers.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FirebaseInitializerManager, Component) {}

void FirebaseInitializerManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer(this, &FirebaseInitializerManager::startupInitializer);
}

Task<DependencyStatus> FirebaseInitializerManager::initFirebase() {
    // A reference, so that the assignment below fills the singleton's own member. The SDK object
    // is looked up on the calling thread, before the worker starts.
    auto& check = instance()->internalInitPromise;
    if (!check) check = runOnWorker([sdk = &phone<SdkDependencies>()] { return sdk->checkAndFix(); });
    return *check;
}

} // namespace tidelark
