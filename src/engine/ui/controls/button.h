// A control that is clicked.
#pragma once

#include "engine/ui/controls/control.h"

namespace tidelark {

class Button : public Control {
public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& event) override;
};

} // namespace tidelark
