// The main menu's way to the prize wheel, shown for as long as the wheel is open.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class PrizeWheelMainMenuWidgetController : public Component {
public:
    void goToPrizeWheel();

    void onCreate() override;
    void onStart() override { refresh(); }

private:
    DESCRIBED;

    void refresh();

    Event<> onShow, onHide;
    /// One of them is raised every second while the wheel is open.
    Event<> onDefault, onSpecialReward, onFreeSpin;
    Event<std::string> timer;
    bool widgetActive = false;
};

} // namespace tidelark
