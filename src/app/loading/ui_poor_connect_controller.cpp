/*
 * Show marks the overlay as wanted and starts a timer; Hide takes the mark away.
 */
#include "app/loading/ui_poor_connect_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UIPoorConnectController, UISimpleSceneController) {
    FIELDS(OnShow, OnHide);
    METHODS(show, hide);
}

void UIPoorConnectController::Show(float delayInSecs) {
    const auto overlay = findComponent<UIPoorConnectController>(Include::Inactive);
    if (!overlay) return;
    overlay->_wanted = true;
    delayedCall(overlay, delayInSecs, [overlay] {
        // Asked when the timer fires, not when it is set: after Show(2) and a Hide one second
        // later, nothing appears.
        if (overlay->_wanted) overlay->show();
    });
}

void UIPoorConnectController::Hide() {
    const auto overlay = findComponent<UIPoorConnectController>();
    if (!overlay) return;
    overlay->_wanted = false;
    overlay->hide();
}

} // namespace tidelark
