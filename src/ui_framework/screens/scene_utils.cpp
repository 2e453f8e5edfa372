/*
 * Loads scenes by name, finds the wanted component in them, and takes a screen through set-up,
 * show and dismissal. The templates in the header reduce their type to a Wanted, so the functions
 * here work on plain component handles and share loadAndFind. open, prepareBehind and
 * ShowPreparedAsync turn a failed opening into a log line, while prepare lets the exception
 * through to its caller. Loads are counted per thread while they run, which is what
 * areScenesLoading reports.
 */
#include "ui_framework/screens/scene_utils.h"

#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "core/startup/needs.h"
#include "engine/async/combinators.h"
#include "engine/object/scope_guard.h"
#include "engine/templates/template_reader.h"
#include "platform/log.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/ui_full_screen_transition_controller.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {
namespace {

thread_local int scenesLoading = 0;

// The load counts for as long as the caller keeps the guard, so one that throws is counted down
// too. The floor at zero is for a guard that outlives reset: with one load under way, reset turns
// 1 into 0, and the end of the guard gives max(-1, 0) = 0.
[[nodiscard]] auto countLoad() {
    ++scenesLoading;
    return ScopeGuard([] { scenesLoading = std::max(scenesLoading - 1, 0); });
}

// Dismisses a screen whose opening failed. A dismissal that throws may have stopped short of its
// unload, so the scene is then destroyed from here, provided the screen still lives and is one
// that unloads on dismissal. Both failures end in the log, so the caller can go on with its own
// clean-up.
Task<> closeHalfOpened(Handle<UISceneBase> screen) {
    const Error dismissal = co_await outcomeOf(screen->DismissAsync());
    if (!dismissal) co_return;
    logError("Failed to process Dismiss! going to potentially call DestructAsync. ex = {}", dismissal.message());
    if (!screen || !screen->unloadSceneOnDismiss()) co_return;
    if (const Error destruction = co_await outcomeOf(screen->DestructAsync()))
        logError("Failed to process DestructAsync! ex = {}", destruction.message());
}

/// A load given up on is no failure.
void logFailedLoad(const std::string& sceneName, const Error& failure) {
    if (failure.is<Cancelled>()) logInfo("Abort loading scene {}", sceneName);
    else logError("Failed to load scene {}. {}", sceneName, failure.toString());
}

void logClosedAsItOpened(const std::string& sceneName) {
    logInfo("Scene {} was closed while it opened", sceneName);
}

/// With its file parsed on a worker a frame ahead. A load abandoned in between leaves nothing of the parse behind.
/// Its components are handed what they need before anyone sets them up.
Task<Handle<Scene>> loadParsedAhead(std::string sceneName, LoadMode mode) {
    // Set up before the first wait, so that it runs on every way out, also when a wait throws.
    const ScopeGuard forget([&] { forgetTemplateParsedAhead(sceneName); });
    co_await parseTemplateAhead(sceneName);
    const auto scene = co_await Scenes::loadAsync(sceneName, mode);
    if (scene)
        for (const auto& root : scene->roots()) handOverNeeds(*root);
    co_return scene;
}

} // namespace

bool SceneUtils::areScenesLoading() {
    return scenesLoading > 0;
}

void SceneUtils::reset() {
    scenesLoading = 0;
}

Task<> SceneUtils::LoadSceneAsync(std::string sceneName, LoadMode mode) {
    const auto counted = countLoad();
    co_await loadParsedAhead(std::move(sceneName), mode);
}

Task<Handle<Scene>> SceneUtils::LoadSceneAsync(std::string sceneName, Action<Handle<Scene>> PostLoadCallback) {
    logInfo("SceneUtils: AwaitTask<Scene> attempting to load scene {}", sceneName);
    const auto counted = countLoad();
    // The bundle has to be there first, since the scene may come from it.
    if (const auto assets = AssetManager::instance()) co_await assets->loadBundleForScene(sceneName);
    const auto scene = co_await loadParsedAhead(sceneName, LoadMode::Additive);
    // A scene without roots counts as failed, since a search would have nothing to look through.
    if (!scene || scene->roots().empty()) throw InvalidOperation(fmt::format("Could not load {} scene", sceneName));
    logInfo("SceneUtils: successfully loaded scene {}", sceneName);
    // Runs before the caller gets the scene, and while the load still counts as under way.
    PostLoadCallback(scene);
    co_return scene;
}

Handle<Component> SceneUtils::Wanted::search(const Handle<Scene>& scene, ComponentSearch::Scope scope) const {
    for (const auto& root : scene->roots())
        if (const auto found = ComponentSearch{root.get(), scope, Include::Inactive, match}.first())
            return static_cast<Component*>(found.lifetime()->object);
    return {};
}

SceneUtils::Found SceneUtils::loadAndFind(std::string sceneName, Wanted wanted) {
    const auto scene = co_await LoadSceneAsync(sceneName);
    // All roots are tried by themselves before any children are searched. If the first root has a
    // match in a child and the second root carries one itself, the second root's is returned.
    for (const auto scope : {ComponentSearch::Scope::Node, ComponentSearch::Scope::Children})
        if (const auto found = wanted.search(scene, scope)) co_return found;
    throw InvalidOperation(fmt::format("Could not find {} component in new scene", readableTypeName(*wanted.type)));
}

SceneUtils::Found SceneUtils::prepare(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData) {
    // Held until the coroutine ends, so input is unlocked again also when the load or the set-up
    // throws.
    const InputLock lock(sceneName + "_LOAD_LOCK");
    const auto screen = as<UISceneBase>(co_await loadAndFind(sceneName, wanted));
    co_await screen->SetupAsync(setupData);
    co_return screen;
}

SceneUtils::Found SceneUtils::open(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData,
                                   bool showTransition) {
    const InputLock lock(sceneName + "_LOAD_LOCK");
    const auto transition = showTransition ? findComponent<UIFullScreenTransitionController>() : nullptr;
    if (showTransition) co_await transition->ShowAsync();

    // Outside the try, so that the code after it can tell how far the opening got: without a
    // lifetime no screen was ever found, and a lifetime with an empty handle means the screen has
    // been destroyed since.
    Handle<UISceneBase> screen;
    bool shown = false;
    try {
        screen = as<UISceneBase>(co_await loadAndFind(sceneName, wanted));
        logDebug("SceneUtils: about to call SetupAsync for {}", sceneName);
        co_await screen->SetupAsync(setupData);
        // The screen may have been destroyed during its set-up, and then there is nothing to show.
        if (screen) {
            logDebug("SceneUtils: about to call ShowAsync for {}", sceneName);
            co_await screen->ShowAsync();
            logDebug("SceneUtils: ShowAsync complete for {}", sceneName);
            shown = true;
        } else {
            logClosedAsItOpened(sceneName);
        }
    } catch (const std::exception&) {
        // Whatever a screen closed by its owner, or unloaded by the game moving on, throws on its way out is no
        // failure of its own.
        if (screen.lifetime() && !screen) logClosedAsItOpened(sceneName);
        else logFailedLoad(sceneName, Error::current());
    }
    // A catch block cannot contain co_await, so the closing happens here. It is for a screen that
    // still lives after its set-up or show threw.
    if (!shown && screen) co_await closeHalfOpened(screen);
    // Also after a failure: the overlay would cover the game for good.
    if (showTransition) transition->HideAsync().done();
    // Empty by now if the closing unloaded the scene. A screen that does not unload on dismissal
    // is still returned.
    co_return screen;
}

SceneUtils::Found SceneUtils::prepareBehind(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData) {
    Handle<UISceneBase> screen;
    try {
        screen = as<UISceneBase>(co_await loadAndFind(sceneName, wanted));
        co_await screen->SetupAsync(setupData);
        if (screen) co_return screen;
        logClosedAsItOpened(sceneName);
    } catch (const std::exception&) {
        if (screen.lifetime() && !screen) logClosedAsItOpened(sceneName);
        else logFailedLoad(sceneName, Error::current());
    }
    // A living screen gets here only when its set-up threw. The outcome is dropped, so a failing
    // unload does not reach the caller either.
    if (screen) co_await outcomeOf(screen->DestructAsync());
    co_return Handle<Component>();
}

Task<bool> SceneUtils::ShowPreparedAsync(Handle<UISceneBase> screen) {
    // Closed while it waited behind the screen before it.
    if (!screen) co_return false;
    // Copied while the screen lives, because the log lines below may need it after the screen is
    // gone.
    const auto sceneName = screen->sceneName();
    const InputLock lock(sceneName + "_LOAD_LOCK");
    const Error failure = co_await outcomeOf(screen->ShowAsync());
    if (!failure) co_return true;
    if (!screen) {
        logClosedAsItOpened(sceneName);
        co_return false;
    }
    logFailedLoad(sceneName, failure);
    if (screen) co_await closeHalfOpened(screen);
    co_return false;
}

// Looks at the root nodes only, not at their children. The handle is returned after the dismissal,
// so it is empty when that unloaded the scene.
SceneUtils::Found SceneUtils::dismiss(std::string sceneName, Wanted wanted) {
    const auto scene = Scenes::find(sceneName);
    const auto screen = as<UISceneBase>(scene ? wanted.search(scene, ComponentSearch::Scope::Node) : nullptr);
    if (screen) co_await screen->DismissAsync();
    co_return screen;
}

Task<> SceneUtils::UnloadSceneAsync(Handle<Scene> scene) {
    logInfo("SceneUtils: un-loading scene {}", scene->name);
    co_await Scenes::unloadAsync(scene);
    // Started after the unload and not awaited: the caller goes on while the clean-up runs.
    AssetUtil::cleanupAssets("SceneUtils.UnloadSceneAsync").done();
}

void SceneUtils::SetSceneAsActive(const SceneReference& sceneReference) {
    if (const auto scene = Scenes::find(sceneReference.scenePath)) Scenes::setActive(scene);
}

} // namespace tidelark
