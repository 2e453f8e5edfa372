// The running adventures, one row each, for when there is more than one: title, time left, goals done, rewards
// waiting, difficulty, and a mark on those not opened yet. A row opens its adventure on top of the list.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/async/callback.h"
#include "engine/scene/component.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class BelSlider;
class Label;
class UserServiceApi;
class WebImage;
struct ClientSettingsUpdatedEvent;
struct User;
struct UserAdventure;
struct UserAdventureDataUpdatedEvent;

// Data for one row: the name of its template, the adventure to show and what to call when it is
// pressed.
class EventsListEntryScrollModel : public SimpleBaseModel {
public:
    EventsListEntryScrollModel(std::string templateName, Ref<tidelark::UserAdventure> adventure,
                               Action<Ref<tidelark::UserAdventure>> onClick);
    ViewHolderFactory GetNewModelViewHolder() const override;

    // The member shares its name with the type, so inside this class the bare name means the
    // member and the type needs its namespace.
    Ref<tidelark::UserAdventure> UserAdventure;
    Action<Ref<tidelark::UserAdventure>> OnClickCallback;
};

// Listens for adventure updates only between ShowAsync and HideAsync, and relies on the hub's
// immediate first event to fill the list.
class EventsListViewController : public UISimpleSceneController, public ILocalization {
public:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    void onCloseButton();
    void localizeText() override;

private:
    DESCRIBED;

    void onAdventureDataUpdated(const UserAdventureDataUpdatedEvent& event);
    void onClientSettingsUpdated(const ClientSettingsUpdatedEvent& event);
    void openAdventure(const Ref<UserAdventure>& adventure);
    Task<> showAdventure(Ref<UserAdventure> adventure);

    Handle<BelGeneralScrollAdapter> _scrollList;
    /// The name of the row template.
    std::string _adventureEntryTemplate;
    // One of the two fires after each adventure update, depending on whether any rows were made.
    Event<> _onStateOn, _onStateOnNoEvents;
    // Rebuilt from scratch at each adventure update, so don't keep positions in it between
    // updates.
    std::vector<Ref<SimpleBaseModel>> _models;
};

// A row can be bound repeatedly, to the same adventure or another, so SetData has to set afresh
// whatever depends on the adventure.
class UIWidgetEventListRow : public Component {
public:
    void SetData(const Ref<UserAdventure>& userAdventure, Action<Ref<UserAdventure>> onClickCallback);
    void HandleOnClicked();

    void onCreate() override;
    void onStart() override;

private:
    DESCRIBED;

    // Called both from SetData and on each periodic ping.
    void refreshTimeLeft();

    Handle<Label> _timeRemainingTextField, _titleTextField, _descriptionTextField;
    Handle<BelSlider> _overallProgressBar;
    Handle<Label> _currentProgressTextField, _totalAmountTextField, _collectableGoalCountTextField;
    Handle<WebImage> _adventureBackgroundImage, _adventureBadgeImage;
    Event<> _onDefaultState, _onCompletedState, _onCollectState;
    // Carries a flag, unlike its neighbours, because the mark can be combined with the default,
    // completed and collect states.
    Event<bool> _onNewState;
    Event<> _onEasyState, _onMediumState, _onHardState;
    Event<> _onHasTimeState, _onTimeEndedState;

    Handle<UserServiceApi> _userService;
    Ref<User> _user;
    // Set by SetData once validation has passed; the ping and the click handler check it, as both
    // can come before that.
    Ref<UserAdventure> _userAdventure;
    Action<Ref<UserAdventure>> _onClickCallback;
    // onCreate overwrites this with the result of its handle check. While it is false, SetData and
    // refreshTimeLeft do nothing.
    bool _passedValidation = true;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
