/*
 * Shows the player's running adventures as a list and opens the one that is pressed. While shown,
 * the controller listens to the event hub: an adventure update rebuilds the row models, while a
 * settings update only rebinds the visible rows. Each model carries an adventure and a callback,
 * which its view holder passes to the row's SetData. A press travels back through that callback to
 * openAdventure and showAdventure, which waits until the adventure's screen is dismissed. Rows
 * also refresh their time left on a periodic ping.
 */
#include "screens/competition/adventures/events_list_view_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/game_ui_utils.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(EventsListViewController, UISimpleSceneController) {
    FIELDS(_scrollList, _adventureEntryTemplate, _onStateOn, _onStateOnNoEvents);
    METHODS(onCloseButton);
}

DESCRIBE(UIWidgetEventListRow, Component) {
    FIELDS(_timeRemainingTextField, _titleTextField, _descriptionTextField, _overallProgressBar,
           _currentProgressTextField, _totalAmountTextField, _collectableGoalCountTextField, _adventureBackgroundImage,
           _adventureBadgeImage, _onDefaultState, _onCompletedState, _onCollectState, _onNewState, _onEasyState,
           _onMediumState, _onHardState, _onHasTimeState, _onTimeEndedState);
    METHODS(HandleOnClicked);
    NEEDS(userService);
}

namespace {

class EventsListEntryViewHolder : public ControllerVH<EventsListEntryScrollModel, UIWidgetEventListRow> {
    void bind(const Ref<EventsListEntryScrollModel>& model) override {
        controller->SetData(model->UserAdventure, model->OnClickCallback);
    }
};

} // namespace

EventsListEntryScrollModel::EventsListEntryScrollModel(std::string templateName, Ref<tidelark::UserAdventure> adventure,
                                                       Action<Ref<tidelark::UserAdventure>> onClick)
    : SimpleBaseModel(std::move(templateName)),
      UserAdventure(std::move(adventure)),
      OnClickCallback(std::move(onClick)) {}

SimpleBaseModel::ViewHolderFactory EventsListEntryScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<EventsListEntryViewHolder>;
}

Task<> EventsListViewController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have been destroyed while the base class was showing it, and subscribing
    // would then use a dead object.
    if (!alive()) co_return;
    // The hub tells the present adventures at once, and that fills the list.
    eventHub().subscribe<ClientSettingsUpdatedEvent>(this, &EventsListViewController::onClientSettingsUpdated);
    eventHub().subscribe<UserAdventureDataUpdatedEvent>(this, &EventsListViewController::onAdventureDataUpdated);
}

Task<> EventsListViewController::HideAsync() {
    // This is a plain function and not a coroutine, so the unsubscribing happens at the call,
    // before the base class begins to hide. Showing the screen again subscribes anew and so
    // refills the list.
    eventHub().unsubscribe<UserAdventureDataUpdatedEvent>(this);
    return UISimpleSceneController::HideAsync();
}

void EventsListViewController::onAdventureDataUpdated(const UserAdventureDataUpdatedEvent& event) {
    GameUIUtils::refreshNewAdventures();
    // Cleared before the checks, so an event without adventure or data ends in an empty list and
    // the no-events state.
    _models.clear();
    if (event.adventure && event.adventureData) {
        const Action<Ref<UserAdventure>> open(this, &EventsListViewController::openAdventure);
        // Rows follow the order of the configurations, not that of the player's active adventures.
        // With four configurations, three of them active and one of those expired, two rows
        // remain.
        for (const auto& config : event.adventureData->configs) {
            const auto adventure = valueOr(event.adventure->activeAdventures, config->id);
            if (adventure && !adventure->isExpired())
                _models.push_back(makeRef<EventsListEntryScrollModel>(_adventureEntryTemplate, adventure, open));
        }
    }
    _scrollList->data.ResetItems(_models);
    (_models.empty() ? _onStateOnNoEvents : _onStateOn)();
}

void EventsListViewController::onClientSettingsUpdated(const ClientSettingsUpdatedEvent&) {
    GameUIUtils::refreshNewAdventures();
    // The mark for unopened adventures is read from the client settings at each SetData, so
    // rebinding is enough and the models can stay.
    _scrollList->rebindVisibleRows();
}

void EventsListViewController::localizeText() {
    // Rows fetch their translated texts in SetData, so binding them again brings them into the new
    // language.
    if (_scrollList) _scrollList->rebindVisibleRows();
}

// The row callback returns nothing, so the task is started here and left to run on its own.
void EventsListViewController::openAdventure(const Ref<UserAdventure>& adventure) {
    showAdventure(adventure).done();
}

// The adventure is taken by value so that the coroutine's frame owns a reference to it; the
// caller's may be gone after the first suspension.
Task<> EventsListViewController::showAdventure(Ref<UserAdventure> adventure) {
    auto setupData = makeRef<EventsUIViewControllerSetupData>();
    setupData->UserAdventure = std::move(adventure);
    const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<EventsUIViewController>("ui_events", setupData);
    if (!screen) co_return;
    // This wait lasts as long as the adventure is open, and the list may be destroyed meanwhile,
    // which is why alive() is tested afterwards.
    co_await screen->dismissTask();
    // The adventure named the header after itself; the list takes it back.
    if (alive()) _internalGainFocusAsync();
}

void EventsListViewController::onCloseButton() {
    OnProcessSceneBack(this);
}

void UIWidgetEventListRow::onCreate() {
    _userService = userService.get();
    _user = _userService->getUser();
    // The title and the collectable count are left out because they are optional: SetData checks
    // each of them where it is used.
    _passedValidation = _timeRemainingTextField && _descriptionTextField && _overallProgressBar &&
                        _currentProgressTextField && _totalAmountTextField && _adventureBackgroundImage &&
                        _adventureBadgeImage;
}

void UIWidgetEventListRow::onStart() {
    // A ping can arrive before the row has an adventure; refreshTimeLeft returns early then.
    eventHub().subscribe<PeriodicPingEvent>(this, [this] { refreshTimeLeft(); });
}

void UIWidgetEventListRow::SetData(const Ref<UserAdventure>& userAdventure,
                                   Action<Ref<UserAdventure>> onClickCallback) {
    if (!_passedValidation) return;
    _userAdventure = userAdventure;
    _onClickCallback = std::move(onClickCallback);
    const auto& adventure = *userAdventure;
    const auto& config = *adventure.config;

    // With ten configured goals, four accomplished, one of those claimed and a tier reward
    // waiting, completed is 4, total is 10 and collectable is 3 + 1 = 4. Waiting tier rewards add
    // one in total, however many tiers are ready.
    const auto completed =
        std::ranges::count_if(adventure.items, [](const auto& item) { return item->isAccomplished(); });
    // Taken from the configuration and not from the player's items, so a goal without an item
    // would still count towards the total.
    const auto total = std::ssize(config.items);
    const auto collectable =
        std::ranges::count_if(adventure.items,
                              [](const auto& item) { return item->isAccomplished() && !item->rewardClaimed; }) +
        (adventure.hasTierRewardsToClaim() ? 1 : 0);

    if (_titleTextField) _titleTextField->setText(config.localizedName());
    _descriptionTextField->setText(config.localizedDescription());
    if (_collectableGoalCountTextField)
        _collectableGoalCountTextField->setText(
            collectable == 0
                ? ""
                : translate("adventures.collection-available-count", {{"value", formatNumber(collectable, "N0")}}));
    _overallProgressBar->setMinValue(0);
    _overallProgressBar->setMaxValue(float(total));
    _overallProgressBar->setValue(float(completed));
    // Both numbers are padded to two digits: 4 of 10 reads "04" and "/10".
    _currentProgressTextField->setText(formatText("{0:00}", completed));
    _totalAmountTextField->setText(formatText("/{0:00}", total));
    // Fills in the time at once, so a newly bound row need not wait for the next ping.
    refreshTimeLeft();
    // The empty handler swallows a failed load, so a missing picture doesn't disturb the rest of
    // the row.
    _adventureBackgroundImage->setImageUrl(config.metadata.AdventureBackgroundImage).catch_(noOwner, [] {}).done();
    _adventureBadgeImage->setImageUrl(config.metadata.AdventureHeaderImage).catch_(noOwner, [] {}).done();

    const auto& seen = _userService->getUser()->clientSettings->adventuresSeen;
    const auto mark = findValue(seen, adventure.instanceId);
    // An adventure without a mark counts as new, as does one marked but not opened. The event is
    // fired with false as well, so a row bound to another adventure loses the mark.
    _onNewState(!mark || !mark->hasAdventureBeenOpened);
    // Collecting comes before completion: with all ten goals done and one reward unclaimed, the
    // row shows that there is something to collect.
    if (collectable > 0) _onCollectState();
    else if (completed == total) _onCompletedState();
    else _onDefaultState();

    // A difficulty other than these three fires none of the events.
    if (config.difficulty == AdventureConfig::DIFFICULTY_EASY) _onEasyState();
    else if (config.difficulty == AdventureConfig::DIFFICULTY_MEDIUM) _onMediumState();
    else if (config.difficulty == AdventureConfig::DIFFICULTY_HARD) _onHardState();

    (adventure.isExpired() ? _onTimeEndedState : _onHasTimeState)();
}

void UIWidgetEventListRow::refreshTimeLeft() {
    if (!_userAdventure || !_passedValidation) return;
    // An adventure without an expiration time gets an empty text. Only the text is renewed here;
    // whether the time has ended is decided in SetData.
    _timeRemainingTextField->setText(
        _userAdventure->expirationTime
            ? TimeUtilFormatter::timeRemainingFormat(*_userAdventure->expirationTime - TimeUtil::gameTimeNow())
            : "");
}

void UIWidgetEventListRow::HandleOnClicked() {
    if (_userAdventure && _onClickCallback) _onClickCallback(_userAdventure);
}

} // namespace tidelark
