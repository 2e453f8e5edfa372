/*
 * Keeps one screen's wishes for the header and the navigation bar in `options`, and hands the
 * whole set to the game manager whenever one of them changes.
 */
#include "screens/common/header_nav_options.h"

#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

DESCRIBE(HeaderNavOptions, Component) {
    FIELDS(options, uiView);
    METHODS(ActivateHeaderOptions, onMainMenu, onCurrency, onLocationCurrency, onUser, onUserNoInput, onHidden,
            onCurrencyNoInput, onLocationNoBackButton, onProfileInteractable, onFTUENoInput);
    METHODS(onNavBarShow, onNavBarHidden, onNavBarShowNoInput);
    // Both overloads go by one name, so lambdas pick each of them out; the bare method name would
    // be ambiguous.
    METHOD_AS("onTitleCurrency", [](HeaderNavOptions& self) { self.onTitleCurrency(); });
    METHOD_AS("onTitleCurrency", [](HeaderNavOptions& self, const std::string& key) { self.onTitleCurrency(key); });
    NEEDS(fishingGameManager);
}

void HeaderNavOptions::onCreate() {
    if (!uiView) uiView = getComponent<UISimpleSceneController>();
}

void HeaderNavOptions::ActivateHeaderOptions() {
    // Only a known screen without the focus holds the options back; with no `uiView` they go out
    // at once.
    if (uiView && !uiView->GetHasFocus()) return;
    if (const auto game = fishingGameManager.get()) game->RaiseHeaderOptionsUpdated(options);
}

void HeaderNavOptions::onTitleCurrency(std::string locKey) {
    // Stored before the state is selected, so that a single update carries both.
    options.titleLocKey = std::move(locKey);
    onTitleCurrency();
}

void HeaderNavOptions::select(HeaderState state) {
    options.headerState = state;
    ActivateHeaderOptions();
}

void HeaderNavOptions::select(NavBarState state) {
    options.navBarState = state;
    ActivateHeaderOptions();
}

} // namespace tidelark
