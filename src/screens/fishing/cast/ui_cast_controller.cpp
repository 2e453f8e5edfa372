/*
 * Runs the screen of a cast: it shows the rod's perks and the sonar window, and lets the player
 * release the fish or cast again. The results stay in the game manager, whose events are connected
 * in setup and disconnected in dismissal. A new cast clears the old results, sends the request and
 * then stores the new result, while pendingCastResults keeps a second request out.
 */
#include "screens/fishing/cast/ui_cast_controller.h"

#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "gameplay/water_plane.h"
#include "screens/common/widgets/rod_buttons.h"
#include "screens/fishing/cast/sonar_range_controller.h"
#include "screens/fishing/cast_request.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

DESCRIBE(UICastController, UISceneBase) {
    FIELDS(OnShow, OnShowDuels, OnFTUEShow, OnHide, OnShowSonarWindow, OnHideSonarWindow, OnHideBoostsDisplay);
    FIELDS(rodPerkTemplate, rodPerkContainer, sonarRange, rodPreview, releaseButton);
    METHODS(HandleOnRelease, HandleOnNext);
    NEEDS(fishService, fishingGameManager, ftueManager);
}

namespace {

Ref<UserRod> selectedRod(FishServiceApi& fishService) {
    return fishService.getSelectedUserRod(loggedInUser());
}

Handle<BiteState> currentBite() {
    // Null when the game is in another state, so callers test the handle first.
    return as<BiteState>(GameStateManager::currentGameState());
}

} // namespace

Task<> UICastController::SetupAsync(Ref<ISetupData> setupData) {
    rodPreview->setRod(selectedRod(*fishService));
    pendingCastResults = false;

    // Setup may run again on the same screen, and a second connection would run the handlers
    // twice.
    unsubscribe();
    const auto game = fishingGameManager.get();
    game->OnCastResult.connect(this, &UICastController::HandleCastResult);
    game->OnReleaseFishPress.connect(this, &UICastController::HandleOnRelease);

    releaseButton->setActive(ftueManager->isFTUEComplete());
    co_await UISceneBase::SetupAsync(setupData);
}

Task<> UICastController::ShowAsync() {
    co_await UISceneBase::ShowAsync();
    showPerks();
    // The result may have arrived before the screen was shown, so the window is also set from what
    // the manager holds now.
    HandleCastResult();
    raiseShowEvent();
}

Task<> UICastController::HideAsync() {
    OnHideSonarWindow();
    OnHide();
    co_await UISceneBase::HideAsync();
}

Task<> UICastController::DismissAsync() {
    unsubscribe();
    co_await UISceneBase::DismissAsync();
}

void UICastController::unsubscribe() {
    const auto game = fishingGameManager.get();
    // The manager may be gone by the time the screen is dismissed.
    if (!game) return;
    game->OnCastResult.disconnect(this);
    game->OnReleaseFishPress.disconnect(this);
}

void UICastController::raiseShowEvent() const {
    const auto tutorial = ftueManager.get();
    // No show event is raised until the duel tutorial has got past its catch. After that, duel
    // mode is checked before the general tutorial.
    if (tutorial->isH2hFtue() && !tutorial->isCatchFishTutorialH2hComplete()) return;
    if (fishingGameManager->isInDuelMode()) OnShowDuels();
    else (tutorial->isFTUEComplete() ? OnShow : OnFTUEShow)();
}

void UICastController::showPerks() {
    // Empties the member before the old widgets are destroyed, so a repeated call neither piles up
    // widgets nor keeps dead handles.
    for (const auto& widget : std::exchange(rodPerks, {})) widget->node()->destroy();

    const auto rod = selectedRod(*fishService);
    const auto cast = firstCastResult();
    // With 4 slots available but only 3 perks stored, 3 widgets are made, which keeps the index
    // within perksPerSlot.
    const int slots = std::min(rod->perkSlotsAvailable(), int(rod->perksPerSlot.size()));
    for (int slot = 0; slot < slots; ++slot) {
        const RodPerkType perk = rod->perksPerSlot[size_t(slot)];
        const auto widget = rodPerks.emplace_back(instantiate(rodPerkTemplate, rodPerkContainer));
        widget->node()->show();
        // The last argument tells the widget whether this cast used the perk, so a cast result has
        // to exist by now.
        widget->setup(perk, valueOr(rod->perkValues, perk), cast->rodPerksApplied.contains(perk));
        widget->setRarityState(rod->rarity);
    }
}

void UICastController::HandleCastResult() const {
    // One result with a point range is enough to open the window.
    const bool hasSonar = std::ranges::any_of(fishingGameManager->GetCastResults(),
                                              [](const auto& result) { return result->sonarPointRange.has_value(); });
    if (!hasSonar) return OnHideSonarWindow();
    sonarRange->SetData(valueOr(loggedInUser()->inventory->boosts, BoostType::sonar));
    OnShowSonarWindow();
}

void UICastController::HandleOnRelease() {
    // OnReleaseFishPress is connected to this same method, so if releaseFish raises it, the nested
    // call ends here.
    if (_releasing) return;
    OnHideSonarWindow();
    abortCastOrBite();

    _releasing = true;
    fishingGameManager->releaseFish();
    _releasing = false;
}

Task<> UICastController::HandleOnNext() {
    // The window can still be touched as it fades out, when the fish is hooked or gone.
    if (pendingCastResults || !IsShowing) co_return;
    OnHideSonarWindow();
    // Stopped before the request goes out, so the old bite cannot time out while the new cast is
    // under way.
    if (const auto bite = currentBite()) bite->StopFishEscapedTimer();

    const auto game = fishingGameManager.get();
    game->RefreshPreCastAvailableBoosts();
    game->ResetCastResults();

    // Set before the wait, so another tap during the request returns at the top.
    pendingCastResults = true;
    // A local of the coroutine, so the lock lasts through the wait and ends on each way out.
    const InputLock lock(CAST_LOCK, BusyIndicator::Allowed);
    const Error error = co_await outcomeOf(sendCast(*game, *fishService));
    // The screen may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!alive()) co_return;
    // Cleared before the error is looked at, so the player can cast again after a failure.
    pendingCastResults = false;
    if (error) co_return abandonCast(error);

    game->LockInCastResults();
    game->SetCastResult(firstCastResult());
    // Asked again, since the state may have changed during the wait. Without a bite the new result
    // stays stored, but no target hit is raised.
    if (!currentBite()) co_return;
    game->RaiseOnCastTargetHit(flattened(game->fishingGameplayInfo->GetLurePosition()), true);
}

} // namespace tidelark
