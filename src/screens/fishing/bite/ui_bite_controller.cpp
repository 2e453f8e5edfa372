/*
 * Chooses what a bite offers the player and passes the answer on to the bite state. Setup reads
 * how many instant catches are left, and the layout is chosen once the screen is shown and again
 * when the tutorial completes. SetState has to come before either, because the layout and both
 * buttons use the state without a check.
 */
#include "screens/fishing/bite/ui_bite_controller.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(UIBiteController, UISceneBase) {
    FIELDS(onShowHookOnly, onShowInstantCatch, onShowInstantCatchH2H, onFTUEShowState, onHide);
    FIELD(instantCatchRemainingField);
    METHODS(OnStrikeButton, HandleInstantCatch);
    NEEDS(fishingGameManager, ftueManager);
}

DESCRIBE(UISetHookController, Component) {}

Task<> UIBiteController::SetupAsync(Ref<ISetupData> setupData) {
    const auto instantCatch = loggedInUser()->fishUserData->instantCatch;
    // A player without an instant-catch record counts as having 0.
    numInstantCatches = instantCatch ? instantCatch->amount : 0;
    instantCatchRemainingField->setText(formatNumber(numInstantCatches, "N0"));

    // Setup may run again on the same screen; without this, one event could call chooseLayout
    // twice.
    eventBus().Unsubscribe(this);
    eventBus().Subscribe<FTUECompleteEvent>(this, &UIBiteController::chooseLayout);
    co_await UISceneBase::SetupAsync(setupData);
}

Task<> UIBiteController::ShowAsync() {
    co_await UISceneBase::ShowAsync();
    chooseLayout();
}

Task<> UIBiteController::HideAsync() {
    onHide();
    co_await UISceneBase::HideAsync();
}

Task<> UIBiteController::DismissAsync() {
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    co_await UISceneBase::DismissAsync();
}

void UIBiteController::chooseLayout() const {
    // An unfinished tutorial comes before everything else, even with 3 instant catches left. After
    // it, 0 left shows the hook alone, and 1 or more shows the duel or the regular layout.
    if (!ftueManager->isCatchFishTutorialComplete()) onFTUEShowState();
    else if (numInstantCatches < 1) onShowHookOnly();
    else (fishingGameManager->isInDuelMode() ? onShowInstantCatchH2H : onShowInstantCatch)();
    _biteState->HideBoosts();
}

void UIBiteController::OnStrikeButton() const {
    _biteState->FishHooked();
}

void UIBiteController::HandleInstantCatch() const {
    _biteState->InstantCatch();
}

} // namespace tidelark
