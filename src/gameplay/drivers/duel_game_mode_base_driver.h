// Runs a duel: a timed match against another player or a bot, on the solo fishing loop with states of its own around
// it. The server decides the match; the driver follows the session that the duel service keeps.
#pragma once

#include "core/events/event_bus.h"
#include "engine/object/containers.h"
#include "engine/time/instant.h"
#include "gameplay/drivers/fishing_game_mode_base_driver.h"
#include "services/player/h2h/h2h_messages.h"

namespace tidelark {

class DuelFishCaughtState;
class DuelFishingTimeUpState;
class DuelMatchResultsState;
class DuelMatchupState;
class DuelReadyState;
class DuelTimeUpState;
class H2HServiceApi;
struct H2HMatchSession;
struct H2HMatchSessionUpdatedEvent;

/// Published once a second during a duel's catch phase.
struct GameTimeTick : Quillon::EventBase {
    /// Zero or less once the phase has ended.
    Duration TimeRemaining;
};

/// The duel's display asks the driver to give the duel up.
struct ForfeitGameEvent : Quillon::EventBase {};

class DuelGameModeBaseDriver : public FishingGameModeBaseDriver {
public:
    enum class AutoLureSelect { WAITING, AUTO_SELECTED, DONE };
    enum class AutoSelectedLures { AUTO_SELECTED_LOCAL, AUTO_SELECTED_OPPONENT, AUTO_SELECTED_GENERIC };

    /// Opens a duel with a forced fish or location, as the goals of missions and adventures ask.
    struct H2HSetupData : ISetupData {
        Ref<JoinH2HMatchRequest::H2HMatchOptions> matchOptions;
    };

    /// Ends the duel and goes back to the lake. Asked again while that is under way, it is the same way back.
    Task<> exitModeAsync();

    /// The fish whose lure the player is using.
    std::string currentSelectedLureId;
    AutoLureSelect autoSelectLureState = AutoLureSelect::DONE;
    OrderedSet<AutoSelectedLures> autoSelectLures;

    /// After a kept catch, moves the player on to the next target's lure, once a match.
    void handleFishCaught(const Ref<H2HMatchSession>& h2HMatchSession,
                          const std::vector<std::string>& fishCaughtThisCast);
    /// The display has applied the automatic choice.
    void autoSelectHandled() { autoSelectLureState = AutoLureSelect::DONE; }
    void HandleDualMatchupStateDone(const Handle<DuelMatchupState>& duelMatchupState);
    bool hasMatchExpired() const { return _hasMatchExpired; }
    const Ref<H2HMatchSession>& getMatchSession() const { return matchSession; }

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;
    Task<> Quit() override;
    void onDestroy() override;

    void GotoReadyState() override;
    void GotoCastState() override;
    void GotoBiteState() override;
    void GotoFishCaughtState(bool useInstantCatch, float reelStateRodBonusPercent) override;

protected:
    void CreateGameStates() override;
    Task<> GotoInitialState() override;
    void handleGameStateDone(const Handle<GameState>& gameState) override;
    /// Leaves the match's chat.
    virtual void cleanup();
    /// The fish of the generic lure where that fish lives.
    virtual std::string genericFishIdFor(const std::string& fishId) const;

    Handle<H2HServiceApi> h2hService;
    Ref<H2HMatchSession> matchSession;

private:
    DESCRIBED;

    void exitMode();
    Task<> backToTheLake();
    void GotoMatchupState();
    void gotoFishing();
    void GotoMatchupResultsState();
    void switchTo(const Handle<GameState>& state);
    void HandleOnDuelReadyStateDone();
    void HandleOnCastStateDone();
    void HandleOnBiteStateDone();
    void HandleOnSetHookStateDone();
    void HandleOnReelStateDone();
    void HandleOnGotAwayStateDone();
    void HandleOnDuelFishCaughtStateDone();
    void HandleOnDuelFishingTimesUpStateDone();
    Task<> gotoResultsOnceComplete();
    void handleH2HMatchSessionUpdatedEvent(const H2HMatchSessionUpdatedEvent& event);
    void handlePeriodicPingEvent();
    void handleOnMatchTimeExpired();
    void handleOnForfeit();
    void unsubscribeMatch();

    Handle<DuelMatchupState> _duelMatchupState;
    Handle<DuelReadyState> _duelReadyState;
    Handle<DuelMatchResultsState> _duelMatchResultsState;
    Handle<DuelFishCaughtState> _duelFishCaughtState;
    Handle<DuelTimeUpState> _duelTimeUpState;
    Handle<DuelFishingTimeUpState> _duelFishingTimeUpState;

    SubscriptionToken forfeitGameSubscriptionToken;
    bool _hasMatchExpired = false;
    bool forfeitStarted = false;
    Ref<H2HSetupData> joinMatchSetupData;
    std::optional<Task<>> _exiting;
};

} // namespace tidelark
