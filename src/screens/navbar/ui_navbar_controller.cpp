#include "screens/navbar/ui_navbar_controller.h"

#include "core/events/event_hub.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "screens/common/nav_bar.h"
#include "screens/common/navigation.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/social/ui_social_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UINavbarController::SelectionEvents) {
    FIELDS(onMainMenuSelected, onRodsSelected, onCollectionsSelected, onSocialSelected, onStoreSelected);
}

DESCRIBE(UINavbarController::LockedEvents) {
    FIELD(onRodsLocked);
}

DESCRIBE(UINavbarController, UISimpleSceneController) {
    FIELDS(_onShowNoInput, selectionEvents, lockedEvents);
    METHODS(OnGoFishingButtonPress, OnRodButtonPress, OnSocialButtonPress, OnCollectionsButtonPress, OnStoreButtonPress,
            onShowLureSchoolLockedRodsFeature);
    NEEDS(lureSchoolService, uiSceneManager);
}

namespace {

std::type_index classOf(const UISceneBase& screen) {
    return typeid(screen);
}

Handle<UISceneBase> mainMenuInHistory(const UISceneManager& screens) {
    return firstOrDefault(screens.sceneHistory(), is<UIMainMenuController, Handle<UISceneBase>>);
}

bool isShownPage(const Handle<UISceneBase>& open) {
    const auto page = as<UISimpleSceneController>(open);
    return page && page->isFullScreen() && page->IsShowing;
}

/// The pages opened from the menu lie over it with the bar shown, and another tab's page leaves them beneath its own:
/// fishing is the menu with none of them.
void closePages(const UISceneManager& screens) {
    for (const auto& open : screens.sceneHistory())
        if (isShownPage(open)) open->Dismiss();
}

/// Whether a page that is not the bar's, such as a store opened from the header, lies between `page` and `opened` in
/// the history.
bool opensOverAnotherPage(const UISceneManager& screens, const Handle<UISceneBase>& page,
                          const Handle<UISceneBase>& opened) {
    const auto history = screens.sceneHistory();
    const auto from = std::ranges::find(history, page);
    const auto to = std::ranges::find(history, opened);
    return from != history.end() && to != history.end() && from < to && std::any_of(std::next(from), to, isShownPage);
}

bool isBetweenCasts() {
    const auto state = GameStateManager::currentGameState();
    return is<ReadyState>(state) || is<EmptyState>(state);
}

} // namespace

Handle<UINavbarController> UINavbarController::Instance() {
    if (!instance) instance = findComponent<UINavbarController>(Include::Inactive);
    return instance;
}

Handle<UISimpleSceneController> navBarScreen() {
    return UINavbarController::Instance();
}

void UINavbarController::hideNavBar() {
    if (const auto bar = Instance()) bar->HideAsync().done();
}

Task<> UINavbarController::SetupAsync(Ref<ISetupData> setupData) {
    eventHub().subscribe<HeaderNavOptionsUpdatedEvent>(this, &UINavbarController::applyOptions);
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &UINavbarController::setLockedStates);
    uiSceneManager->OnSceneFocused.connect(this, &UINavbarController::UpdateSelection);
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UINavbarController::DismissAsync() {
    eventHub().unsubscribe(this);
    return UISimpleSceneController::DismissAsync();
}

void UINavbarController::applyOptions(const HeaderNavOptionsUpdatedEvent& event) {
    const NavBarState state = event.options.navBarState;
    if (state == NavBarState::Hidden) {
        HideAsync().done();
    } else if (state != NavBarState::No_Change) {
        showOptions = state;
        ShowAsync().done();
    }
}

Task<> UINavbarController::ShowAsync() {
    if (!isBetweenCasts()) co_return;
    IsShowing = true;
    if (showOptions == NavBarState::Visible) {
        _onShow();
        setLockedStates();
    } else {
        _onShowNoInput();
    }
}

void UINavbarController::setLockedStates() {
    lockedEvents.onRodsLocked(lureSchoolService->isLocked(LureSchoolUnlock::Rods));
}

void UINavbarController::onShowLureSchoolLockedRodsFeature() {
    UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::Rods);
}

void UINavbarController::setCurrentScene(const Handle<UISceneBase>& screen) {
    if (screen == _currentScene) return;
    navButtonPressed();
    _currentScene = screen;
    currentSceneType = classOf(*screen);
}

void UINavbarController::replace(int press, const Handle<UISceneBase>& previous, const Handle<UISceneBase>& opened) {
    if (!opened || !opened->IsShowing) return;
    if (press != presses) {
        // Claiming the bar now would leave the later press's screen up beside this one, with nothing to close it.
        if (opened != _currentScene && !is<UIMainMenuController>(opened)) opened->Dismiss();
        return;
    }
    // One that rose over the bar, as the collections do over a store opened from the header, brings its own close
    // and takes no tab's place: the page beneath is where its close leads back to.
    if (const auto screen = as<UISimpleSceneController>(opened);
        screen && screen->getLowestStackDepth() > getHighestStackDepth())
        return;
    // So does one opened over a page that lies over the bar's own, as the collections that the profile opens over a
    // store from the header: that page stays beneath, the way back once they and the store have closed.
    if (!is<UIMainMenuController>(opened) && opensOverAnotherPage(*uiSceneManager, previous, opened)) return;
    setCurrentScene(opened);
    // The menu brought back is the one the bar last had, kept loaded while away. A page already closed, as the Fish
    // button closes them before the menu comes, is not closed twice.
    if (previous && previous != opened && contains(uiSceneManager->sceneHistory(), previous)) previous->Dismiss();
}

template <class Screen>
Task<> UINavbarController::switchTo(std::string sceneName) {
    const int press = ++presses;
    if (is<Screen>(_currentScene) || refusesMissingScreen(sceneName)) co_return;
    const auto previous = _currentScene;
    replace(press, previous, co_await SceneUtils::LoadSceneAsyncAndShow<Screen>(sceneName));
}

Task<> UINavbarController::OnRodButtonPress() {
    return switchTo<UIRodsModalController>("ui_rods");
}

Task<> UINavbarController::OnSocialButtonPress() {
    return switchTo<UISocialController>("ui_modalMenu_messages");
}

Task<> UINavbarController::OnCollectionsButtonPress() {
    return switchTo<UICollectionsController>("ui_modalMenu_collections");
}

Task<> UINavbarController::OnStoreButtonPress() {
    const int press = ++presses;
    if (is<UIStoreSceneController>(_currentScene)) co_return;
    const auto previous = _currentScene;
    const auto store = co_await navigation().gotoStore({}, /*showNavBar=*/true);
    replace(press, previous, store);
    if (store && press == presses) selectionEvents.onStoreSelected();
}

Task<> UINavbarController::OnGoFishingButtonPress() {
    const int press = ++presses;
    // The lures dismiss the menu behind the bar's back and it stays loaded: it is the bar's page only while it is open.
    if (!is<UIMainMenuController>(_currentScene) || _currentScene != mainMenuInHistory(*uiSceneManager)) {
        const auto previous = _currentScene;
        if (!mainMenuInHistory(*uiSceneManager)) {
            // A page over the lake switches its camera off, and the menu comes only once the view has surfaced from
            // the lures that it may lie over: the pages go first.
            closePages(*uiSceneManager);
            navigation().loadMainMenu();
        }
        co_await waitUntil(this, [this] { return bool(mainMenuInHistory(*uiSceneManager)); });
        replace(press, previous, mainMenuInHistory(*uiSceneManager));
        if (press != presses || !is<UIMainMenuController>(_currentScene)) co_return;
    }
    closePages(*uiSceneManager);
}

void UINavbarController::UpdateSelection(const Handle<UISceneBase>& screen, bool isFocused) {
    if (!isFocused) return;
    if (!screen) {
        if (!currentSceneType) selectionEvents.onMainMenuSelected();
        return;
    }
    if (currentSceneType == classOf(*screen)) _currentScene = screen;

    // The store's button lights itself, and a collection opened from elsewhere replaces nothing.
    if (is<UIRodsModalController>(screen)) {
        _currentScene = screen;
        selectionEvents.onRodsSelected();
    } else if (is<UISocialController>(screen)) {
        _currentScene = screen;
        selectionEvents.onSocialSelected();
    } else if (is<UICollectionsController>(screen)) {
        selectionEvents.onCollectionsSelected();
    } else if (is<UIMainMenuController>(screen)) {
        _currentScene = screen;
        selectionEvents.onMainMenuSelected();
    }
}

} // namespace tidelark
