/*
 * Shows the overlay after a delay, unless a Hide comes first.
 */
#include "screens/loading/ui_poor_connect_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UIPoorConnectController, UISimpleSceneController) {
    FIELDS(OnShow, OnHide);
    METHOD_AS("showOverlay", &UIPoorConnectController::show);
    METHOD_AS("hideOverlay", &UIPoorConnectController::hide);
}

void UIPoorConnectController::Show(float delayInSecs) {
    const auto overlay = findComponent<UIPoorConnectController>(Include::Inactive);
    if (!overlay) return;
    // A fresh source lifts the cancellation that an earlier Hide left behind, which would
    // otherwise silence this Show too.
    overlay->cts = {};
    delayedCall(overlay, delayInSecs, [overlay] {
        if (!overlay->cts.isCancelled()) overlay->show();
    });
}

void UIPoorConnectController::Hide() {
    const auto overlay = findComponent<UIPoorConnectController>();
    if (!overlay) return;
    // Cancelling stops a Show that is still waiting; hide takes down one that has already
    // appeared.
    overlay->cts.cancel();
    overlay->hide();
}

} // namespace tidelark
