/*
 * Ties a bag widget's event subscriptions to the main menu: gaining the focus starts them, and
 * hiding the menu or destroying the widget ends them.
 */
#include "screens/menu/boxes/main_menu_box_widget.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"

namespace tidelark {

void MainMenuBoxWidget::onCreate() {
    const auto mainMenu = getComponentInParent<UIMainMenuController>();
    mainMenu->OnFocused.connect(this, &MainMenuBoxWidget::handleFocus);
    mainMenu->OnHidden.connect(this, &MainMenuBoxWidget::deactivate);
    // A menu that has the focus already is handled at once, without waiting for its next signal.
    handleFocus(mainMenu->GetHasFocus());
}

void MainMenuBoxWidget::handleFocus(bool focused) {
    // Focus can return without the menu having been hidden, and must not subscribe twice.
    if (focused && !_listening) activate();
}

void MainMenuBoxWidget::activate() {
    _listening = true;
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, &MainMenuBoxWidget::onBoxesUpdated);
    eventHub().subscribe<PeriodicPingEvent>(this, &MainMenuBoxWidget::onPing);
}

void MainMenuBoxWidget::deactivate() {
    _listening = false;
    // The widget may be destroyed after the hub is gone.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

} // namespace tidelark
