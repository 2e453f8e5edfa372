/*
 * Drives a loop of states: ready, cast, bite, set hook, reel, gave up, caught and back to ready,
 * with side exits for a lost fish and the star road. Setup creates the states and enters the
 * first. From then on a finished state arrives in handleGameStateDone, which reads the result
 * flags on that state and calls a Goto method. The Goto methods write what the next state needs
 * into it and then hand it to the state manager. The same state objects serve cast after cast, so
 * their fields carry results from one step to the next.
 */
#include "gameplay/drivers/fishing_game_mode_base_driver.h"

#include "engine/describe/describe.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"
#include "gameplay/states/star_road_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "services/player/gamedata/fish.h"

namespace tidelark {
namespace {

constexpr float fullReelBarPercent = 100;
// Replaces the reel bonus on an instant catch, so such a catch counts twice a full bar: 200
// against 100.
constexpr float instantCatchBonusPercent = 200;

// While the head-to-head tutorial is running, the star road waits until its match is complete;
// outside that tutorial the first test passes at once. Updated collections are needed in both
// cases, and an open tournaments hub holds the star road back.
bool isStarRoadDue() {
    const auto tutorial = FTUEManager::instance();
    return (!tutorial->isH2hFtue() || tutorial->isPlayH2hMatchComplete()) &&
           CollectionsManager::instance()->collectionsUpdated && !gameScreens().isTournamentsHubUp();
}

} // namespace

DESCRIBE(FishingGameModeBaseDriver, GameModeBaseDriver) {
    FIELDS(onShow, onHide);
}

void FishingGameModeBaseDriver::onCreate() {
    GameModeBaseDriver::onCreate();
    FishingGameManager::setCurrentGameMode(this);
    FishingGameManager::instance()->onEnterGameMode(this);
}

Task<> FishingGameModeBaseDriver::SetupAsync(Ref<ISetupData> setupData) {
    // Repeated from onCreate, so that a driver set up some time after its creation is the current
    // mode before its states are made.
    FishingGameManager::setCurrentGameMode(this);
    CreateGameStates();
    // The states must exist by now, since this hands one of them to the state manager. The base
    // connects its handlers only afterwards, so this driver's handlers do not hear the move into
    // the first state.
    co_await GotoInitialState();
    co_await GameModeBaseDriver::SetupAsync(setupData);
}

Task<> FishingGameModeBaseDriver::ShowAsync() {
    co_await GameModeBaseDriver::ShowAsync();
    onShow();
}

Task<> FishingGameModeBaseDriver::HideAsync() {
    onHide();
    co_await GameModeBaseDriver::HideAsync();
}

Task<> FishingGameModeBaseDriver::DismissAsync() {
    if (const auto game = FishingGameManager::instance()) game->onExitGameMode(this);
    co_await GameModeBaseDriver::DismissAsync();
}

Task<> FishingGameModeBaseDriver::Quit() {
    // Resets the state machine before the dismissal, while this driver is still the mode that the
    // game manager has to leave.
    _gameStateMgr->Reset();
    co_await DismissAsync();
    co_await GameModeBaseDriver::Quit();
}

// With no current state both parts are empty, and the result is "currentState: " followed by two
// line breaks.
std::string FishingGameModeBaseDriver::GetDebuggingInfo() const {
    const auto state = _gameStateMgr->getCurrentState();
    return fmt::format("currentState: {}\n{}\n", state ? state->ToString() : "",
                       state ? state->GetDebuggingInfo() : "");
}

void FishingGameModeBaseDriver::CreateGameStates() {
    _emptyState = _gameStateMgr->CreateGameState<EmptyState>(this);
    _readyState = _gameStateMgr->CreateGameState<ReadyState>(this);
    _castState = _gameStateMgr->CreateGameState<CastState>(this);
    _biteState = _gameStateMgr->CreateGameState<BiteState>(this);
    _setHookState = _gameStateMgr->CreateGameState<SetHookState>(this);
    _reelState = _gameStateMgr->CreateGameState<ReelState>(this);
    _fishGaveUpState = _gameStateMgr->CreateGameState<FishGaveUpState>(this);
    _fishCaughtState = _gameStateMgr->CreateGameState<FishCaughtState>(this);
    _gotAwayState = _gameStateMgr->CreateGameState<GotAwayState>(this);
    _starRoadState = _gameStateMgr->CreateGameState<StarRoadState>(this);
}

// Chooses by the type of the finished state, then by its flags. For example, a ReelState with
// lineBroke set leads to GotAwayState, and from there tryAgain casts again without passing through
// ready. There is no branch for EmptyState, so the mode stays there until something else moves it
// on.
void FishingGameModeBaseDriver::handleGameStateDone(const Handle<GameState>& gameState) {
    if (is<ReadyState>(gameState)) GotoCastState();
    else if (is<CastState>(gameState)) _castState->abort ? GotoReadyState() : GotoBiteState();
    else if (is<BiteState>(gameState)) leaveBiteState();
    else if (is<SetHookState>(gameState)) GotoReelState();
    else if (is<ReelState>(gameState)) _reelState->lineBroke ? GotoGotAwayState() : GotoFishGaveUpState();
    else if (is<FishGaveUpState>(gameState)) GotoFishCaughtState(false, _reelState->reelBonusPercent);
    else if (is<GotAwayState>(gameState)) _gotAwayState->tryAgain ? GotoCastState() : GotoReadyState();
    else if (is<FishCaughtState>(gameState)) isStarRoadDue() ? GotoStarRoadState() : GotoReadyState();
    else if (is<StarRoadState>(gameState)) GotoReadyState();
}

// The flags are tested in order of precedence: an escaped fish wins over an abort, and an abort
// over an instant catch. With none of them set, the normal path goes on to setting the hook.
void FishingGameModeBaseDriver::leaveBiteState() {
    if (_biteState->fishEscaped) return GotoGotAwayState();
    if (_biteState->abort) return GotoReadyState();
    if (!_biteState->instantCatch) return GotoSetHookState();
    // An instant catch skips the reel state, so its bonus is filled in here; otherwise it would
    // keep the value of an earlier fight.
    _reelState->reelBonusPercent = fullReelBarPercent;
    GotoFishCaughtState(true, fullReelBarPercent);
}

Task<> FishingGameModeBaseDriver::GotoInitialState() {
    GotoReadyState();
    co_return;
}

void FishingGameModeBaseDriver::GoToEmptyState() {
    _gameStateMgr->SetGameState(_emptyState);
}

void FishingGameModeBaseDriver::GotoReadyState() {
    _gameStateMgr->SetGameState(_readyState);
}

void FishingGameModeBaseDriver::GotoCastState() {
    const auto game = FishingGameManager::instance();
    const auto collections = CollectionsManager::instance();
    // Without either manager the call does nothing and the current state stays. The same holds
    // when there is no location, but that case is logged.
    if (!game || !collections) return;
    if (!game->currentLocation) return logError("{}: currentLevel has not been set", ToString());

    // Taken before the state changes, so the snapshot predates whatever the cast brings in.
    collections->saveOriginalSnapshot(game->currentLocation->locationLevel);
    _gameStateMgr->SetGameState(_castState);
}

void FishingGameModeBaseDriver::GotoBiteState() {
    // Until the tutorial is complete the fish bites without an approach. The flag has to be set
    // before the state is, because FishBehaviour reads it when it hears of the change.
    if (!FTUEManager::instance()->isFTUEComplete()) _biteState->biteInstant = true;
    _gameStateMgr->SetGameState(_biteState);
}

void FishingGameModeBaseDriver::GotoSetHookState() {
    _gameStateMgr->SetGameState(_setHookState);
}

void FishingGameModeBaseDriver::GotoReelState() {
    _gameStateMgr->SetGameState(_reelState);
}

void FishingGameModeBaseDriver::GotoFishGaveUpState() {
    _gameStateMgr->SetGameState(_fishGaveUpState);
}

void FishingGameModeBaseDriver::GotoGotAwayState() {
    _gameStateMgr->SetGameState(_gotAwayState);
}

void FishingGameModeBaseDriver::GotoFishCaughtState(bool useInstantCatch, float reelStateRodBonusPercent) {
    _fishCaughtState->useInstantCatch = useInstantCatch;
    // For an instant catch the passed bonus is ignored: leaveBiteState passes 100, and the state
    // gets 200. A fish that was reeled in keeps the bonus of its fight.
    _fishCaughtState->SetReelBonus(useInstantCatch ? instantCatchBonusPercent : reelStateRodBonusPercent);
    _gameStateMgr->SetGameState(_fishCaughtState);
}

void FishingGameModeBaseDriver::GotoStarRoadState() {
    _gameStateMgr->SetGameState(_starRoadState);
}

} // namespace tidelark
