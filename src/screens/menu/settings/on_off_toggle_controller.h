// A two-state switch for a template to wire: code sets its state, and a button flips it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class OnOffToggleController : public Component {
public:
    /// Raised by setState.
    Event<> onToggleOn, onToggleOff;
    /// Raised by toggle.
    Event<bool> onToggleOnOff;

    void setState(bool onOff);
    /// Does nothing before the first setState.
    void toggle();

private:
    bool initialized = false;
    bool isOn = false;
};

} // namespace tidelark
