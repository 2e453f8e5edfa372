// A flag that raises one set of events when it becomes true and another when it becomes false.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BooleanEventMessenger : public Component {
public:
    struct EventGroup {
        /// In real time. A later change of state drops what is still waiting.
        float delayTime = 0;
        Event<> onInvoke;
    };

    bool isTrue = false;
    /// Lets the present state be invoked again.
    bool allowRefresh = false;
    std::vector<EventGroup> trueEvents;
    std::vector<EventGroup> falseEvents;
    /// They follow this one's state.
    std::vector<Handle<BooleanEventMessenger>> childMessengers;

    void InvokeEvents(bool invokeState);
    void InvokeTrueEvents() { InvokeEvents(true); }
    void InvokeFalseEvents() { InvokeEvents(false); }

    void onDisable() override;

private:
    bool _visitingChildren = false;
};

} // namespace tidelark
