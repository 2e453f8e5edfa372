/*
 * Runs the adventure screen from opening to dismissal. SetupAsync subscribes to the event hub, and
 * the first adventure record that arrives makes buildPages fill the page models and resolve the
 * promise that set-up waits on. ShowAsync then moves the list to the chosen adventure, loads its
 * background and starts the guide if it is still to be done. From there a change of scroll index
 * moves the selection, and a periodic ping runs the countdown and the notice of the end.
 * _selectedAdventure is the state they share: while it is null, ShowAsync and tick do nothing.
 */
#include "screens/competition/adventures/events_ui_view_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/text/label.h"
#include "screens/common/adventure_seen_marks.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/header_nav_options.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "screens/competition/adventures/ui_widget_event_page.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(EventsUIViewController::Events) {
    FIELDS(onPageLeft, onPageRight);
}
DESCRIBE(EventsUIViewController::MainView) {
    FIELDS(NoArrows, Arrows, Loading, HideBackground, ShowBackground);
}
DESCRIBE(EventsUIViewController::AdventureTimer) {
    FIELDS(NoTimer, HasTimer, TimeExpired);
}
DESCRIBE(EventsUIViewController::States) {
    FIELDS(View, Timer);
}
DESCRIBE(EventsUIViewController, UISimpleSceneController) {
    FIELDS(headerNavOptions, _eventsScrollAdapter, _eventBackground, _adventureTimerTextField, onAdventureGuide,
           _eventPageTemplate, _events, _states);
    METHODS(onLeftArrow, onRightArrow, handleScrollIndexChange, onAdventureGuideComplete);
    NEEDS(guidedStepsManager, inputLockManager, userService);
}

// The page list

SimpleBaseModel::ViewHolderFactory UserAdventureScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UserAdventureViewHolder>;
}

// Inactive children are searched too, so a page widget that is switched off at this moment is
// still found. Without one the handle stays empty and UpdateViews skips the fill.
void UserAdventureViewHolder::CollectViews() {
    SimpleBaseVH::CollectViews();
    _eventPageWidget = root->getComponentInChildren<UIWidgetEventPage>(Include::Inactive);
}

// Hands the widget the model itself, so the category and the newer records that the widget writes
// into it stay with the list.
void UserAdventureViewHolder::UpdateViews(const Ref<SimpleBaseModel>& model) {
    SimpleBaseVH::UpdateViews(model);
    const auto page = as<UserAdventureScrollModel>(model);
    if (!page) return;
    if (_eventPageWidget) _eventPageWidget->setData(page);
    if (page->UpdateAdventureTimeCallback) page->UpdateAdventureTimeCallback(page->UserAdventure);
}

// Set-up and showing

Task<> EventsUIViewController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    if (isInvalid()) co_return;
    // buildPages resets the adapter's items, so the adapter must be initialized before the
    // subscription below can deliver a record. A screen without an adapter does not wait.
    co_await waitUntil(this, [this] { return !_eventsScrollAdapter || _eventsScrollAdapter->IsInitialized(); });
    GameUIUtils::refreshNewAdventures();

    _userService = userService.get();
    _user = _userService->getUser();
    // Set-up data that is absent or of another type leaves the choice empty, which ends in the
    // first page below.
    const auto opening = as<EventsUIViewControllerSetupData>(setupData);
    _selectedAdventure = opening ? opening->UserAdventure : nullptr;

    // The promise must exist before the subscription, because buildPages resolves it only if it is
    // there. The local copy is what set-up waits on, since buildPages drops the member.
    _listReadyTCS.emplace();
    const auto listReady = *_listReadyTCS;
    // An event without definitions still builds the list, empty, so that the screen does not wait for ever.
    eventHub().subscribe<UserAdventureDataUpdatedEvent>(
        this, &EventsUIViewController::buildPages,
        [](const UserAdventureDataUpdatedEvent& event) { return event.adventureData && event.adventure; });
    // The condition holds the ticks back until an adventure is selected.
    eventHub().subscribe<PeriodicPingEvent>(
        this, &EventsUIViewController::tick,
        {this, [this](const PeriodicPingEvent&) { return bool(_selectedAdventure); }});
    // The hub replays the latest record within a frame or two; without one there is nothing to show.
    co_await whenAny({listReady, waitFrames(3)});
    // Asked again after each wait, since the screen may have gone before the coroutine resumes.
    if (isInvalid()) co_return;
    // Still held only if the frames ran out first. With it dropped, a late record can still fill
    // the list but has no promise left to resolve.
    if (_listReadyTCS) _listReadyTCS.reset();
    co_await nextFrame();
    if (isInvalid()) co_return;

    // Empty when no record came in time, or when none of the defined adventures is both active for
    // the player and unexpired. Clearing the selection is what makes ShowAsync return without
    // showing.
    if (_userAdventureModels.empty()) {
        _selectedAdventure = nullptr;
        Dismiss();
        co_return;
    }
    // The one asked for, by its id, or the first page when it has none.
    const auto wanted = _selectedAdventure ? _selectedAdventure->id : std::string();
    const auto page = std::ranges::find_if(_userAdventureModels, [&](const Ref<SimpleBaseModel>& model) {
        return static_cast<const UserAdventureScrollModel&>(*model).UserAdventure->id == wanted;
    });
    // The selection is taken from the page, not from the set-up data, so it is the object that
    // came with the record. An id that has no page falls back to the first one; the list is known
    // not to be empty here.
    _selectedAdventure = static_cast<const UserAdventureScrollModel&>(
                             **(page == _userAdventureModels.end() ? _userAdventureModels.begin() : page))
                             .UserAdventure;
}

// Runs for one record per set-up: it unsubscribes first, so later records do not rebuild the list
// under the player. The page widgets and tick take those up by themselves. Pages follow the order
// of the definitions.
void EventsUIViewController::buildPages(const UserAdventureDataUpdatedEvent& event) {
    eventHub().unsubscribe<UserAdventureDataUpdatedEvent>(this);
    _userAdventureModels.clear();
    _userAdventureModels.reserve(10);
    for (const auto& config : event.adventureData->configs) {
        const auto adventure = valueOr(event.adventure->activeAdventures, config->id);
        // With five definitions, four of them active for the player and one of those expired,
        // three pages are built.
        if (!adventure || adventure->isExpired()) continue;
        auto page = makeRef<UserAdventureScrollModel>(_eventPageTemplate);
        page->UserAdventure = adventure;
        _userAdventureModels.push_back(page);
    }
    if (_eventsScrollAdapter) _eventsScrollAdapter->data.ResetItems(_userAdventureModels);

    const auto running = std::ranges::count_if(
        event.adventureData->configs, [](const Ref<AdventureConfig>& config) { return !config->hasExpired(); });
    if (running > 1) _states.View.FireArrows();
    else _states.View.FireNoArrows();

    if (_listReadyTCS) {
        _listReadyTCS->resolve();
        _listReadyTCS.reset();
    }
}

Task<> EventsUIViewController::ShowAsync() {
    // Without a page the set-up has already dismissed the screen.
    if (!_selectedAdventure) co_return;
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid() || !_selectedAdventure) co_return;
    // Added only after the base show and the check, so a screen that has gone by then leaves no
    // back action behind.
    PushBackAction({this, &EventsUIViewController::processBack});

    // Compares ids, not references: tick may already have replaced the selection with a newer
    // object for the same adventure.
    for (int index = 0; index < std::ssize(_userAdventureModels); ++index) {
        const auto& page = static_cast<const UserAdventureScrollModel&>(*_userAdventureModels[size_t(index)]);
        if (page.UserAdventure->id != _selectedAdventure->id) continue;
        _currentSelectedIndex = index;
        markAsOpened(page.UserAdventure);
        // The jump is not awaited and its failure is dropped, so the background and the guide
        // below go ahead either way.
        if (const auto snap =
                _eventsScrollAdapter ? _eventsScrollAdapter->getComponent<BelGeneralScrollSnap>() : nullptr)
            snap->GotoIndex(index, true).catch_(noOwner, [] {}).done();
        break;
    }

    if (_eventBackground && _selectedAdventure->config) {
        // outcomeOf turns a failed load into a value. Thrown instead, it would end the method here
        // and the guide would not start.
        const Error failed = co_await outcomeOf(
            _eventBackground->setImageUrl(_selectedAdventure->config->metadata.AdventureBackgroundImage));
        if (isInvalid()) co_return;
        if (!failed) _states.View.FireShowBackground();
    }

    // Fires at each showing until onAdventureGuideComplete has recorded the guide as done.
    if (!guidedStepsManager->adventureGuideComplete()) onAdventureGuide();
}

// Sets the header each time the screen gains focus, as another screen may have changed the title
// in between.
Task<> EventsUIViewController::GainFocusAsync() {
    showTitle();
    co_await UISimpleSceneController::GainFocusAsync();
}

void EventsUIViewController::showTitle() {
    if (!headerNavOptions || !_selectedAdventure || !_selectedAdventure->config) return;
    headerNavOptions->onTitleCurrency(_selectedAdventure->config->localizedName());
    headerNavOptions->onNavBarShow();
}

void EventsUIViewController::onAdventureGuideComplete() {
    guidedStepsManager->setAdventureGuideComplete();
}

// Changes only a mark that already exists, looked up by instanceId and not by id; an adventure
// without one is left alone. Once the flag is set the method returns early, so paging back and
// forth does not save again. A failed save is dropped, and the flag stays set in memory.
void EventsUIViewController::markAsOpened(const Ref<UserAdventure>& adventure) {
    if (!adventure || !_user || !_user->clientSettings) return;
    auto& seen = _user->clientSettings->adventuresSeen;
    const auto entry = seen.find(adventure->instanceId);
    if (entry == seen.end() || entry->second.hasAdventureBeenOpened) return;
    seen[adventure->instanceId].hasAdventureBeenOpened = true;
    _userService->updateClientSettings(_user->clientSettings).catch_(noOwner, [] {}).done();
}

// Turning the pages

void EventsUIViewController::handleScrollIndexChange(int index) {
    // Index reports that come before the screen shows are ignored, so they cannot replace the
    // adventure that set-up chose.
    if (!IsShowing || index < 0 || index >= std::ssize(_userAdventureModels)) return;
    const auto page = as<UserAdventureScrollModel>(_userAdventureModels[size_t(index)]);
    if (!page || !page->UserAdventure) return;
    _currentSelectedIndex = index;
    markAsOpened(page->UserAdventure);
    // Must come before showTitle, which reads the title from the selection.
    _selectedAdventure = page->UserAdventure;
    showTitle();
    // The background belongs to the adventure the screen opened on.
    _states.View.FireHideBackground();
}

void EventsUIViewController::onLeftArrow() {
    turnPage(_events.onPageLeft);
}

void EventsUIViewController::onRightArrow() {
    turnPage(_events.onPageRight);
}

// Lets one arrow press through per half second: a second tap after 0.2 seconds finds the lock and
// does nothing, one after 0.6 seconds turns the page again. A lock held by anything else blocks
// the arrows as well.
void EventsUIViewController::turnPage(Event<>& turn) {
    const auto locks = inputLockManager.get();
    if (locks->isLocked()) return;
    locks->addLock(PAGE_INPUT_LOCK);
    // An unlock still pending from an earlier turn would otherwise cut the new lock short.
    _delayedUnlock.kill();
    _delayedUnlock = realDelayedCall(this, 0.5f, [this] {
        if (const auto manager = inputLockManager.get()) manager->removeLock(PAGE_INPUT_LOCK);
    });
    turn();
}

// The countdown and the end

void EventsUIViewController::tick() {
    // While the notice is up, ticks do nothing, so it is not opened again at each ping.
    if (!_selectedAdventure || expiredModalData) return;
    // The server can end an adventure before its time: its news replaces the record, not the adventure shown.
    const auto record = _user ? _user->adventures : nullptr;
    // There are three cases. A record that still has the adventure supplies its newest state; a
    // record without it means that the adventure is over; with no record at all, the selection
    // stays and its own expiration time decides below.
    if (const auto latest = record ? valueOr(record->activeAdventures, _selectedAdventure->id) : nullptr)
        _selectedAdventure = latest;
    else if (record) {
        _states.Timer.TimeExpired();
        showExpiredNotice();
        return;
    }
    // An adventure without an end has no countdown and can finish here only by leaving the record,
    // which is checked above.
    if (!_selectedAdventure->expirationTime) {
        _states.Timer.NoTimer();
        return;
    }
    if (_selectedAdventure->isExpired()) {
        _states.Timer.TimeExpired();
        showExpiredNotice();
        return;
    }
    // The text is set before HasTimer fires, so the label is already up to date when the state
    // changes.
    if (_adventureTimerTextField)
        _adventureTimerTextField->setText(TimeUtilFormatter::timeRemainingFormat(_selectedAdventure->timeRemaining()));
    _states.Timer.HasTimer();
}

// The notice has no close button, so its own way on is Continue, which takes the same path as the
// back action.
void EventsUIViewController::showExpiredNotice() {
    GenericModalData notice{.title = translate("common.alert"),
                            .message = translate("adventures.ended_description"),
                            .showCloseButton = false};
    notice.addButton(translate("common.continue"), {this, &EventsUIViewController::processBack});
    // Set before the popup opens, because tick takes a filled value to mean that the notice is up.
    expiredModalData = notice;
    GenericPopup::show(notice)
        .then(this,
              [this](const DialogResult& answer) {
                  // Put aside by a later dialog, such as a refused claim's, it comes back at the next tick.
                  if (!answer) expiredModalData.reset();
              })
        .done();
}

// With two or more active adventures, back leads to their list; with one or none there is nothing
// to choose between, and the ordinary scene back runs.
void EventsUIViewController::processBack() {
    if (std::ssize(activeAdventures()) < 2) {
        OnProcessSceneBack(this);
        return;
    }
    leave().done();
}

// Loads the list only if none exists yet, so a second is not stacked on it, and waits for it
// before dismissing so that it is in place when this screen goes.
Task<> EventsUIViewController::leave() {
    if (!findComponent<EventsListViewController>())
        co_await SceneUtils::LoadSceneAsyncAndShow<EventsListViewController>("ui_modalMenu_eventList");
    if (isInvalid()) co_return;
    co_await DismissAsync();
}

// Leaving

Task<> EventsUIViewController::DismissAsync() {
    // Comes before the base dismissal, so that pings stop while the screen is closing.
    cleanup();
    co_await UISimpleSceneController::DismissAsync();
}

// Runs on dismissal and again on destruction, so each step has to bear being repeated. Killing the
// delayed call also cancels the unlock it would have done, which is why the lock is removed here
// by hand; otherwise input would stay locked after the screen has gone.
void EventsUIViewController::cleanup() {
    _delayedUnlock.kill();
    if (const auto locks = inputLockManager.get()) locks->removeLock(PAGE_INPUT_LOCK);
    expiredModalData.reset();
    // The hub may be gone already when the program closes, so it is asked for only while it
    // exists.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

void EventsUIViewController::onDisable() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

void EventsUIViewController::onDestroy() {
    UISimpleSceneController::onDestroy();
    cleanup();
}

} // namespace tidelark
