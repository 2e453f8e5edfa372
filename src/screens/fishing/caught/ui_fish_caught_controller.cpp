/*
 * Runs the catch screen from setup to the step that follows it. SetState has to come first,
 * because filling in a result asks the state for its reel bonus. SetupAsync then shows the current
 * result and listens for others, ShowAsync picks the opening event from the flags this left, and
 * the arrows page by setting another result on the game. Leaving goes through onContinue, which
 * pays out the coins on the header and either raises the state's done event or starts the
 * tutorial's gift.
 */
#include "screens/fishing/caught/ui_fish_caught_controller.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/header_bar.h"
#include "screens/common/tournament_rules.h"
#include "screens/common/widgets/collections_milestone_controller.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"

namespace tidelark {

DESCRIBE(UIFishCaughtController::CatchResultsEvents) {
    FIELDS(onShowNotNiceCatch, onNoNewFish, onNewFish, onNoNewBest, onNewBestFishWeight, onNewBestFishStars);
    FIELDS(onNewBestFishBoth, onTournamentFish, onTournamentFishDelayed, onNoTournamentFish);
}

DESCRIBE(UIFishCaughtController::CollectionEvents) {
    FIELDS(onNoCollectionUpdate, onCollectionUpdate, onCollectionUpdateRewardReady);
    FIELDS(onStarRoadProgress, onBeginningRoad, onMiddleRoad, onEndRoad);
}

DESCRIBE(UIFishCaughtController::ContentEvents) {
    FIELDS(onRarity, onShowBackToTournament);
}

DESCRIBE(UIFishCaughtController::FTUEEvents) {
    FIELD(onH2HCatchResult);
}

DESCRIBE(UIFishCaughtController, UISimpleSceneController) {
    FIELDS(catchResultsEvents, collectionEvents, contentEvents, ftueEvents);
    FIELDS(onShowLeftArrowButton, onHideLeftArrowButton, onShowRightArrowButton, onHideRightArrowButton);
    FIELDS(fishName, fishRarity, fishSize, weight, weightAbbreviation, fishImage, points, coins, pointsFromCombo);
    FIELDS(coinsRemaining, coinsRemainingInfo, coinsRemainingInfoLimit, coinsRemainingSlider);
    FIELDS(starsContainer, newStars, niceCatchBannerField, redNewBannerField, h2hFtueTextHeader);
    FIELDS(milestones, starsUpdateManager, collectionBar, collectionName, currentStars, totalStars);
    FIELD(nextRewardMilestone);
    METHODS(onStatsShown, animateStars, checkForFTUEPrompt, onLeftArrowPressed, onRightArrowPressed);
    METHODS(OnTap, onGoToTournaments);
    NEEDS(collectionsManager, fishDataManager, fishService, fishingGameManager, ftueManager, lureSchoolService,
          tournamentService);
}

DESCRIBE(UIDuelFishCaughtController, UIFishCaughtController) {}

namespace {

// How long the numbers of a duel's catch stay up once they have been counted.
constexpr float duelReadingSeconds = 3;

void saveLastTournament(std::string tournamentId) {
    clientSettings().lastTournamentInteracted = std::move(tournamentId);
    saveClientSettings().done();
}

} // namespace

// One state is kept under two types: as a GameState to raise its done event and to tell whose
// screen this is, and as an ICaughtState for the reel bonus and the tutorial.
void UIFishCaughtController::SetState(const Handle<GameState>& gameState) {
    _gameState = gameState;
    _caughtState = as<ICaughtState>(gameState);
}

Task<> UIFishCaughtController::SetupAsync(Ref<ISetupData> setupData) {
    starsShownForFish.clear();
    catchResultIndex = 0;
    // The first fish counts up from 0; page turns snapping on for those after it.
    snapStats = false;
    points->setValue(0);
    coins->setValue(0);

    const auto game = fishingGameManager.get();
    // Shown directly, because the connection below only hears of results that are set later.
    showResult(game->GetCurrentCastResult());
    // The screen can be set up more than once, and a connection left from before would have each
    // result shown twice.
    game->OnCastResult.disconnect(this);
    game->OnCastResult.connect(this, &UIFishCaughtController::showResult);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIFishCaughtController::ShowAsync() {
    // Cleared for each showing, so that dismissAfterStatsShown waits for these numbers and not for
    // those of the catch before.
    isStatsShown = false;
    if (isScriptedDuelCatch()) ftueEvents.onH2HCatchResult();
    else if (niceCatch && !fishingGameManager->isInDuelMode()) _onShow();
    else if (isTournamentFish) catchResultsEvents.onTournamentFishDelayed();
    else catchResultsEvents.onShowNotNiceCatch();
    updateTournamentState();
    co_return;
}

Task<> UIFishCaughtController::DismissAsync() {
    onHideLeftArrowButton();
    onHideRightArrowButton();
    // Results set after the screen has gone must not refill it. SetupAsync connects again.
    if (const auto game = fishingGameManager.get()) game->OnCastResult.disconnect(this);
    co_await UISimpleSceneController::DismissAsync();
}

Task<> UIFishCaughtController::dismissAfterStatsShown() {
    // The dismissal is the asking state's: once a tap has left that state, the screen may be showing the next catch.
    const Handle<GameState> owner = _gameState;
    // Owned means that the asking state still exists and that SetState has not brought another one
    // since.
    const auto stillOwned = [this, owner] { return owner && owner->isValid() && _gameState == owner; };
    // The second condition ends the wait when the state is left before the numbers have been
    // counted, as they may then never report.
    co_await waitUntil(this, [this, stillOwned] { return isStatsShown || !stillOwned(); });
    if (!stillOwned()) co_return;
    co_await delay(duelReadingSeconds);
    // Asked again, since the delay is long enough for a tap to bring on the next catch. alive()
    // goes first because stillOwned reads the screen's own members.
    if (alive() && stillOwned()) co_await DismissAsync();
}

bool UIFishCaughtController::isScriptedDuelCatch() const {
    return loggedInUser()->isH2hFtue && !_caughtState->GetIsCatchFishFtueCompleteOnStart();
}

void UIFishCaughtController::checkForFTUEPrompt() const {
    if (isScriptedDuelCatch()) ftueEvents.onH2HCatchResult();
}

void UIFishCaughtController::updateTournamentState() const {
    const bool offered = isTournamentFish && !fishingGameManager->isInDuelMode() && ftueManager->isFTUEComplete() &&
                         !collectionsManager->collectionsUpdated;
    // Hides the button and leaves the remembered tournament as it is.
    if (!offered) return contentEvents.onShowBackToTournament(false);

    const std::string tournamentId =
        TournamentRules::getFishTournamentID(*fishService, *tournamentService, currentFish->id);
    contentEvents.onShowBackToTournament(!tournamentId.empty());
    // An empty id is saved as well, and replaces the one remembered from an earlier catch.
    saveLastTournament(tournamentId);
}

void UIFishCaughtController::animateStars() {
    // The insertion fails for a fish already in the set, so paging back to it doesn't play its
    // stars again. SetupAsync empties the set for the next cast.
    if (!starsShownForFish.insert(currentFish->id).second) return;
    starsUpdateManager->currentValue = 0;
    starsUpdateManager->UpdateCurrencyValue(float(numNewStars), true, true).done();
}

void UIFishCaughtController::onStatsShown() {
    // A single fish leaves nothing to page to.
    if (fishingGameManager->GetCastResults().size() > 1) onShowRightArrowButton();
    isStatsShown = true;
}

void UIFishCaughtController::onRightArrowPressed() {
    // With two results, index 0 goes to 1, and 1 would wrap round to 0. The left arrow stops at 0
    // instead.
    page((catchResultIndex + 1) % int(fishingGameManager->GetCastResults().size()));
    onHideRightArrowButton();
    onShowLeftArrowButton();
}

void UIFishCaughtController::onLeftArrowPressed() {
    page(std::max(catchResultIndex - 1, 0));
    onHideLeftArrowButton();
    onShowRightArrowButton();
}

// Fills in nothing itself: the chosen result is set on the game, and showResult is connected to
// OnCastResult. Snapping has to be on before that, since showScore reads it.
void UIFishCaughtController::page(int index) {
    snapStats = true;
    catchResultIndex = index;
    fishingGameManager->SetCastResult(fishingGameManager->GetCastResults().at(size_t(index)));
}

void UIFishCaughtController::OnTap() {
    // Moving on with a tap forgets the tournament that updateTournamentState remembered for this
    // fish. onGoToTournaments calls onContinue directly and so keeps it.
    onContinue().done();
    if (clientSettings().lastTournamentInteracted ==
        TournamentRules::getFishTournamentID(*fishService, *tournamentService, currentFish->id))
        saveLastTournament("");
}

Task<> UIFishCaughtController::onGoToTournaments() {
    constexpr auto scene = "ui_modalMenu_tournamentsHUB";
    // Asked before the dismissal, so that the catch stays up when the hub can't be opened.
    if (refusesMissingScreen(scene)) co_return;
    co_await DismissAsync();
    co_await SceneUtils::LoadSceneAsyncAndShow(scene);
    if (alive()) onContinue().done();
}

Task<> UIFishCaughtController::onContinue() {
    // All fish of the cast are paid in one go, whichever is on show: 10, 20 and 5 coins fly to the
    // header as 35. Without any coins nothing flies.
    int earned = 0;
    for (const auto& result : fishingGameManager->GetCastResults()) earned += result->coinsEarned;
    if (const auto header = headerBar(); header && earned > 0)
        header->updateCoinUI(coins->getComponent<RectTransform>(), earned).done();

    const auto tutorial = ftueManager.get();
    // The tutorial is told first, so the questions below take in whatever this changes.
    tutorial->onFishCaughtContinue();
    const bool giftIsDue =
        loggedInUser()->isH2hFtue && !tutorial->isOpenH2HGiftComplete() && tutorial->isCatchFishTutorialH2hComplete();
    // While the gift is due the done event is held back, and the tutorial's win is shown in its
    // place.
    if (!giftIsDue) _gameState->RaiseDoneEvent();
    else if (const auto caught = as<FishCaughtState>(_gameState)) co_await caught->showFTUEWin();
}

} // namespace tidelark
