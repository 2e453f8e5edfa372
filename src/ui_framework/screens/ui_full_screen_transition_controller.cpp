/*
 * Shows like any simple screen, then holds the caller for another half second, so that the swap
 * starts behind a finished overlay.
 */
#include "ui_framework/screens/ui_full_screen_transition_controller.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UIFullScreenTransitionController, UISimpleSceneController) {}

Task<> UIFullScreenTransitionController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    co_await delay(0.5f);
}

} // namespace tidelark
