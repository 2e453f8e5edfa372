/*
 * Plays a rival's part from the fishing game's own signals. A cast result sets the player's
 * points, a hooked fish starts a timed script that derives the rival's score from them, and the
 * caught state replaces them with the final score and receives this screen as its win view. The
 * reward button then starts the dismissal and lets that state finish. The signals connected in
 * SetupAsync are dropped in teardown, which both DismissAsync and onDestroy call.
 */
#include "screens/competition/duel/h2h_ftue_controller.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/competition/duel/ui_duel_user_widget.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
namespace {

constexpr float catchingAfterSeconds = 2;
constexpr float caughtAfterSeconds = 4;

} // namespace

DESCRIBE(H2HFtueController, UISimpleSceneController) {
    FIELDS(userWidget, opponentWidget, onCatchingFtue, onCaughtFtue, onCongrats, fishNameField, fishScoreField,
           fishImageField);
    METHODS(showFTUEWin, onGetReward);
    NEEDS(fishDataManager, fishService, fishingGameManager, ftueManager, userService);
}

DESCRIBE(GuidedStepsH2HController, UISimpleSceneController) {
    METHODS(onGuidedStepsComplete);
    NEEDS(guidedStepsManager);
}

Task<> H2HFtueController::SetupAsync(Ref<ISetupData> setupData) {
    if (userWidget) {
        userWidget->setUserId(userService->getUserId(), nullptr, true);
        userWidget->setTopFish(USER_FISH);
    }
    if (opponentWidget) opponentWidget->setTopFish(WRENNA_FISH);
    // If the player's catch is scored before the script reaches the rival's catch, the rival shows
    // 0 and not a score left from an earlier setup.
    wrennaPoints = 0;
    const auto game = fishingGameManager.get();
    // Connected before the base setup is awaited, so a bite or state change during that wait is
    // still handled.
    game->OnCastResult.connect(this, &H2HFtueController::handleCastResult);
    game->OnFishHooked.connect(this, &H2HFtueController::handleFishHooked);
    GameStateManager::OnGameStateChanged.connect(this, &H2HFtueController::handleGameStateChanged);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

void H2HFtueController::handleCastResult(const Ref<CastResult>& result) {
    // A null result also replaces the stored one, so the catch that follows scores 0.
    castResult = result;
    userPoints = result ? result->points : 0;
}

void H2HFtueController::handleFishHooked() {
    seq.push_back(Sequence(this)
                      .insertCallback(catchingAfterSeconds, this, [this] { onCatchingFtue(); })
                      .insertCallback(caughtAfterSeconds, this, &H2HFtueController::showWrennaCatch));
}

void H2HFtueController::showWrennaCatch() {
    // Computed when the script fires, not at the bite, so it follows whatever userPoints holds by
    // then. With 500 points for the player the rival gets 477.
    wrennaPoints = userPoints - WRENNA_POINTS_BEHIND;
    // The last argument is the other player's score. It stays 0 here, and handleGameStateChanged
    // passes the real one.
    if (opponentWidget) opponentWidget->setScore(WRENNA_FISH, wrennaPoints, 0);
    if (const auto fish = fishService->getFish(WRENNA_FISH)) {
        if (fishImageField) fishImageField->setSprite(fishDataManager->GetFishSpriteFromFish(*fish));
        if (fishNameField) fishNameField->setText(fish->localizedName());
    }
    if (fishScoreField) fishScoreField->setText(formatNumber(wrennaPoints, "N0"));
    onCaughtFtue();
}

void H2HFtueController::handleGameStateChanged(const Handle<GameState>&, const Handle<GameState>& toState) {
    const auto caught = as<FishCaughtState>(toState);
    if (!caught) return;
    // The reel bonus comes from the caught state, so the cast's points can be adjusted only now.
    const int score = castResult ? fishService->getAdjustedPoints(castResult, caught->GetReelBonus()) : 0;
    userPoints = score;
    if (userWidget) userWidget->setScore(USER_FISH, score, wrennaPoints);
    if (opponentWidget) opponentWidget->setScore(WRENNA_FISH, wrennaPoints, userPoints);
    // From here the state can call showFTUEWin, which raises onCongrats.
    caught->setFTUEUI(this);
    fishCaughtState = caught;
}

void H2HFtueController::onGetReward() {
    // The dismissal is not awaited, so the state is told to finish without waiting for the screen
    // to close.
    DismissAsync().done();
    ftueManager->sendAnalyticsForFTUEStep("nice_catch_continue_click");
    if (fishCaughtState) fishCaughtState->RaiseDoneEvent();
}

// Can run twice, from DismissAsync and again from onDestroy, so it must stay repeatable. The
// exchange leaves seq empty and a second pass finds nothing to kill.
void H2HFtueController::teardown() {
    if (const auto game = fishingGameManager.get()) {
        game->OnCastResult.disconnect(this);
        game->OnFishHooked.disconnect(this);
    }
    GameStateManager::OnGameStateChanged.disconnect(this);
    // Each bite started a script of its own, and any of them would call into a destroyed overlay.
    for (const auto& running : std::exchange(seq, {})) running.kill();
}

Task<> H2HFtueController::DismissAsync() {
    teardown();
    co_await UISimpleSceneController::DismissAsync();
}

void H2HFtueController::onDestroy() {
    teardown();
    UISimpleSceneController::onDestroy();
}

Task<> GuidedStepsH2HController::onGuidedStepsComplete() {
    // Marked complete before navigating, so anything that checks the guide on the way to the duel
    // finds it done.
    guidedStepsManager->setH2hGuideComplete();
    co_await navigation().gotoDuel();
    co_await DismissAsync();
}

} // namespace tidelark
