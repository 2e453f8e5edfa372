/*
 * Shows one bag slot in its current state, and opens the bag or the slot modal on a tap. A box
 * update fetches the slot's entry again through refreshEntry, and refreshState then derives the
 * state from that entry and raises the matching event. While a bag is unlocking, each ping renews
 * its price and timer until the open time has passed. The tap handler and localizeText rely on the
 * state stored last, so they must follow a refresh.
 */
#include "screens/menu/boxes/h2h_mystery_box_controller.h"

#include "core/numbers/number_extensions.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/game_ui_utils.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "screens/rewards/slots/ui_speed_up_box_controller.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(H2HMysteryBoxController::StateEvents) {
    FIELDS(onEmpty, onAnimate, onLocked, onUnlocking, onReady, onShowEmptyTooltip);
}

DESCRIBE(H2HMysteryBoxController::ContentEvents) {
    FIELDS(onTitleText, onButtonText, onTimerText);
}

DESCRIBE(H2HMysteryBoxController, Component) {
    FIELDS(slotIndex, stateEvents, contentEvents, boxImage, _timeToOpen, _price);
    METHODS(onButtonPress, refreshState, localizeText);
    NEEDS(mysteryBoxService, userService);
}

namespace {

using State = H2HMysteryBoxController::MysteryBoxSlotState;

// Names only the largest unit that reaches one and drops the rest: 90 minutes are shown as one
// hour. A single day has a text of its own, without a number, so 36 hours are shown as that day.
std::string largestUnitOf(Duration duration) {
    if (duration.days() == 1) return translate("common.time.day");
    const std::pair<int, const char*> units[] = {{duration.days(), "common.time.days"},
                                                 {duration.hours(), "common.short-time-hours"},
                                                 {duration.minutes(), "common.short-time-minutes"},
                                                 {duration.seconds(), "common.short-time-seconds"}};
    for (const auto& [count, key] : units)
        if (count >= 1) return translate(key, {{"value", std::to_string(count)}});
    // Less than a second leaves the label empty.
    return {};
}

} // namespace

void H2HMysteryBoxController::refreshEntry() {
    userEntry = loggedInUser()->mysteryBoxUserData->entryInSlot(slotIndex);
    if (userEntry) {
        const auto path = GameUIUtils::getPathForMysteryBoxImage(*userEntry);
        // Updates come often for the same bag, so the image is loaded only when its path has
        // changed.
        if (boxImage->imageUrl != path) boxImage->setResourceImageDefaultOnFail(path).done();
    }
    refreshState();
}

// The order of the checks decides the state: locked comes before speeding up, and that before
// opening. An entry that passes none of them gets DEFAULT and raises no event, so the look shown
// before stays.
void H2HMysteryBoxController::refreshState() {
    if (!userEntry) {
        mysteryBoxSlotState = State::EMPTY;
        stateEvents.onEmpty();
    } else if (userEntry->locked) {
        mysteryBoxSlotState = State::LOCKED;
        showLocked();
    } else if (userEntry->canBeSpeedUp()) {
        mysteryBoxSlotState = State::UNLOCKING;
        // The texts are filled in before the event, so that what it brings up already has its
        // price and time.
        showCountdown();
        stateEvents.onUnlocking();
    } else if (userEntry->canBeOpened()) {
        mysteryBoxSlotState = State::READY;
        stateEvents.onReady();
    } else {
        mysteryBoxSlotState = State::DEFAULT;
    }
}

void H2HMysteryBoxController::showLocked() {
    showTimeToOpen();
    const auto boxes = mysteryBoxService.get();
    (boxes->isNewEntry(slotIndex) ? stateEvents.onAnimate : stateEvents.onLocked)();
    // The reset comes after the question whether the entry is new, so that it cannot affect the
    // answer used for this event.
    boxes->resetSlotEntry(slotIndex);
}

void H2HMysteryBoxController::showTimeToOpen() const {
    // The entry's own duration goes through the user service first, so the label may differ from
    // the stored time.
    const auto duration = userService->getDurationToOpenBag(userEntry->durationToOpen.toDuration());
    _timeToOpen->setText(largestUnitOf(duration));
}

void H2HMysteryBoxController::showCountdown() const {
    const float price = mysteryBoxService->getSpeedUpCost(userEntry).price;
    _price->setText(translate("mysterybox-open", {{"value", NumberExtensions::toBigRoundedF(price, "N0")}}));
    contentEvents.onTimerText(TimeUtilFormatter::timeRemainingFormat(userEntry->openTime - TimeUtil::now()));
}

void H2HMysteryBoxController::onPing() {
    if (mysteryBoxSlotState != State::UNLOCKING || !userEntry) return;
    showCountdown();
    // refreshState looks at the same entry again here, without fetching it, since only time has
    // passed.
    if (userEntry->openTime < TimeUtil::now()) refreshState();
}

// Only these two states have texts to renew here. The ready texts are passed on as keys, while the
// locked title is translated first.
void H2HMysteryBoxController::localizeText() {
    if (mysteryBoxSlotState == State::READY) {
        contentEvents.onTitleText("common.ready-imperative");
        contentEvents.onButtonText("common.open-imperative");
    } else if (mysteryBoxSlotState == State::LOCKED) {
        contentEvents.onTitleText(translate("common.label-tap-to-unlock"));
        showTimeToOpen();
    }
}

void H2HMysteryBoxController::onButtonPress() {
    if (!userEntry) stateEvents.onShowEmptyTooltip();
    else if (mysteryBoxSlotState == State::READY) claim().done();
    else
        SceneUtils::LoadSceneAsyncAndShow("ui_modal_speedUpBox", makeRef<UISpeedUpBoxController::SetupData>(userEntry))
            .done();
}

Task<> H2HMysteryBoxController::claim() {
    InputLock lock("MYSTERY_BOX_SLOT_INPUT_LOCK", BusyIndicator::Allowed);
    const auto contents = co_await mysteryBoxService->openMysteryBox(loggedInUser(), userEntry);
    // The reveal is awaited below, so without this release the lock would last until the player
    // had finished with it.
    lock.release();
    co_await makeRef<MultiRewardClaimer>(contents)->run();
    // The opened bag may have left the slot, so the entry is fetched again and not merely judged
    // again.
    if (alive()) refreshEntry();
}

} // namespace tidelark
