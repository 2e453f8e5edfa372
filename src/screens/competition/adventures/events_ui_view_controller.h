// The adventure screen: one page for each running adventure, turned by swipes or the arrows, with the header's title,
// the background and the countdown of the page that is shown.
#pragma once

#include "core/startup/needs.h"
#include "engine/tween/tween.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "ui_framework/dialogs/generic_modal_data.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

class InputLockManager;
class GuidedStepsManager;
class BelGeneralScrollAdapter;
class BelGeneralScrollSnap;
class HeaderNavOptions;
class Label;
class UIWidgetEventPage;
class UserServiceApi;
class WebImage;
struct User;

// Set-up uses the id of this adventure to find its page and then shows the record's own object,
// which may be newer.
struct EventsUIViewControllerSetupData : ISetupData {
    /// Empty opens the first page.
    Ref<tidelark::UserAdventure> UserAdventure;
};

// The data of one page, shared by the screen's list and the page widget. The widget writes newer
// records and the chosen category back into it, so both see the same state.
class UserAdventureScrollModel : public SimpleBaseModel {
public:
    explicit UserAdventureScrollModel(Handle<RectTransform> pageTemplate) { Template = std::move(pageTemplate); }
    ViewHolderFactory GetNewModelViewHolder() const override;

    // Replaced when a new record arrives. Compare adventures by id, as two objects can stand for
    // the same one.
    Ref<tidelark::UserAdventure> UserAdventure;
    // Optional. UpdateViews calls it after the widget has been given the model.
    Action<Ref<tidelark::UserAdventure>> UpdateAdventureTimeCallback;
    /// The goal category the page shows; the page keeps it across refills.
    std::string categoryFilter;
};

class UserAdventureViewHolder : public SimpleBaseVH {
public:
    void CollectViews() override;
    // An exact match of types: a class derived from the model would be refused.
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(UserAdventureScrollModel); }
    void UpdateViews(const Ref<SimpleBaseModel>& model) override;

private:
    Handle<UIWidgetEventPage> _eventPageWidget;
};

// SetupAsync has to finish before ShowAsync, because it picks the adventure to show and leaves
// none if the screen should not open.
class EventsUIViewController : public UISimpleSceneController {
public:
    struct Events {
        Event<> onPageLeft, onPageRight;
    };
    struct MainView {
        Event<> NoArrows, Arrows, Loading, HideBackground, ShowBackground;
        void FireNoArrows() { NoArrows(); }
        void FireArrows() { Arrows(); }
        void FireLoading() { Loading(); }
        void FireHideBackground() { HideBackground(); }
        void FireShowBackground() { ShowBackground(); }
    };
    struct AdventureTimer {
        Event<> NoTimer, HasTimer, TimeExpired;
    };
    struct States {
        MainView View;
        AdventureTimer Timer;
    };

    // turnPage adds the lock under this name, and both the delayed call and cleanup remove it by
    // the same name.
    static constexpr const char* PAGE_INPUT_LOCK = "ADVENTURE_PAGE_INPUT_LOCK";

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> GainFocusAsync() override;
    Task<> DismissAsync() override;
    Task<> ShowAsync() override;

    void onLeftArrow();
    void onRightArrow();
    void handleScrollIndexChange(int index);
    void onAdventureGuideComplete();

    // Null until set-up chooses a page, unless the set-up data named an adventure, and null again
    // if no page could be built.
    const Ref<UserAdventure>& selectedAdventure() const { return _selectedAdventure; }
    int pageCount() const { return int(_userAdventureModels.size()); }

    void onDisable() override;
    void onDestroy() override;

private:
    DESCRIBED;

    void buildPages(const UserAdventureDataUpdatedEvent& event);
    void tick();
    void showExpiredNotice();
    void processBack();
    Task<> leave();
    void markAsOpened(const Ref<UserAdventure>& adventure);
    void showTitle();
    void turnPage(Event<>& turn);
    void cleanup();

    Handle<HeaderNavOptions> headerNavOptions;
    Handle<BelGeneralScrollAdapter> _eventsScrollAdapter;
    Handle<WebImage> _eventBackground;
    Handle<Label> _adventureTimerTextField;
    Event<> onAdventureGuide;
    Handle<RectTransform> _eventPageTemplate;
    Events _events;
    States _states;

    Handle<UserServiceApi> _userService;
    // Read once in set-up. tick looks in it for the current record and markAsOpened for the seen
    // marks; both accept null.
    Ref<User> _user;
    // In the order of the definitions. Each element must be a UserAdventureScrollModel, because
    // set-up and ShowAsync cast without checking.
    std::vector<Ref<SimpleBaseModel>> _userAdventureModels;
    // Follows the page shown, and tick swaps in the newest object for the same id.
    Ref<UserAdventure> _selectedAdventure;
    // Filled while the notice of the end is up, which also stops tick.
    std::optional<GenericModalData> expiredModalData;
    // Filled from just before the subscription until the first record arrives or set-up stops
    // waiting.
    std::optional<Promise<>> _listReadyTCS;
    int _currentSelectedIndex = 0;
    // The pending removal of the page lock. Whoever kills it must see to the lock.
    Tween _delayedUnlock;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<InputLockManager> inputLockManager;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
