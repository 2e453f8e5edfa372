// The bar of five buttons below the hub screens. It shows as the focused screen asks, but only between casts, and it
// never enters the history or takes the focus.
// Interface: the hub screens show and hide the bar.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/header_options.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <typeindex>

namespace tidelark {

class UISceneManager;
class LureSchoolServiceApi;
class UINavbarController : public UISimpleSceneController {
public:
    /// Each lights one button.
    struct SelectionEvents {
        Event<> onMainMenuSelected;
        Event<> onRodsSelected;
        Event<> onCollectionsSelected;
        Event<> onSocialSelected;
        Event<> onStoreSelected;
    };
    struct LockedEvents {
        Event<bool> onRodsLocked;
    };

    /// A button has changed the current screen.
    Signal<> navButtonPressed;

    static Handle<UINavbarController> Instance();
    static void hideNavBar();

    /// The screen that the next press replaces.
    const Handle<UISceneBase>& currentScene() const { return _currentScene; }
    void setCurrentScene(const Handle<UISceneBase>& screen);

    Task<> OnGoFishingButtonPress();
    Task<> OnRodButtonPress();
    Task<> OnSocialButtonPress();
    Task<> OnCollectionsButtonPress();
    Task<> OnStoreButtonPress();
    void onShowLureSchoolLockedRodsFeature();

    void setLockedStates();
    void UpdateSelection(const Handle<UISceneBase>& screen, bool isFocused);

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

private:
    DESCRIBED;

    void applyOptions(const HeaderNavOptionsUpdatedEvent& event);
    template <class Screen>
    Task<> switchTo(std::string sceneName);
    /// Nothing changes when `opened` is empty, so that a failure leaves the player on a screen. A later press has
    /// taken over when `press` is not the last: `opened` then goes again, unless it is the menu beneath.
    void replace(int press, const Handle<UISceneBase>& previous, const Handle<UISceneBase>& opened);

    static inline thread_local Handle<UINavbarController> instance;

    Event<> _onShowNoInput;
    SelectionEvents selectionEvents;
    LockedEvents lockedEvents;

    std::optional<std::type_index> currentSceneType;
    Handle<UISceneBase> _currentScene;
    /// Counts the presses, so that a screen that loaded slowly does not replace the one pressed after it.
    int presses = 0;
    NavBarState showOptions = NavBarState::No_Change;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
