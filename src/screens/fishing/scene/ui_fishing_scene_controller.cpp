/*
 * Lays the duel tutorial over solo fishing once the welcome screen has closed. ShowAsync listens
 * to the scene manager only while that tutorial is due, the first fitting hide ends the listening,
 * and DismissAsync takes the overlay down along with the screen.
 */
#include "screens/fishing/scene/ui_fishing_scene_controller.h"

#include "engine/describe/describe.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/tutorial/ui_welcome_scene_controller.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UIFishingSceneController, FishingGameModeBaseDriver) {
    NEEDS(ftueManager, uiSceneManager);
}

bool UIFishingSceneController::isDuelTutorialDue() const {
    return loggedInUser()->isH2hFtue && !ftueManager->isCatchFishTutorialH2hComplete();
}

Task<> UIFishingSceneController::ShowAsync() {
    // Connected before the base class shows the screen, so that a welcome screen hidden in the
    // meantime is not missed.
    if (isDuelTutorialDue()) uiSceneManager->OnSceneHidden.connect(this, &UIFishingSceneController::handleSceneHidden);
    return FishingGameModeBaseDriver::ShowAsync();
}

Task<> UIFishingSceneController::DismissAsync() {
    if (const auto overlay = std::exchange(_h2hFtueUI, {})) overlay->Dismiss();
    return FishingGameModeBaseDriver::DismissAsync();
}

void UIFishingSceneController::handleSceneHidden(const Handle<UISceneBase>& scene) {
    if (is<UIWelcomeSceneController>(scene) && loggedInUser()->isH2hFtue) showDuelTutorial().done();
}

Task<> UIFishingSceneController::showDuelTutorial() {
    uiSceneManager->OnSceneHidden.disconnect(this, &UIFishingSceneController::handleSceneHidden);
    // Asked again because the tutorial may have been completed since ShowAsync. The handle keeps a
    // second overlay from opening.
    if (isDuelTutorialDue() && !_h2hFtueUI)
        _h2hFtueUI = co_await SceneUtils::LoadSceneAsyncAndShow("ui_h2h_main_menu_FTUE");
}

} // namespace tidelark
