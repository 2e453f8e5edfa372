/*
 * Keeps two lists of screens: those that have been set up, and a history of those showing, with
 * its top last. Screens enter and leave both through their own life cycle, and the focus follows
 * the top of the history. A back press goes to the topmost simple screen with the focus, one step
 * at a time under a lock. Both lists can hold handles of destroyed screens for a while, so readers
 * get filtered copies or skip the empty ones.
 */
#include "ui_framework/screens/ui_scene_manager.h"

#include "core/collections/collection_helpers.h"
#include "core/diagnostics/crash_manager.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/text/text_input.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

DESCRIBE(SceneReference) {
    FIELD(scenePath);
}

DESCRIBE(UISceneManager, Component) {
    FIELDS(_coreScenes, _sceneReferences);
}

namespace {

constexpr const char* BACK_BUTTON_LOCK = "BACK_BUTTON_LOCK";

std::vector<UISceneManager::Screen> living(std::vector<UISceneManager::Screen> screens) {
    std::erase(screens, nullptr);
    return screens;
}

/// Whether `above` is showing with all its cameras over all of `below`'s, as a screen that refuses `below` the focus.
bool covers(const UISceneManager::Screen& above, const UISceneManager::Screen& below) {
    const auto over = as<UISimpleSceneController>(above);
    const auto under = as<UISimpleSceneController>(below);
    return over && under && over->IsShowing && under->getHighestStackDepth() < over->getLowestStackDepth();
}

} // namespace

void UISceneManager::onCreate() {
    Scenes::onLoaded().connect(this, [this](const Handle<Scene>& scene, LoadMode) {
        // Counted before the signal, so its listeners find the new copy included. Two loads and
        // one unload of a name leave 1.
        ++_sceneCount[scene->name];
        OnSceneLoaded(scene);
    });
    Scenes::onUnloaded().connect(this, [this](const std::string& name) {
        // A scene loaded before this manager was listening has no entry, and its unload is passed
        // over.
        if (auto* count = findValue(_sceneCount, name)) --*count;
    });
    SceneObjectSingleton::onCreate();
}

void UISceneManager::onUpdate() {
    if (Input::backPressed() && !TextInput::takesBack()) Back().done();
}

std::vector<UISceneManager::Screen> UISceneManager::loadedScenes() const {
    return living(_loadedScenes);
}
std::vector<UISceneManager::Screen> UISceneManager::sceneHistory() const {
    return living(_sceneHistory);
}

// Skips destroyed screens, so the result is the topmost living one, or empty.
UISceneManager::Screen UISceneManager::lastSceneInHistory() const {
    return lastOrDefault(_sceneHistory, [](const Screen& screen) { return bool(screen); });
}

int UISceneManager::GetCountOfSceneType(const std::string& scenePath) const {
    return valueOr(_sceneCount, scenePath);
}

void UISceneManager::Register(const Screen& screen) {
    std::erase(_loadedScenes, nullptr);
    _loadedScenes.push_back(screen);
}

void UISceneManager::Unregister(const Screen& screen) {
    // Takes out one entry only: a screen that was set up twice is in the list twice.
    if (const auto first = std::ranges::find(_loadedScenes, screen); first != _loadedScenes.end())
        _loadedScenes.erase(first);
}

void UISceneManager::AddToHistory(const Screen& screen) {
    if (!contains(_loadedScenes, screen)) Register(screen);
    // Out first, so that a screen shown again is not found as the top below and made to lose its
    // own focus.
    std::erase(_sceneHistory, screen);
    if (const auto top = lastSceneInHistory(); top && screen->GetHasFocus()) top->LostFocusAsync().done();
    std::erase(_sceneHistory, nullptr);
    auto at = _sceneHistory.end();
    if (!_sceneHistory.empty() && !screen->GetHasFocus()) {
        // Below every screen drawn over it, not only the top: when the top closes, the focus goes to the screen that
        // is then drawn on top.
        --at;
        while (at != _sceneHistory.begin() && covers(*std::prev(at), screen)) --at;
    }
    // An unfocused S shown over the history A, B, C, where B covers S and A does not, starts below
    // C, moves below B and stops: A, S, B, C. A focused S, or the first screen of all, goes to the
    // end.
    _sceneHistory.insert(at, screen);
    OnSceneShowing(screen);
}

void UISceneManager::RemoveFromHistory(const Screen& screen) {
    std::erase(_sceneHistory, screen);
    OnSceneDismissed(screen);
}

// The top has to be the previous screen already, so a closing screen leaves the history before
// calling this.
void UISceneManager::RestoreFocusToPreviousScene() const {
    if (const auto top = lastSceneInHistory()) top->GainFocusAsync().done();
}

void UISceneManager::DismissMostRecentlyOpenedScene() const {
    if (const auto top = lastSceneInHistory()) top->Dismiss();
}

// Not always the top of the history: a screen without the focus, or one that is not a simple
// screen, is passed over for one further down.
UISceneManager::Screen UISceneManager::backTarget() const {
    return lastOrDefault(_sceneHistory, [](const Screen& screen) {
        return is<UISimpleSceneController>(screen) && screen->GetHasFocus();
    });
}

Task<> UISceneManager::Back() {
    if (!alive() || InputLockManager::instanceInvalid()) co_return;
    const auto locks = InputLockManager::instance();
    // A press while the last one is still under way, such as one in the frame after a list closed, goes back from
    // whatever is on screen once that one ends, rather than being lost to its lock.
    if (locks->hasLock(BACK_BUTTON_LOCK)) {
        _backPressedMeanwhile = true;
        co_return;
    }
    // Under any other lock the press is dropped, not remembered.
    if (locks->isLocked()) co_return;
    const auto target = backTarget();
    if (!target) co_return;

    // Only presses from here on count as made during this step. Being a flag, it turns three of
    // them into one further step.
    _backPressedMeanwhile = false;
    InputLock lock(BACK_BUTTON_LOCK, BusyIndicator::Allowed);
    // A failure comes back as a value and is logged, so the release and the remembered press below
    // still get their turn.
    if (const Error error = co_await outcomeOf(target->BackAsync()))
        CrashManager::logNonFatalHandledException(
            Exception(fmt::format("OnBack: _sceneHistory==null {0}   ex={1}", "False", error.message()), error));
    // Before the repeat, which would otherwise meet this very lock and only set the flag again.
    lock.release();
    // The manager may have been destroyed during the wait, so alive() is tested before the flag is
    // read.
    if (alive() && std::exchange(_backPressedMeanwhile, false)) co_await Back();
}

// Gathers the loads before waiting, so that none is held up by the one before it. References with
// an empty path are skipped, and the overload with a mode asks for no bundle.
Task<> UISceneManager::preload(const std::vector<SceneReference>& scenes) {
    std::vector<Task<>> loads;
    for (const auto& [scenePath] : scenes)
        if (!scenePath.empty()) loads.push_back(SceneUtils::LoadSceneAsync(scenePath, LoadMode::Additive));
    return whenAll(loads);
}

} // namespace tidelark
