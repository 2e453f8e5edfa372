/*
 * Restarts the game within the process, spread over several frames. A request takes _stage from
 * Idle to Waiting, and a routine then waits for scene loads and sets TearDownDue. From there
 * onLateUpdate() takes over: one frame clears global state and destroys nodes and services, and
 * the next loads the boot scene and returns to Idle.
 */
#include "ui_framework/recovery/reload_manager.h"

#include "core/diagnostics/crash_manager.h"
#include "core/json/json_service.h"
#include "core/startup/service_locator.h"
#include "core/time/time_scale.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/tween/tween.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/launch_options.h"
#include "ui_framework/screens/scene_utils.h"

#include <vector>

namespace tidelark {

DESCRIBE(ReloadManager, Component) {}

namespace {

// A static inside a function is built at first use, so a step can be added while other files'
// globals are still being initialised.
std::vector<void (*)()>& resetSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

} // namespace

void ReloadManager::addResetStep(void (*step)()) {
    resetSteps().push_back(step);
}

void ReloadManager::reloadNextFrame(std::string message) {
    const auto manager = instance();
    if (!manager || manager->willReloadNextFrame()) return;
    logInfo("ReloadManager: reloadNextFrame");
    // Nothing here releases this lock: it is meant to cover the whole tear-down.
    if (const auto locks = InputLockManager::instance()) locks->addLock("RESTART_INPUT_LOCK", BusyIndicator::Allowed);
    manager->pendingReloadMessage = std::move(message);
    // Leaves Idle at once, so a second request in the same frame is turned away.
    manager->_stage = Stage::Waiting;
    manager->waitForSceneLoads();
}

Routine ReloadManager::waitForSceneLoads() {
    co_await endOfFrame();
    logInfo("ReloadManager: About to reload. reload msg = '{}'. {}", pendingReloadMessage,
            SceneUtils::areScenesLoading() ? "waiting for scenes to finish loading" : "");
    // A scene load that never finishes delays the restart by about 8 seconds at most.
    const Instant giveUp = TimeUtil::now() + Duration::fromSeconds(8);
    co_await waitUntil(this, [giveUp] { return !SceneUtils::areScenesLoading() || TimeUtil::now() >= giveUp; });
    _stage = Stage::TearDownDue;
}

// Not in the routine: the tear-down frees every suspended coroutine.
void ReloadManager::onLateUpdate() {
    if (_stage == Stage::TearDownDue) {
        // Moved on before the work, so that a step that throws does not start the tear-down over
        // in the next frame.
        _stage = Stage::BootDue;
        resetGlobalState();
        destroyNodesAndServices();
    } else if (_stage == Stage::BootDue) {
        // Needs a frame of its own, as the nodes destroyed in the last one went only at its end.
        _stage = Stage::Idle;
        // What the dying nodes began must not go on in the new game.
        killAllTweens();
        abandonPendingTasks();
        Scenes::loadAsync(std::string(bootSceneName), LoadMode::Single).done();
    }
}

void ReloadManager::resetGlobalState() {
    CrashManager::leaveBreadcrumb("Reloading");
    killAllTweens();
    abandonPendingTasks();
    SceneUtils::reset();
    TimeScale::resetToDefault();
    for (const auto step : resetSteps()) step();
    platform().http.abortAll();
    JsonService::reset();
}

// Nodes go at the end of the frame, in this order: the managers last, since every other node may still use them.
void ReloadManager::destroyNodesAndServices() const {
    // Looked up first so that the loop can pass it over, along with this manager's own node, which
    // has to survive.
    const auto gameMgrs = Node::find("GameManagers");
    for (const auto& scene : Scenes::all())
        for (const auto& root : scene->roots())
            if (root != node() && root != gameMgrs) root->destroy();

    // Services are ended while the nodes still stand, each call guarded by itself so that a
    // failure in one does not keep the others from their turn.
    if (const auto locator = ServiceLocator::instance())
        for (const auto& service : locator->getAllServices())
            if (const auto destroyable = as<ServiceLocator::IDestroy>(service))
                runGuarded([&] { destroyable->destroy(); });
    if (gameMgrs) gameMgrs->destroy();
}

} // namespace tidelark
