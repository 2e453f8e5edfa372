// The rest between casts in solo play: the ready screen with the main menu around it or, during the tutorial, the
// tutorial's own screens. It ends when the cast button is pressed.
#pragma once

#include "core/events/event_bus.h"
#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

class UISceneBase;
class UISimpleSceneController;

/// What a rest between casts needs of the screen with the cast button.
class ReadyView : public StateView<GameState> {
public:
    /// Chooses the hint over the button again.
    virtual void refreshFtueState(bool h2hBoostFtueComplete) = 0;

protected:
    ~ReadyView() = default;
};

class ReadyState : public GameState, public IReadyState {
public:
    void Done() { RaiseDoneEvent(); }
    /// In either flavour of the tutorial.
    bool isCatchFishTutorialComplete() const;
    /// From the moment the tutorial's welcome is asked for until it has gone.
    bool isWelcoming() const { return _welcoming; }

    /// These two only start their work.
    Task<> ShowUI() override;
    Task<> HideUI() override;
    /// The cast button's screen alone: the tutorial's steps between casts lead on from the menu, which stays.
    void hideReadyScreen();

    void OnEnterState() override;
    void OnExitState() override;

private:
    void HandleCastButtonPressed() { RaiseDoneEvent(); }
    void cleanUp();

    Routine prepareScreen();
    Task<> showReadyStateUI();
    Task<> refreshTutorial();
    Task<> showMainMenu();
    Task<Handle<UISceneBase>> takeMainMenu();
    Task<> showWelcome();
    Task<> processFtue();
    Task<> handleUnderwaterTransitionDone();

    StateScreen<ReadyView> _readyStateUI{"ui_ready_state"};
    Routine _preparing;
    SubscriptionToken FTUECompletedSubscription;
    /// Stands in for the main menu until the tutorial's first catch.
    Handle<UISimpleSceneController> _dummyMainMenu;
    Handle<UISimpleSceneController> welcomeSceneController;
    bool _welcoming = false;
    /// The menu is set up and waits for the underwater transition to end before it shows.
    bool _menuAfterTransition = false;
    Task<> _menuLeaving = Task<>::resolved();
    std::optional<Task<Handle<UISceneBase>>> _menuLoad;
};

} // namespace tidelark
