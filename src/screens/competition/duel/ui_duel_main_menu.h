// The display over the lake while a duel runs: both players, the clock, the two lures of the duel with the rod of the
// one in use, the boosts, the lure upgrade, the forfeit, and the end-of-duel sequences. The duel's states call it;
// it decides nothing about the match.
#pragma once

#include "core/events/event_bus.h"
#include "core/startup/needs.h"
#include "engine/time/instant.h"
#include "gameplay/states/duel/duel_states.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

// Only declared here, because this header names these types just as references or inside Handle,
// Ref and Needs. Code that reaches into one of them has to include its full definition.
class BelTweenManager;
class BoostTypeButtonController;
class BoostsBoxController;
class DuelGameModeBaseDriver;
class FTUEManager;
class FishServiceApi;
class FishingGameManager;
class GameState;
class H2HServiceApi;
class Label;
class LureButtonContainer;
class RodSelectableController;
class StackedCameraData;
class UIDuelUserWidget;
class UIReadyController;
class UserServiceApi;
struct Fish;
struct GameTimeTick;
struct H2HMatchSession;
struct User;
struct UserLure;
struct UserLuresUpdatedEvent;

// The duel's states see this screen through DuelHud, so the methods marked override below keep
// that interface's signatures; changing one means changing the interface with it.
class UIDuelMainMenu : public UISimpleSceneController, public DuelHud {
public:
    // The events before onLureToggle carry no value and only say which moment has come. The last
    // two carry their data along: the toggle's new state, and a string for the target fish.
    struct StateEvents {
        Event<> onReady, onReadyUpgradeable, onCastHook, onReeling, onTopHudOnly, onTimesUpNoFishing,
            onTimesUpWaitingForOpponent, onTimesUpPlayerBonusFish1, onTimesUpPlayerBonusFish2,
            onTimesUpOpponentBonusFish, onTimesUpNoBonusFish, onTimesUpNoPoints, onTimesUpAfterCatchFish1,
            onTimesUpAfterCatchFish2, onShowGoFishMessage, onBoostsFtue;
        Event<bool> onLureToggle;
        Event<std::string> onSetTargetFish;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    // What the duel's states call
    void ShowH2HBoostReminder() const override;
    void HideH2HBoostReminder() const override;
    // Fires the event and does nothing else, so whatever changes on screen is done by the event's
    // listeners. With no listener connected the call has no visible effect.
    void GotoTopHUDOnly() const override { stateEvents.onTopHudOnly(); }
    // Of the GotoTimesUp methods this alone returns a Task, so a caller can await it. The others
    // return at once, and those that take a callback report back through it.
    Task<> GotoTimesUpNoFishing() override;
    void GotoTimesUpWaitingForOpponentState() override;
    void GotoTimesUpAfterCatchFish1(float points, Action<> callback) override;
    void GotoTimesUpAfterCatchFish2(float points, Action<> callback) override;
    void GotoTimesUpPlayerBonusFish1(float points, Action<> callback) override;
    void GotoTimesUpPlayerBonusFish2(float points, Action<> callback) override;
    void GotoTimesUpNoPoints(Action<> callback) override;
    void GotoTimesUpNoBonusFish(Action<> callback) override;
    void PlayOnOpponentCaughtFishPoints(float points, Action<> callback);

    // What the layout calls
    void FireBonusFishSequenceFinishedCallback();
    void FireNoBonusFishSequenceFinishedCallback();
    void FireTimesUpNoPointsFinishedCallback();
    void onLureToggled(bool isOn);
    void onNextLure();
    void onGenericLureToggle(bool isOn);
    void HandleBoostButton(const Handle<BoostTypeButtonController>& button);
    void onUpgrade() const;
    void onRelease() const;
    void onForfeitPress() const;
    Task<> goToBoostsStore();
    void onFtueBoostInstructionPressed() const;

private:
    DESCRIBED;

    void handleGameStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) const;
    void handleGameTimeTick(const GameTimeTick& tick);
    void handleUserLuresUpdated(const UserLuresUpdatedEvent& event);
    void showClock(Duration remaining);
    void buildSwitcher();
    void applyPendingAutoSelect();
    void selectLure(const Ref<Fish>& fish);
    void refreshUpgradeState();
    void riseOverTheCatch();
    void setMatchEndText();
    void setPointsText(float points) const;
    bool isTutorialBotDuel() const;
    bool tutorialBoostsOn() const;
    // Returns a handle, which tests false once its object is gone, so test the result before using
    // it.
    Handle<DuelGameModeBaseDriver> duelDriver() const;

    // Grouped apart from the controls' own events, such as allowForfeitEvent, which carries a
    // bool.
    StateEvents stateEvents;
    Event<bool> allowForfeitEvent;
    Handle<Label> timerField;
    Handle<UIDuelUserWidget> userWidget, opponentWidget;
    Handle<RodSelectableController> rodController;
    Handle<Label> caughtFishPointsTextField;
    Handle<BoostsBoxController> boostsBox;
    Handle<LureButtonContainer> lure1, lure2;
    Handle<Label> upgradeCostLabel, matchEndString;
    Handle<BelTweenManager> _timerLowTimeTweenManager;
    Event<int> onLureSelected;
    Handle<StackedCameraData> _camera;
    /// Above the catch's screen.
    int _overTheCatchDepth = 24;

    // Kept as members so that a callback can outlive the call that passed it in; the Goto methods
    // taking one return void and cannot be awaited instead.
    Action<> _bonusFishSequenceFinishedCallback, _noBonusFishSequenceFinishedCallback,
        _timesUpNoPointsSequenceFinishedCallback;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FTUEManager> ftueManager;
    Needs<H2HServiceApi> h2hService;
    Needs<UserServiceApi> userService;
    // A Ref may be null, as this one is until it is first assigned.
    Ref<User> user;
    std::vector<Ref<Fish>> targetFish;
    Ref<H2HMatchSession> currentMatchSession;
    Ref<UserLure> targetUserLure;
    bool targetLureToggleState = false;
    // Starts at 0 while targetFish is still empty, so 0 by itself does not prove that there is a
    // lure to show.
    int currentLureIndex = 0;
    // This flag and fishMessageShown belong to the screen object, so a newly built screen starts
    // again with both false.
    bool boostFtueInvoked = false;
    bool fishMessageShown = false;
    Handle<UIReadyController> readyStateUIController;
};

} // namespace tidelark
