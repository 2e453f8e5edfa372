/*
 * Switches between the rods and the lures screens, closing whichever is showing before it opens
 * the one asked for. The transition flag spans the whole switch and turns HideAsync into a no-op,
 * so the tabs stay up in between. While they are shown, each OnSceneShowing signal raises OnRods
 * or OnLures again to match the screen on view.
 */
#include "screens/navbar/ui_tabs_controller.h"

#include "engine/describe/describe.h"
#include "engine/object/scope_guard.h"
#include "screens/common/navigation.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UITabsController, UISimpleSceneController) {
    FIELDS(OnRods, OnLures);
    METHODS(onRodsPress, onLurePress);
    NEEDS(uiSceneManager);
}

namespace {

template <class Screen>
Handle<Screen> showing() {
    // A screen that is found but not showing counts as none.
    const auto screen = findComponent<Screen>();
    return screen && screen->IsShowing ? screen : nullptr;
}

Task<> dismissCurrentView() {
    if (const auto rods = showing<UIRodsModalController>()) co_await rods->DismissAsync();
    if (const auto lures = showing<UIChangeLureController>()) co_await lures->DismissAsync();
}

} // namespace

Task<> UITabsController::onRodsPress() {
    return switchView([] { return navigation().goToRodScreen(); });
}

Task<> UITabsController::onLurePress() {
    return switchView([] { return navigation().goToLureScreen(); });
}

Task<> UITabsController::switchView(Callback<Task<>()> open) {
    transition = true;
    // Clears the flag however the coroutine ends, an exception included; otherwise HideAsync would
    // go on doing nothing.
    const ScopeGuard endTransition([this] { transition = false; });
    co_await dismissCurrentView();
    co_await open();
}

void UITabsController::refreshCurrentView() {
    // Rods win if both are showing; with neither, no event is raised.
    if (showing<UIRodsModalController>()) OnRods();
    else if (showing<UIChangeLureController>()) OnLures();
}

Task<> UITabsController::ShowAsync() {
    _onSceneShowing = uiSceneManager->OnSceneShowing.connect(this, &UITabsController::refreshCurrentView);
    refreshCurrentView();
    return UISimpleSceneController::ShowAsync();
}

Task<> UITabsController::HideAsync() {
    // Returns before the connection is dropped, so the selection still follows the screen that
    // opens next.
    if (transition) return Task<>::resolved();
    _onSceneShowing = {};
    return UISimpleSceneController::HideAsync();
}

} // namespace tidelark
