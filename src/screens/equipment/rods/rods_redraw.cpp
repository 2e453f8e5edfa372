// The view in which a perk's value is drawn again, for cash.
#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "screens/equipment/rods/rod_perk_row_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {
namespace {

constexpr const char* drawInputLock = "PERK_DRAW_INPUT_LOCK";
constexpr float suspenseSeconds = 1;
constexpr float secondsPerValue = 0.5f;

} // namespace

// Hands the price and the redraw to attemptPurchase. The redraw is a callback, so it is not
// started from here, and the slot and the bulk choice are captured by value for it.
void UIRodsModalController::offerRedraw(int slot, bool isBulk) {
    const auto prices = cachedGameData()->redrawRodPerksConfig;
    UIInsufficientFundsController::attemptPurchase(userService.get(), isBulk ? prices->bulkCost : prices->cost,
                                                   {this, [this, slot, isBulk] { return redraw(slot, isBulk); }})
        .done();
}

Task<> UIRodsModalController::redraw(int slot, bool isBulk) {
    const InputLock lock(drawInputLock);
    // The rod's update would give the result away.
    eventHub().unsubscribe<UserRodsUpdatedEvent>(this);
    const auto results = co_await fishService->drawNewRodPerks(loggedInUser(), selectedUserRod->id,
                                                               selectedUserRod->perksPerSlot.at(slot), isBulk);
    // The screen may have gone during the wait, and then no member may be touched. The same holds
    // after the results have been shown.
    if (!alive()) co_return;
    co_await displayResultsForPerkRow(perkRows.at(slot), results, isBulk);
    if (!alive()) co_return;

    // Subscribes again only after the last value was shown. Updates that came in the meantime were
    // missed, so the handler is called once by hand.
    eventHub().subscribe<UserRodsUpdatedEvent>(this, &UIRodsModalController::handleRodsOrLuresUpdated);
    handleRodsOrLuresUpdated();
}

// The row and the results are taken by value, because the coroutine still needs them after each
// wait. A single draw with one result takes 1 + 0.5 seconds; a bulk draw of ten skips the suspense
// and takes 5.
Task<> UIRodsModalController::displayResultsForPerkRow(Handle<RodPerkRowController> row, std::vector<float> results,
                                                       bool isBulk) {
    if (!isBulk) {
        row->raiseDrawSingle();
        co_await delay(suspenseSeconds);
    }
    for (const float value : results) {
        // The row can be destroyed during a delay, so it is checked before each value.
        if (!row) co_return;
        row->checkNewValue(value);
        co_await delay(secondsPerValue);
    }
}

} // namespace tidelark
