// Turns a tap on its node into an event, for the steps of the tutorial.
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/pointer/touch_area.h"

namespace tidelark {

class FTUEInputController : public TouchArea, public PressHandler {
public:
    Event<> eventToTrigger;

    void onPointerClick(const PointerEvent&) override { eventToTrigger(); }
};

} // namespace tidelark
