/*
 * Takes a screen through its life cycle and keeps the scene manager informed. SetupAsync registers
 * the screen, ShowAsync gives it the focus and enters it in the history, and DismissAsync takes it
 * out, hides it, tears it down, passes the focus back and may unload the scene. A wait can end
 * with the screen destroyed, so the steps test isInvalid before they touch it again.
 */
#include "ui_framework/screens/ui_scene_base.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UISceneBase::BaseSceneEvents) {
    FIELDS(onHasFocus, onLostFocus);
}

DESCRIBE(UISceneBase, Component) {
    FIELDS(_unloadSceneOnDismiss, _doNotRegisterWithSceneManager, baseSceneEvents);
    METHODS(Dismiss, BackAsync);
}

std::string UISceneBase::sceneName() const {
    return node()->scene()->name;
}

// Defined here because the manager's header includes this class's header, so the template there
// cannot use the manager itself.
std::vector<Handle<UISceneBase>> UISceneBase::registeredScreens() {
    const auto manager = UISceneManager::instance();
    return manager ? manager->loadedScenes() : std::vector<Handle<UISceneBase>>();
}

Task<> UISceneBase::SetupAsync(Ref<ISetupData> setupData) {
    _sceneSetupData = std::move(setupData);
    if (const auto manager = UISceneManager::instance()) manager->Register(this);
    _hasSetup = true;
    co_return;
}

Task<> UISceneBase::TeardownAsync() {
    _hasSetup = false;
    co_return;
}

Task<> UISceneBase::ShowAsync() {
    IsShowing = true;
    // The focus comes first: AddToHistory reads it to decide whether this screen goes on top and
    // takes the focus from the one there.
    co_await GainFocusAsync();
    if (isInvalid() || _doNotRegisterWithSceneManager) co_return;
    if (const auto manager = UISceneManager::instance()) manager->AddToHistory(this);
}

Task<> UISceneBase::GainFocusAsync() {
    setFocus(true);
    co_return;
}

Task<> UISceneBase::LostFocusAsync() {
    setFocus(false);
    co_return;
}

void UISceneBase::setFocus(bool focused) {
    // Only a change is reported. Hiding a screen that has already lost the focus puts false over
    // false and stops here.
    if (std::exchange(_hasFocus, focused) == focused) return;
    (focused ? baseSceneEvents.onHasFocus : baseSceneEvents.onLostFocus)();
    OnFocused(focused);
    UISceneManager::instance()->SceneFocused(this, focused);
}

Task<> UISceneBase::HideAsync() {
    if (const auto manager = UISceneManager::instance()) manager->RemoveFromHistory(this);
    co_await LostFocusAsync();
    if (isInvalid()) co_return;
    IsShowing = false;
    OnHidden();
    if (const auto manager = UISceneManager::instance()) manager->RaiseOnSceneHidden(this);
}

Task<> UISceneBase::DismissAsync() {
    _backActions.clear();
    // Must come before the focus is handed back below, or this screen would still be the top of
    // the history and get it itself.
    if (const auto manager = UISceneManager::instance()) manager->RemoveFromHistory(this);
    OnDismissed();
    co_await HideAsync();
    if (isInvalid()) co_return;
    co_await TeardownAsync();
    if (isInvalid()) co_return;
    if (const auto manager = UISceneManager::instance()) manager->RestoreFocusToPreviousScene();
    if (_unloadSceneOnDismiss) co_await DestructAsync();
}

Task<> UISceneBase::DestructAsync() {
    OnSceneDestroyed();
    if (const auto manager = UISceneManager::instance()) manager->Unregister(this);
    // A listener may have destroyed the screen just now, and without a scene there is nothing to
    // unload.
    if (!alive() || !node()->scene()) co_return;
    co_await SceneUtils::UnloadSceneAsync(node()->scene());
    co_await nextFrame();
}

Action<> UISceneBase::PopBackAction() {
    if (_backActions.empty()) return {};
    auto latest = std::move(_backActions.back());
    _backActions.pop_back();
    return latest;
}

Task<> UISceneBase::BackAsync() {
    // The action is off the list before it runs, so one that pushes another leaves that for the
    // next press.
    PopBackAction()();
    OnBacked();
    co_await nextFrame();
}

void UISceneBase::onDestroy() {
    if (const auto manager = UISceneManager::instance()) manager->RemoveFromHistory(this);
}

} // namespace tidelark
