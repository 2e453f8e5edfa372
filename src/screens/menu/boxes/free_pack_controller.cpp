/*
 * Counts down to the moment the free bag can be opened, and opens it on a tap. The ping, a box
 * update and the component's start lead to refresh, which reads the bag afresh, so nothing about
 * it is stored here. The tap opens the bag through the service, starts the reveal and refreshes
 * once more.
 */
#include "screens/menu/boxes/free_pack_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(FreePackController::FreeBagStateEvents) {
    FIELDS(onNotReady, onReady);
}

DESCRIBE(FreePackController, Component) {
    FIELDS(freeBagStateEvents, timerField);
    METHOD(OnCollectPressed);
    NEEDS(mysteryBoxService);
}

namespace {

// The reference points into the user's data, so there must be a logged-in user with a bag. It is
// fetched for each use and not held over a wait.
const MysteryBoxEntry& freeBag() {
    return *loggedInUser()->mysteryBoxUserData->bronzeBag;
}

} // namespace

void FreePackController::onCreate() {
    eventHub().subscribe<PeriodicPingEvent>(this, &FreePackController::refresh);
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, &FreePackController::refresh);
}

void FreePackController::refresh() const {
    if (freeBag().canBeOpened()) return freeBagStateEvents.onReady();
    timerField->setText(TimeUtilFormatter::timeRemainingFormat(freeBag().openTime - TimeUtil::now()));
    freeBagStateEvents.onNotReady();
}

Task<> FreePackController::OnCollectPressed() {
    // The state is checked at the tap too, since the button's look depends on events raised
    // earlier.
    if (!freeBag().canBeOpened()) co_return;
    const InputLock lock("COLLECT_FREE_PACK_LOCK", BusyIndicator::Allowed);
    const auto contents = co_await mysteryBoxService->openFreeBronzeMysteryBox(loggedInUser());
    makeRef<MultiRewardClaimer>(contents)->run().done();
    // The component may have been destroyed during the wait for the service.
    if (alive()) refresh();
}

} // namespace tidelark
