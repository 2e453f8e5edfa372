/*
 * Runs two tutorial modals that close on FTUECompleteEvent. The welcome screen subscribes when
 * created, picks its variant once shown and reports a step to analytics on Dismiss; the
 * introduction subscribes in setup and unsubscribes when dismissed.
 */
#include "screens/tutorial/ui_welcome_scene_controller.h"

#include "engine/describe/describe.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(UIWelcomeSceneController, UISimpleSceneController) {
    FIELDS(onShowFtue, onShowFtueH2h, dismissOnFtueComplete);
    METHOD(dismissAndGotoLureSchool);
    NEEDS(ftueManager);
}

DESCRIBE(UIFTUEIntroController, UISimpleSceneController) {}

namespace {

// The finished tutorial is tested first, because the catch steps may be complete then as well.
const char* stepOfContinueButton(const FTUEManager& tutorial) {
    if (tutorial.isFTUEComplete()) return "fishing_ftue_lets_go_click";
    if (tutorial.isCatchFishTutorialComplete() || tutorial.isCatchFishTutorialH2hComplete())
        return "nice_catch_continue_click";
    return "welcome_lets_go_click";
}

} // namespace

void UIWelcomeSceneController::onCreate() {
    eventBus().Subscribe<FTUECompleteEvent>(this, &UIWelcomeSceneController::refreshFtueState);
    UISimpleSceneController::onCreate();
}

Task<> UIWelcomeSceneController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have been closed while the base class was showing it.
    if (isInvalid()) co_return;
    (ftueManager->isH2hFtue() ? onShowFtueH2h : onShowFtue)();
}

void UIWelcomeSceneController::refreshFtueState() {
    if (dismissOnFtueComplete && ftueManager->isFTUEComplete()) Dismiss();
}

void UIWelcomeSceneController::Dismiss() {
    const auto tutorial = ftueManager.get();
    // Sent before closing, with the step read from the tutorial's state at that moment.
    tutorial->sendAnalyticsForFTUEStep(stepOfContinueButton(*tutorial));
    UISimpleSceneController::Dismiss();
}

Task<> UIWelcomeSceneController::dismissAndGotoLureSchool() {
    // Loads the next scene first, so this screen stays up during the wait and may be gone after
    // it.
    co_await SceneUtils::LoadSceneAsyncAndShow("ui_lureSchool");
    if (alive()) Dismiss();
}

Task<> UIFTUEIntroController::SetupAsync(Ref<ISetupData> setupData) {
    eventBus().Subscribe<FTUECompleteEvent>(this, [this] { Dismiss(); });
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UIFTUEIntroController::DismissAsync() {
    // The bus may already be destroyed at shutdown.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(Owner(this));
    return UISimpleSceneController::DismissAsync();
}

} // namespace tidelark
