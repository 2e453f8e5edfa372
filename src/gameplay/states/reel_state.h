// The fight. It is played out by the reel screen, which reports a tired fish or a broken line.
#pragma once

#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

class ReelState;

/// What the reel state needs of its screen, which plays the fight out.
class ReelView : public StateView<ReelState> {
public:
    virtual float GetCatchTimeRemaining() const = 0;

protected:
    ~ReelView() = default;
};

class ReelState : public GameState {
public:
    bool lineBroke = false;
    /// From 0 to 200. The reel screen resets it and keeps it current.
    float reelBonusPercent = 0;

    void FishCaught() { RaiseDoneEvent(); }
    void BreakLine();
    /// In seconds; zero before the first fight.
    float GetCatchTimeLeft() const;

    Task<> ShowUI() override;
    Task<> HideUI() override;

    void OnEnterState() override;
    void OnExitState() override;

private:
    StateScreen<ReelView> _reelStateUI{"ui_reel_state"};
};

} // namespace tidelark
