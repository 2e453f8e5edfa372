/*
 * Drives the menu button that shows one of the player's active adventures, with its banner,
 * progress, remaining time and state. New adventure data replaces the list and picks what to show:
 * first an adventure with rewards to collect, otherwise the next in turn. The chosen record and
 * its index are shared state that the drawing methods and the open action read. A periodic ping
 * renews only the time text, while tutorial and lure school events go through the same step to the
 * next adventure. A second, simpler widget just opens the events screen.
 */
#include "screens/competition/adventures/adventure_menu_button_widget_controller.h"

#include "core/events/event_bus.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(AdventureMenuButtonWidgetController, Component) {
    FIELDS(_buttonObject, _adventureTimeRemainingTextField, _adventureBannerImage, _adventureLogoImage,
           _completedAmountTextField, _completedAmountProgressbar, _collectRewardsTextField);
    FIELDS(onHasAdventures, onAdventureCollectablesAvailable, onAdventureEnded, onAdventureComplete, onAdventureLocked);
    METHODS(OpenAdventuresScene, OnFeatureLockedButton, ShowNextAdventure);
    NEEDS(lureSchoolService);
}
DESCRIBE(EventsWidgetController, Component) {
    METHOD(OpenEventsScene);
}

namespace {

// Either kind of reward counts. This test decides which adventure is shown first, whether the
// button moves on, and which state it takes.
bool hasRewardsWaiting(const UserAdventure& adventure) {
    return adventure.hasTierRewardsToClaim() || adventure.hasItemRewardsToClaim();
}

} // namespace

void AdventureMenuButtonWidgetController::onCreate() {
    if (_adventureTimeRemainingTextField) _adventureTimeRemainingTextField->setText("");
    // Either event source may be absent, and the button then keeps its first look until something
    // calls it directly.
    if (EventHub::instanceValid()) {
        eventHub().subscribe<UserAdventureDataUpdatedEvent>(this,
                                                            &AdventureMenuButtonWidgetController::onAdventureData);
        eventHub().subscribe<PeriodicPingEvent>(this, &AdventureMenuButtonWidgetController::updateTime);
        eventHub().subscribe<LureSchoolUpdatedEvent>(this, &AdventureMenuButtonWidgetController::ShowNextAdventure);
    }
    if (EventBusRef::instanceValid())
        eventBus().Subscribe<FTUECompleteEvent>(this, &AdventureMenuButtonWidgetController::ShowNextAdventure);
    // Until the first record comes the button shows no adventure, or its locked look.
    setButtonState();
}

// Without the service, adventures count as unlocked.
bool AdventureMenuButtonWidgetController::adventuresLocked() const {
    const auto school = lureSchoolService.get();
    return school && school->isLocked(LureSchoolUnlock::Adventures);
}

void AdventureMenuButtonWidgetController::onAdventureData(const UserAdventureDataUpdatedEvent& event) {
    _displayingAdventureIndex = 0;
    // An event without data leaves an empty list, which makes ShowNextAdventure() clear the
    // button.
    _adventures = event.adventure ? event.adventure->getActiveAdventures() : std::vector<Ref<UserAdventure>>{};
    // The new data brings new records, so the one on display is exchanged for its namesake by
    // instance id. Otherwise the check for waiting rewards in ShowNextAdventure() would read the
    // old record.
    if (_userAdventure) {
        const auto same = std::ranges::find(_adventures, _userAdventure->instanceId, &UserAdventure::instanceId);
        if (same != _adventures.end()) _userAdventure = *same;
    }
    const auto waiting = std::ranges::find_if(
        _adventures, [](const Ref<UserAdventure>& adventure) { return hasRewardsWaiting(*adventure); });
    if (waiting != _adventures.end()) SetDisplayedAdventure((*waiting)->instanceId);
    else ShowNextAdventure();
}

// An empty or unknown id leaves the display as it is.
void AdventureMenuButtonWidgetController::SetDisplayedAdventure(const std::string& adventureID) {
    if (adventureID.empty()) return;
    const auto found = std::ranges::find(_adventures, adventureID, &UserAdventure::instanceId);
    if (found == _adventures.end()) return;
    _userAdventure = *found;
    // The index follows the choice, so that the next step goes on from here and not from where the
    // turn was before.
    _displayingAdventureIndex = int(found - _adventures.begin());
    refresh();
}

void AdventureMenuButtonWidgetController::ShowNextAdventure() {
    if (_adventures.empty()) {
        _userAdventure = nullptr;
        setButtonState();
        return;
    }
    // A single adventure is drawn again without moving on, even if it has rewards waiting, so its
    // progress and state are renewed.
    if (_adventures.size() == 1) {
        _userAdventure = _adventures.front();
        _displayingAdventureIndex = 0;
        refresh();
        return;
    }
    // With several adventures, one that has rewards to collect keeps its place, so that the turn
    // does not carry it out of sight.
    if (_userAdventure && hasRewardsWaiting(*_userAdventure)) return;
    // Wraps at the end: with three adventures and index 2, the step gives 3, which becomes 0.
    if (++_displayingAdventureIndex >= std::ssize(_adventures)) _displayingAdventureIndex = 0;
    _userAdventure = _adventures[size_t(_displayingAdventureIndex)];
    refresh();
}

void AdventureMenuButtonWidgetController::refresh() {
    // The banner needs both the adventure's config and an image in the scene. A failed load is
    // ignored and the rest of the button is still drawn.
    if (_userAdventure && _userAdventure->config && _adventureBannerImage)
        _adventureBannerImage->setImageUrl(_userAdventure->config->metadata.AdventureButtonImage)
            .catch_(noOwner, [] {})
            .done();
    // Comes before the null check, because the state must also be set when there is no adventure
    // to show.
    setButtonState();
    if (!_userAdventure) return;
    const auto done = std::ranges::count_if(
        _userAdventure->items, [](const Ref<UserAdventure::Item>& goal) { return goal->isAccomplished(); });
    const auto count = std::ssize(_userAdventure->items);
    if (_completedAmountTextField) _completedAmountTextField->setText(formatText("{0}/{1}", done, count));
    if (_completedAmountProgressbar) {
        _completedAmountProgressbar->setMinValue(0);
        // The range is set before the value, so the value is judged against this adventure's goals
        // and not the last one's. With 3 of 8 goals done, the maximum is 8 and the value 3.
        _completedAmountProgressbar->setMaxValue(float(count));
        _completedAmountProgressbar->SetValue(float(done));
    }
    // Without this the time of the adventure shown before would stay until the next ping.
    updateTime();
}

void AdventureMenuButtonWidgetController::setButtonState() {
    // The lock comes first and keeps the button visible even with no adventure, so that its locked
    // look can be seen.
    if (adventuresLocked()) {
        if (_buttonObject) _buttonObject->setActive(true);
        onAdventureLocked();
        return;
    }
    if (!_userAdventure) {
        if (_buttonObject) _buttonObject->setActive(false);
        return;
    }
    if (_buttonObject) _buttonObject->setActive(true);
    // The order sets the priority: an expired adventure with rewards left is still shown as
    // collectable, and one that is both expired and complete is shown as ended.
    if (hasRewardsWaiting(*_userAdventure)) onAdventureCollectablesAvailable();
    else if (_userAdventure->isExpired()) onAdventureEnded();
    else if (_userAdventure->adventureFullyCompleted()) onAdventureComplete();
    else onHasAdventures();
}

void AdventureMenuButtonWidgetController::updateTime() {
    if (!_adventureTimeRemainingTextField) return;
    // No adventure, or one without an end time, gives an empty text.
    const auto end = _userAdventure ? _userAdventure->expirationTime : std::nullopt;
    _adventureTimeRemainingTextField->setText(
        end ? TimeUtilFormatter::timeRemainingFormat(*end - TimeUtil::gameTimeNow()) : std::string());
}

void AdventureMenuButtonWidgetController::OpenAdventuresScene() {
    // With several adventures the player chooses from a list. Otherwise the events screen opens
    // directly on the one displayed, and the setup data carries null if there is none.
    if (_adventures.size() > 1) {
        SceneUtils::LoadSceneAsyncAndShow<EventsListViewController>("ui_modalMenu_eventList").done();
        return;
    }
    const auto setupData = makeRef<EventsUIViewControllerSetupData>();
    setupData->UserAdventure = _userAdventure;
    SceneUtils::LoadSceneAsyncAndShow<EventsUIViewController>("ui_events", setupData).done();
}

void AdventureMenuButtonWidgetController::OnFeatureLockedButton() {
    UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::Adventures);
}

// Opens the same screen without setup data, so no particular adventure is passed on.
void EventsWidgetController::OpenEventsScene() {
    SceneUtils::LoadSceneAsyncAndShow<EventsUIViewController>("ui_events").done();
}

} // namespace tidelark
