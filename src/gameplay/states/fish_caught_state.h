// The fish is landed. Tells the server to keep it, and shows it once the server has answered. The screen ends the
// state.
#pragma once

#include "engine/async/cancellation.h"
#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

/// What the catch's states need of the screen of the catch, which ends them.
class CaughtView : public StateView<GameState> {
public:
    virtual Task<> dismissAfterStatsShown() = 0;

protected:
    ~CaughtView() = default;
};

/// The duel tutorial's congratulation over its first catch.
class TutorialWinView {
public:
    virtual void showFTUEWin() = 0;

protected:
    ~TutorialWinView() = default;
};

class FishCaughtState : public GameState, public ICaughtState {
public:
    /// The driver sets this and the reel bonus just before the entry.
    bool useInstantCatch = false;

    void OnCaughtFishIsIdle() override { _isFishAtIdle = true; }
    bool GetIsFishAtIdle() const override { return _isFishAtIdle; }
    float GetReelBonus() const override { return _reelBonus; }
    void SetReelBonus(float percent) override { _reelBonus = percent; }
    bool GetIsCatchFishFtueCompleteOnStart() const override { return _isCatchFishFtueCompleteOnStart; }

    void setFTUEUI(const Handle<TutorialWinView>& controller) { h2HFtueController = controller; }
    /// The duel tutorial's congratulation, and a second to take it in.
    Task<> showFTUEWin();

    Task<> ShowUI() override;
    Task<> HideUI() override;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void takeTutorialSnapshot();
    /// Waits for the server's answer. When that wait is cancelled, no screen is shown.
    Task<> showUIWhenReady();
    void cancelShowUI();

    StateScreen<CaughtView> _fishCaughtUI{"ui_fish_caught_state"};
    bool _keepFishCommandFinished = false;
    float _reelBonus = 0;
    bool _isFishAtIdle = false;
    bool _isCatchFishFtueCompleteOnStart = false;

private:
    void handleFishKept();

    std::optional<CancellationSource> _showUICancellationTokenSource;
    Handle<TutorialWinView> h2HFtueController;
};

} // namespace tidelark
