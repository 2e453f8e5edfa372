/*
 * Keeps a menu widget in step with the player's wheel by raising events for its look and its
 * remaining time. Each ping runs refresh, which reads the wheel afresh through
 * PrizeWheelProcessor.
 */
#include "screens/rewards/prize_wheel/prize_wheel_main_menu_widget_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "engine/describe/describe.h"
#include "screens/rewards/prize_wheel/prize_wheel_processor.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(PrizeWheelMainMenuWidgetController, Component) {
    FIELDS(onShow, onDefault, onSpecialReward, onFreeSpin, onHide, timer);
    METHOD(goToPrizeWheel);
}

void PrizeWheelMainMenuWidgetController::onCreate() {
    eventHub().subscribe<PeriodicPingEvent>(this, &PrizeWheelMainMenuWidgetController::refresh);
}

void PrizeWheelMainMenuWidgetController::refresh() {
    const auto wheel = PrizeWheelProcessor::wheel();
    const bool active = wheel && wheel->isActive();
    // Raised on a change only. As widgetActive starts false, a wheel that is closed from the start
    // raises neither event.
    if (std::exchange(widgetActive, active) != active) (active ? onShow : onHide)();
    if (!active) return;
    // A waiting special prize takes precedence over free spins.
    if (PrizeWheelProcessor::pendingSpecialPrize()) onSpecialReward();
    else (wheel->freeSpins < 1 ? onDefault : onFreeSpin)();
    timer(PrizeWheelProcessor::timeLeftText());
}

void PrizeWheelMainMenuWidgetController::goToPrizeWheel() {
    SceneUtils::LoadSceneAsyncAndShow("ui_prizeWheel").done();
}

} // namespace tidelark
