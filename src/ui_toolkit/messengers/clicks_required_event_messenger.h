// Raises an event after a number of clicks, which may have to come in order.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class ClicksRequiredEventMessenger : public Component {
public:
    int clicksRequired = 1;
    /// Starts again after the last click, and after one out of order.
    bool autoReset = false;
    Event<> onFirstClick;
    Event<> onSubsequentClick;
    Event<> onRequiredClicks;
    Event<> onReset;
    Event<> onOrderedClickFail;

    void OnClick();
    /// Counted from 1.
    void OnOrderedClick(int clickNumber);
    void ResetClicks();
    void SetRequiredClicks(int requiredClicks);

private:
    int clicksReceived = 0;
};

} // namespace tidelark
