/*
 * Runs a duel as a chain of game states: matchup, ready, cast, bite, hook, reel, catch and
 * results. Each state reports its end to one dispatcher, whose handlers choose the next state from
 * the flags the finished one left behind. Alongside, a periodic ping watches the match clock and
 * session updates replace the shared matchSession. Once _hasMatchExpired is set, the handlers lead
 * to a time-up or results state instead of another cast. Leaving the duel goes through one shared
 * task.
 */
#include "gameplay/drivers/duel_game_mode_base_driver.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"
#include "platform/log.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr float fullReelBarPercent = 100;
// Takes the place of the reel bonus when the fish was caught without reeling.
constexpr float instantCatchBonusPercent = 200;

} // namespace

DESCRIBE(DuelGameModeBaseDriver, FishingGameModeBaseDriver) {}

Task<> DuelGameModeBaseDriver::SetupAsync(Ref<ISetupData> setupData) {
    h2hService = getService<H2HServiceApi>();
    // Stored before the base set-up is awaited, so that whatever runs during that wait finds the
    // service and the match options.
    joinMatchSetupData = as<H2HSetupData>(setupData);
    co_await FishingGameModeBaseDriver::SetupAsync(setupData);
}

void DuelGameModeBaseDriver::CreateGameStates() {
    _duelMatchupState = _gameStateMgr->CreateGameState<DuelMatchupState>(this);
    _duelReadyState = _gameStateMgr->CreateGameState<DuelReadyState>(this);
    _castState = _gameStateMgr->CreateGameState<CastState>(this);
    _biteState = _gameStateMgr->CreateGameState<BiteState>(this);
    _setHookState = _gameStateMgr->CreateGameState<SetHookState>(this);
    _reelState = _gameStateMgr->CreateGameState<ReelState>(this);
    _duelFishCaughtState = _gameStateMgr->CreateGameState<DuelFishCaughtState>(this);
    _duelMatchResultsState = _gameStateMgr->CreateGameState<DuelMatchResultsState>(this);
    _gotAwayState = _gameStateMgr->CreateGameState<GotAwayState>(this);
    _duelTimeUpState = _gameStateMgr->CreateGameState<DuelTimeUpState>(this);
    _duelFishingTimeUpState = _gameStateMgr->CreateGameState<DuelFishingTimeUpState>(this);
    // New states mean a new duel, so the marks of an earlier one must not carry over: a leftover
    // expiry would send the first ready state straight to time-up.
    _hasMatchExpired = forfeitStarted = false;
}

Task<> DuelGameModeBaseDriver::GotoInitialState() {
    GotoMatchupState();
    // The task ends when the matchup's scene is showing, not when the state is set. The state and
    // its scene are looked up afresh on each test, since either may be null.
    co_await waitUntil(this, [this] {
        const auto scene = _duelMatchupState ? _duelMatchupState->matchupScene() : nullptr;
        return scene && scene->IsShowing;
    });
}

void DuelGameModeBaseDriver::GotoMatchupState() {
    _duelMatchupState->matchupOptions = joinMatchSetupData ? joinMatchSetupData->matchOptions : nullptr;
    switchTo(_duelMatchupState);
}

void DuelGameModeBaseDriver::GotoReadyState() {
    // Only the matchup's screen ends the matchup. Until then the duel has no fish to cast for, so the lake asked for
    // from elsewhere, as by the navigation bar over the matchup, is not there yet.
    if (is<DuelMatchupState>(_gameStateMgr->getCurrentState())) return;
    gotoFishing();
}

// Kept apart from GotoReadyState for the end of the matchup: the matchup is then still the current
// state, and the check there would refuse the change.
void DuelGameModeBaseDriver::gotoFishing() {
    switchTo(_hasMatchExpired ? Handle<GameState>(_duelTimeUpState) : Handle<GameState>(_duelReadyState));
}

void DuelGameModeBaseDriver::GotoCastState() {
    const auto game = FishingGameManager::instance();
    // Taken before each cast, so the latest snapshot holds the collection as it was before this
    // cast's catch. The original one is saved once the matchup ends.
    if (game && game->currentLocation)
        CollectionsManager::instance()->saveLatestSnapshot(game->currentLocation->locationLevel);
    switchTo(_castState);
}

void DuelGameModeBaseDriver::GotoBiteState() {
    _biteState->biteInstant = true;
    FishingGameModeBaseDriver::GotoBiteState();
}

// For an instant catch the given percentage is ignored: the bite handler passes 100 and the state
// gets 200. After reeling, the value goes through as it is, so 80 stays 80.
void DuelGameModeBaseDriver::GotoFishCaughtState(bool useInstantCatch, float reelStateRodBonusPercent) {
    _duelFishCaughtState->useInstantCatch = useInstantCatch;
    _duelFishCaughtState->SetReelBonus(useInstantCatch ? instantCatchBonusPercent : reelStateRodBonusPercent);
    switchTo(_duelFishCaughtState);
}

void DuelGameModeBaseDriver::GotoMatchupResultsState() {
    _duelMatchResultsState->matchSession = matchSession;
    switchTo(_duelMatchResultsState);
}

void DuelGameModeBaseDriver::switchTo(const Handle<GameState>& state) {
    _gameStateMgr->SetGameState(state);
}

// Sets up everything that lasts for the match: the session, its subscriptions, the first lure and
// the original collection snapshot. Without a session there is nothing to play, and the mode is
// left.
void DuelGameModeBaseDriver::HandleDualMatchupStateDone(const Handle<DuelMatchupState>&) {
    matchSession = h2hService->getCurrentMatchSession();
    if (!matchSession) {
        logError("{}: the matchup ended without a match", ToString());
        return exitMode();
    }
    // A copy, because matchSession is replaced by later updates while the filter below must keep
    // comparing with this match.
    const std::string matchId = matchSession->matchInfo->id;
    // Any earlier subscription is dropped first, so that an update is not handled twice. The
    // forfeit subscription below is renewed in the same way, by its token.
    eventHub().unsubscribe<H2HMatchSessionUpdatedEvent>(this);
    eventHub().subscribe<H2HMatchSessionUpdatedEvent>(this, &DuelGameModeBaseDriver::handleH2HMatchSessionUpdatedEvent,
                                                      {this, [matchId](const H2HMatchSessionUpdatedEvent& event) {
                                                           return event.matchSession &&
                                                                  event.matchSession->matchInfo->id == matchId;
                                                       }});
    eventBus().Unsubscribe(std::exchange(forfeitGameSubscriptionToken, {}));
    forfeitGameSubscriptionToken =
        eventBus().Subscribe<ForfeitGameEvent>(this, &DuelGameModeBaseDriver::handleOnForfeit);

    currentSelectedLureId = matchSession->localUsersAssignedTargetFishId;
    autoSelectLureState = AutoLureSelect::WAITING;
    autoSelectLures.clear();
    const auto game = FishingGameManager::instance();
    if (game->currentLocation)
        CollectionsManager::instance()->saveOriginalSnapshot(game->currentLocation->locationLevel);

    // A match can be over before the first cast. It then goes straight to the results, and the
    // clock's ping is not subscribed.
    if (matchSession->matchCompleteEvent()) return GotoMatchupResultsState();
    gotoFishing();
    eventHub().subscribe<PeriodicPingEvent>(this, &DuelGameModeBaseDriver::handlePeriodicPingEvent);
}

// The one entry for finished states. A null state or a type not named here changes nothing.
void DuelGameModeBaseDriver::handleGameStateDone(const Handle<GameState>& gameState) {
    if (!gameState) return;
    if (is<DuelMatchupState>(gameState)) HandleDualMatchupStateDone(as<DuelMatchupState>(gameState));
    else if (is<DuelReadyState>(gameState)) HandleOnDuelReadyStateDone();
    else if (is<CastState>(gameState)) HandleOnCastStateDone();
    else if (is<BiteState>(gameState)) HandleOnBiteStateDone();
    else if (is<SetHookState>(gameState)) HandleOnSetHookStateDone();
    else if (is<ReelState>(gameState)) HandleOnReelStateDone();
    else if (is<GotAwayState>(gameState)) HandleOnGotAwayStateDone();
    else if (is<DuelFishingTimeUpState>(gameState)) HandleOnDuelFishingTimesUpStateDone();
    else if (is<DuelTimeUpState>(gameState)) GotoMatchupResultsState();
    else if (is<DuelFishCaughtState>(gameState)) HandleOnDuelFishCaughtStateDone();
    else if (is<DuelMatchResultsState>(gameState)) exitMode();
}

// Expiry is tested before the player's wish to leave, so a duel whose time has run out still goes
// on to its time-up state.
void DuelGameModeBaseDriver::HandleOnDuelReadyStateDone() {
    if (_hasMatchExpired) switchTo(_duelTimeUpState);
    else if (_duelReadyState->isExiting) exitMode();
    else GotoCastState();
}

void DuelGameModeBaseDriver::HandleOnCastStateDone() {
    if (_hasMatchExpired) switchTo(_duelTimeUpState);
    else if (_castState->abort) GotoReadyState();
    else GotoBiteState();
}

// The order of the tests decides. After expiry, an escaped fish leads to the plain time-up state,
// while any other ending leads to the fishing one. Before expiry, escape comes first, then abort,
// then the instant catch, which skips hook and reel.
void DuelGameModeBaseDriver::HandleOnBiteStateDone() {
    if (_hasMatchExpired && _biteState->fishEscaped) return switchTo(_duelTimeUpState);
    if (_hasMatchExpired) return switchTo(_duelFishingTimeUpState);
    if (_biteState->fishEscaped) return GotoGotAwayState();
    if (_biteState->abort) return GotoReadyState();
    if (!_biteState->instantCatch) return GotoSetHookState();
    _reelState->reelBonusPercent = fullReelBarPercent;
    GotoFishCaughtState(true, fullReelBarPercent);
}

void DuelGameModeBaseDriver::HandleOnSetHookStateDone() {
    _hasMatchExpired ? switchTo(_duelFishingTimeUpState) : GotoReelState();
}

// Follows the rule of the bite: after expiry a broken line counts as no fish and gets the plain
// time-up state, a whole one the fishing time-up state.
void DuelGameModeBaseDriver::HandleOnReelStateDone() {
    if (_reelState->lineBroke && _hasMatchExpired) switchTo(_duelTimeUpState);
    else if (_reelState->lineBroke) GotoGotAwayState();
    else if (_hasMatchExpired) switchTo(_duelFishingTimeUpState);
    else GotoFishCaughtState(false, _reelState->reelBonusPercent);
}

void DuelGameModeBaseDriver::HandleOnGotAwayStateDone() {
    if (_hasMatchExpired) switchTo(_duelTimeUpState);
    else if (_gotAwayState->tryAgain) GotoCastState();
    else GotoReadyState();
}

void DuelGameModeBaseDriver::HandleOnDuelFishCaughtStateDone() {
    // The last catch may be shown before the server has closed the match. The results then wait
    // for the complete event, so that they are not opened on an unfinished session.
    if (!_hasMatchExpired) GotoReadyState();
    else if (matchSession && matchSession->matchCompleteEvent()) GotoMatchupResultsState();
    else gotoResultsOnceComplete().done();
}

void DuelGameModeBaseDriver::HandleOnDuelFishingTimesUpStateDone() {
    GotoMatchupResultsState();
}

Task<> DuelGameModeBaseDriver::gotoResultsOnceComplete() {
    // Reads the member on every test, not a copy, because the session that carries the complete
    // event arrives as a replacement.
    co_await waitUntil(this, [this] { return matchSession && matchSession->matchCompleteEvent(); });
    GotoMatchupResultsState();
}

void DuelGameModeBaseDriver::handlePeriodicPingEvent() {
    if (!matchSession) return;
    const auto started = matchSession->catchFishStartedEvent();
    if (!started) return;
    const Duration remaining = started->expireTime - TimeUtil::gameTimeNow();
    // Published before the expiry test, so listeners also get the last tick, whose remaining time
    // may be zero or negative. With 3 s left the method returns after it; with -0.2 s it goes on
    // to end the match.
    eventBus().Publish(GameTimeTick{.TimeRemaining = remaining});
    // A completed match counts as expired even with time left on the clock.
    if (remaining > Duration::zero() && !matchSession->matchCompleteEvent()) return;

    if (EventHub::instanceValid()) eventHub().unsubscribe<PeriodicPingEvent>(this);
    // The exchange lets the expiry act once, whichever ping finds it.
    if (std::exchange(_hasMatchExpired, true)) return;
    handleOnMatchTimeExpired();
}

// Interrupts the current state according to what would be lost. A fish on the reel keeps the bonus
// reached so far. A catch being shown and the results are left to finish, and the catch's own
// handler then finds the expiry flag. All other states give way to the plain time-up state.
void DuelGameModeBaseDriver::handleOnMatchTimeExpired() {
    const auto current = _gameStateMgr->getCurrentState();
    if (is<ReelState>(current)) {
        _duelFishingTimeUpState->SetReelBonus(_reelState->reelBonusPercent);
        switchTo(_duelFishingTimeUpState);
    } else if (!is<DuelFishCaughtState>(current) && !is<DuelMatchResultsState>(current)) {
        switchTo(_duelTimeUpState);
    }
}

void DuelGameModeBaseDriver::handleOnForfeit() {
    // The mark stays set, so a second request sends nothing. It also tells the session handler to
    // go to the results once the match is complete.
    if (std::exchange(forfeitStarted, true)) return;
    h2hService->sendForfeitMatchAction().done();
}

void DuelGameModeBaseDriver::handleH2HMatchSessionUpdatedEvent(const H2HMatchSessionUpdatedEvent& event) {
    // Updates without events are ignored, and the session in hand stays.
    if (event.matchEvents.empty() || !event.matchSession) return;
    matchSession = event.matchSession;
    // Without a forfeit the states find their own way to the results. After one, the current state
    // may never finish by itself, so the change is made here, unless the results are already up.
    if (!forfeitStarted || !matchSession->matchCompleteEvent()) return;
    unsubscribeMatch();
    if (!is<DuelMatchResultsState>(_gameStateMgr->getCurrentState())) GotoMatchupResultsState();
}

void DuelGameModeBaseDriver::unsubscribeMatch() {
    // During shutdown the hub may be gone before the driver.
    if (!EventHub::instanceValid()) return;
    eventHub().unsubscribe<H2HMatchSessionUpdatedEvent>(this);
    eventHub().unsubscribe<PeriodicPingEvent>(this);
}

void DuelGameModeBaseDriver::exitMode() {
    exitModeAsync().done();
}

Task<> DuelGameModeBaseDriver::exitModeAsync() {
    // A second end, as the lures ask for while the claim ends the duel, would quit the duel as it goes and wait with it
    // for good.
    if (!_exiting) _exiting = backToTheLake();
    return *_exiting;
}

Task<> DuelGameModeBaseDriver::backToTheLake() {
    const auto game = FishingGameManager::instance();
    // The mode must have ended before the fishing scene is shown, hence two waits in a row.
    co_await game->endCurrentGameMode();
    co_await gameScreens().showFishingScene();
}

Task<> DuelGameModeBaseDriver::Quit() {
    // The subscriptions go before the base class quits, so that no ping or update changes the
    // state while the mode is being taken down.
    unsubscribeMatch();
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(std::exchange(forfeitGameSubscriptionToken, {}));
    co_await FishingGameModeBaseDriver::Quit();
}

Task<> DuelGameModeBaseDriver::DismissAsync() {
    cleanup();
    co_await FishingGameModeBaseDriver::DismissAsync();
}

void DuelGameModeBaseDriver::onDestroy() {
    cleanup();
    FishingGameModeBaseDriver::onDestroy();
}

// Called on dismissal and on destruction, so the chat is also left when the driver goes without
// being dismissed. Without a session there is no chat to leave.
void DuelGameModeBaseDriver::cleanup() {
    if (matchSession && h2hService) h2hService->leaveChat(matchSession);
}

// Gives an empty string when the fish is unknown or its location has no generic lure for the
// player.
std::string DuelGameModeBaseDriver::genericFishIdFor(const std::string& fishId) const {
    const auto fishService = getService<FishServiceApi>();
    const auto fish = fishService->getFish(fishId);
    const auto generic = fish ? fishService->getGenericLureForLocation(loggedInUser(), fish->locationId) : nullptr;
    return generic ? generic->fishId : std::string();
}

// Moves the lure on when its target has been caught: from the player's own fish to the opponent's,
// or the other way round, and then to the generic one. It acts while the state is WAITING, and a
// choice ends that, so later catches change nothing until WAITING is set again.
void DuelGameModeBaseDriver::handleFishCaught(const Ref<H2HMatchSession>& session,
                                              const std::vector<std::string>& fishCaughtThisCast) {
    if (fishCaughtThisCast.empty() || !session || autoSelectLureState != AutoLureSelect::WAITING) return;
    const auto caught = [&](const std::string& fishId) { return contains(fishCaughtThisCast, fishId); };
    const auto choose = [this](AutoSelectedLures kind, const std::string& fishId) {
        autoSelectLures.insert(kind);
        autoSelectLureState = AutoLureSelect::AUTO_SELECTED;
        currentSelectedLureId = fishId;
    };
    const std::string& local = session->localUsersAssignedTargetFishId;
    const std::string& opponent = session->opponentAssignedTargetFishId;
    const auto genericFishId = [&] { return genericFishIdFor(local); };

    // With own target A and opponent's target B, catching A on lure A selects B. If the same cast
    // also caught B, the second test now sees B as the lure and moves on to the generic one. The
    // order of the two blocks matters for this.
    if (caught(local) && currentSelectedLureId == local) {
        autoSelectLures.insert(AutoSelectedLures::AUTO_SELECTED_LOCAL);
        if (!autoSelectLures.contains(AutoSelectedLures::AUTO_SELECTED_OPPONENT))
            choose(AutoSelectedLures::AUTO_SELECTED_OPPONENT, opponent);
        else if (!autoSelectLures.contains(AutoSelectedLures::AUTO_SELECTED_GENERIC))
            choose(AutoSelectedLures::AUTO_SELECTED_GENERIC, genericFishId());
    }
    if (caught(opponent) && currentSelectedLureId == opponent) {
        const bool hadLocal = autoSelectLures.contains(AutoSelectedLures::AUTO_SELECTED_LOCAL);
        autoSelectLures.insert(AutoSelectedLures::AUTO_SELECTED_OPPONENT);
        // Reached when the opponent's fish was the lure before the player's own had been used up:
        // the own target comes next, and the generic lure has to wait.
        if (!hadLocal) choose(AutoSelectedLures::AUTO_SELECTED_LOCAL, local);
        else if (!autoSelectLures.contains(AutoSelectedLures::AUTO_SELECTED_GENERIC))
            choose(AutoSelectedLures::AUTO_SELECTED_GENERIC, genericFishId());
    }
}

} // namespace tidelark
