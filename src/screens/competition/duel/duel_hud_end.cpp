// The duel display's end-of-duel sequences, which the duel's states play at the end of the clock.
#include "core/localization/translate.h"
#include "engine/text/label.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/common/widgets/rod_selectable_controller.h"
#include "screens/competition/duel/ui_duel_main_menu.h"
#include "screens/competition/duel/ui_duel_user_widget.h"
#include "services/player/h2h/h2h_service_api.h"
#include "ui_framework/cameras/stacked_camera_data.h"

namespace tidelark {
namespace {

/// Calls it once, and forgets it.
void fire(Action<>& callback) {
    // The slot is emptied before the call, so a callback that starts a new sequence can store its
    // own callback there without losing it afterwards, and a nested call cannot run the same one
    // twice.
    if (const auto held = std::exchange(callback, {})) held();
}

/// A sequence that replaces another of its kind releases the earlier caller, which would otherwise wait for ever.
void hold(Action<>& slot, Action<> callback) {
    fire(slot);
    slot = std::move(callback);
}

} // namespace

// Also renews `currentMatchSession` from the service, so the text follows the session as it stands
// when the sequence starts. With no session, or with an empty `forfeitUserId`, the text is the one
// for time running out.
void UIDuelMainMenu::setMatchEndText() {
    currentMatchSession = h2hService->getCurrentMatchSession();
    const bool forfeit = currentMatchSession && !currentMatchSession->forfeitUserId.empty();
    if (matchEndString) matchEndString->setText(translate(forfeit ? "h2h.opponent-forfeit" : "h2h.times-up"));
}

// Rounds to the nearest whole number with halves away from zero: 12.4 shows as 12 and 12.5 as 13.
void UIDuelMainMenu::setPointsText(float points) const {
    if (caughtFishPointsTextField) caughtFishPointsTextField->setText(std::to_string(int(std::lround(points))));
}

Task<> UIDuelMainMenu::GotoTimesUpNoFishing() {
    setMatchEndText();
    co_await HideAsync();
    // The display may have been destroyed while it was hiding, and its state events must not be
    // raised then.
    if (isInvalid()) co_return;
    stateEvents.onTimesUpNoFishing();
}

void UIDuelMainMenu::GotoTimesUpWaitingForOpponentState() {
    setMatchEndText();
    stateEvents.onTimesUpWaitingForOpponent();
}

// Only ever raises the camera: one already at or above the depth is left alone, so repeated calls
// cost nothing. The new depth is stored even while the camera is inactive, but it is refreshed
// only when active.
void UIDuelMainMenu::riseOverTheCatch() {
    // These play while the catch is on show, which lies above the display between casts.
    if (!_camera || _camera->stackSettings.stackDepth >= _overTheCatchDepth) return;
    _camera->stackSettings.stackDepth = _overTheCatchDepth;
    if (_camera->isActiveAndEnabled()) _camera->refresh();
}

void UIDuelMainMenu::GotoTimesUpAfterCatchFish1(float points, Action<> callback) {
    riseOverTheCatch();
    setMatchEndText();
    // The callback is stored before the event is raised, because whatever the event starts may end
    // at once and come back through `FireBonusFishSequenceFinishedCallback`, which must find it.
    // The other sequences keep the same order.
    hold(_bonusFishSequenceFinishedCallback, std::move(callback));
    setPointsText(points);
    stateEvents.onTimesUpAfterCatchFish1();
}

void UIDuelMainMenu::GotoTimesUpAfterCatchFish2(float points, Action<> callback) {
    riseOverTheCatch();
    setMatchEndText();
    hold(_bonusFishSequenceFinishedCallback, std::move(callback));
    setPointsText(points);
    stateEvents.onTimesUpAfterCatchFish2();
}

// Unlike the sequences after a catch, this one leaves the camera's depth as it is.
void UIDuelMainMenu::GotoTimesUpPlayerBonusFish1(float points, Action<> callback) {
    setMatchEndText();
    hold(_bonusFishSequenceFinishedCallback, std::move(callback));
    setPointsText(points);
    stateEvents.onTimesUpPlayerBonusFish1();
}

void UIDuelMainMenu::GotoTimesUpPlayerBonusFish2(float points, Action<> callback) {
    setMatchEndText();
    hold(_bonusFishSequenceFinishedCallback, std::move(callback));
    setPointsText(points);
    stateEvents.onTimesUpPlayerBonusFish2();
}

void UIDuelMainMenu::GotoTimesUpNoPoints(Action<> callback) {
    riseOverTheCatch();
    setMatchEndText();
    // Has a slot of its own, so starting this sequence does not release a caller that waits for a
    // bonus fish sequence.
    hold(_timesUpNoPointsSequenceFinishedCallback, std::move(callback));
    stateEvents.onTimesUpNoPoints();
}

void UIDuelMainMenu::GotoTimesUpNoBonusFish(Action<> callback) {
    setMatchEndText();
    hold(_noBonusFishSequenceFinishedCallback, std::move(callback));
    stateEvents.onTimesUpNoBonusFish();
}

// Leaves the match end text as an earlier sequence set it. The points text is written only for a
// positive score; with 0 it keeps its former value.
void UIDuelMainMenu::PlayOnOpponentCaughtFishPoints(float points, Action<> callback) {
    hold(_bonusFishSequenceFinishedCallback, std::move(callback));
    if (points > 0) {
        setPointsText(points);
        stateEvents.onTimesUpOpponentBonusFish();
    } else {
        stateEvents.onTimesUpNoBonusFish();
    }
}

// Ends whichever sequence last stored a callback in the shared bonus fish slot. A second call
// finds the slot empty and does nothing.
void UIDuelMainMenu::FireBonusFishSequenceFinishedCallback() {
    fire(_bonusFishSequenceFinishedCallback);
}

void UIDuelMainMenu::FireNoBonusFishSequenceFinishedCallback() {
    fire(_noBonusFishSequenceFinishedCallback);
}

void UIDuelMainMenu::FireTimesUpNoPointsFinishedCallback() {
    fire(_timesUpNoPointsSequenceFinishedCallback);
}

} // namespace tidelark
