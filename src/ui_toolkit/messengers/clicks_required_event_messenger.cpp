/*
 * Counts clicks towards a goal and raises separate events for the first, the later and the final
 * one. OnOrderedClick checks a click's number before handing it to OnClick, and each restart goes
 * through ResetClicks.
 */
#include "ui_toolkit/messengers/clicks_required_event_messenger.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ClicksRequiredEventMessenger, Component) {
    FIELDS(clicksRequired, autoReset, onFirstClick, onSubsequentClick, onRequiredClicks, onReset, onOrderedClickFail);
    METHODS(OnClick, OnOrderedClick, ResetClicks, SetRequiredClicks);
}

void ClicksRequiredEventMessenger::OnClick() {
    if (clicksReceived >= clicksRequired && !autoReset) return;
    // With a goal of 3, the clicks raise onFirstClick, onSubsequentClick and onRequiredClicks in
    // turn; with a goal of 1, the first click raises onRequiredClicks and not onFirstClick.
    if (++clicksReceived != clicksRequired) return (clicksReceived == 1 ? onFirstClick : onSubsequentClick)();
    onRequiredClicks();
    if (autoReset) ResetClicks();
}

void ClicksRequiredEventMessenger::OnOrderedClick(int clickNumber) {
    if (clickNumber == clicksReceived + 1) OnClick();
    else if (autoReset) ResetClicks();
    else onOrderedClickFail();
}

void ClicksRequiredEventMessenger::ResetClicks() {
    // The count is zero before listeners run, and a reset with nothing counted is silent.
    if (std::exchange(clicksReceived, 0) > 0) onReset();
}

void ClicksRequiredEventMessenger::SetRequiredClicks(int requiredClicks) {
    clicksRequired = requiredClicks;
    ResetClicks();
}

} // namespace tidelark
