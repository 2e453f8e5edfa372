// Lets the items of a layout enter and leave one after the other.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class LayoutItemEvent : public Component {
public:
    Event<> OnEnter, OnExit;

    void SendEnterMessage(float incomingDelayTime);
    void SendExitMessage(float incomingDelayTime);
};

class LayoutItemEventManager : public Component {
public:
    /// Seconds between items; the first waits that long too.
    float enterDelayIncrement = 0.1f;
    float exitDelayIncrement = 0;

    /// To every item below its node, inactive ones included.
    void TriggerMessages(bool enter);
};

} // namespace tidelark
