// The states that only a duel has. The duel's driver creates them and decides what follows what.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/scene/component_queries.h"
#include "gameplay/states/fish_caught_state.h"
#include "services/player/h2h/h2h_messages.h"
#include "ui_framework/screens/ui_scene_base.h"

#include <concepts>

namespace tidelark {

class FishingGameplayController;
class H2HServiceApi;
class ReadyView;
class UISceneBase;
class UserServiceApi;
struct CastResult;
struct GameTimeTick;
struct H2HMatchSession;
struct User;

/// What a duel's states need of the display over the lake while the duel runs. It decides nothing about the match.
class DuelHud {
public:
    virtual void ShowH2HBoostReminder() const = 0;
    virtual void HideH2HBoostReminder() const = 0;
    virtual void GotoTopHUDOnly() const = 0;
    // The end-of-duel sequences. Each calls back when it has played.
    virtual Task<> GotoTimesUpNoFishing() = 0;
    virtual void GotoTimesUpWaitingForOpponentState() = 0;
    virtual void GotoTimesUpAfterCatchFish1(float points, Action<> callback) = 0;
    virtual void GotoTimesUpAfterCatchFish2(float points, Action<> callback) = 0;
    virtual void GotoTimesUpPlayerBonusFish1(float points, Action<> callback) = 0;
    virtual void GotoTimesUpPlayerBonusFish2(float points, Action<> callback) = 0;
    virtual void GotoTimesUpNoPoints(Action<> callback) = 0;
    virtual void GotoTimesUpNoBonusFish(Action<> callback) = 0;

protected:
    ~DuelHud() = default;
};

/// The first state of a duel: its screen joins the match, finds the opponent, takes the choice of fish and loads the
/// location. Only that screen ends it.
class DuelMatchupState : public GameState {
public:
    /// Written by the matchup screen at every update of the match.
    Ref<H2HMatchSession> matchSession;
    /// Set by the driver before the entry; empty for a plain duel.
    Ref<JoinH2HMatchRequest::H2HMatchOptions> matchupOptions;

    const Handle<UISceneBase>& matchupScene() const { return _matchupScene; }

    Task<> OnEnterStateAsync() override;
    void OnExitState() override;

private:
    Handle<UISceneBase> _matchupScene;
};

/// The rest between casts in a duel: the cast button with the duel's display over the lake.
class DuelReadyState : public GameState, public IReadyState {
public:
    /// The driver leaves the duel instead of casting when this is set at the state's end.
    bool isExiting = false;

    Task<> OnEnterStateAsync() override;
    void OnExitState() override;
    void Unload() override;

protected:
    void Load() override;

private:
    void HandleCastButtonPressed() { RaiseDoneEvent(); }
    void handleBoostsUpdatedEvent();
    void showBoostReminderIfDue();

    Handle<H2HServiceApi> _h2hService;
    Handle<UserServiceApi> userService;
    Handle<ReadyView> _readyStateUI;
    Handle<DuelHud> _uiDuelMainMenu;
    bool allowToShowBoostReminder = false;
    Ref<H2HMatchSession> currentMatchSession;
};

/// A catch in a duel. When the time runs out while it is shown, the display plays the end of the duel over it.
class DuelFishCaughtState : public FishCaughtState {
public:
    void OnEnterState() override;
    void OnExitState() override;

protected:
    void Load() override;

private:
    void handleOnGameTimeTick(const GameTimeTick& tick);
    Task<> watchForTimesUp(CancellationToken token);
    Task<> showKeptCoins(CancellationToken token);

    Handle<H2HServiceApi> _h2hService;
    Handle<UISceneBase> _uiCastController;
    Handle<DuelHud> _uiDuelMainMenu;
    SubscriptionToken _subscriptionTokenGameTimeTick;
    bool _timesUp = false;
    std::optional<CancellationSource> _cancelTimesUpCTS;
    Ref<H2HMatchSession> matchSession;
    Ref<CastResult> castResult;
    int points = 0;
    bool playPointedSequence = false;
};

/// Time ran out with no fish on the line. It waits for the server's result.
class DuelTimeUpState : public GameState {
public:
    bool IsOpponentCatching() const;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void Load() override;

private:
    Task<> present();

    Handle<H2HServiceApi> _h2hService;
    Handle<DuelHud> _uiDuelMainMenu;
    Handle<UISceneBase> _uiCastController;
};

/// Time ran out with a fish on the line, which still counts. It shows the catch, then waits for the server's result.
class DuelFishingTimeUpState : public FishCaughtState {
public:
    bool IsOpponentCatching() const;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void Load() override;

private:
    Task<> finishCatch();

    Handle<H2HServiceApi> _h2hService;
    Handle<DuelHud> _uiDuelMainMenu;
    Handle<UISceneBase> _uiCastController;
};

/// The last state of a duel: the results screen, until the player leaves it.
class DuelMatchResultsState : public GameState, public IMatchResults {
public:
    /// Set by the driver before the entry.
    Ref<H2HMatchSession> matchSession;

    virtual Ref<H2HMatchSession> getMatchSession() const { return matchSession; }
    virtual void exit() { RaiseDoneEvent(); }
    virtual void rematch(const std::string& matchId) { RaiseDoneEvent(); }
    void onViewStarRoad();

    /// Ends with the dismissal of the first screen of that type, when one is showing; at once otherwise.
    template <std::derived_from<UISceneBase> T>
    Task<> dismissIfShowing() const {
        const auto screen = findComponent<T>(Include::Inactive);
        return screen && screen->IsShowing ? screen->DismissAsync() : Task<>::resolved();
    }

    Task<> OnEnterStateAsync() override;
    void OnExitState() override;

protected:
    void Load() override;

private:
    Task<> openStarRoad();

    Handle<UISceneBase> duelMatchResults;
    Handle<FishingGameplayController> gameplayController;
    Handle<UISceneBase> starRoadModal;
    Ref<User> user;
};

} // namespace tidelark
