// The lure is in the water. Once the fish bites, the player has four seconds to strike.
#pragma once

#include "engine/tween/tween.h"
#include "gameplay/fish/fish_behaviour.h"
#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

class CastState;

class BiteState : public GameState {
public:
    // How it ended. With none of the three set, the fish was hooked.
    bool fishEscaped = false;
    bool instantCatch = false;
    bool abort = false;
    /// The fish bites without approaching first. The driver sets it, and nothing clears it.
    bool biteInstant = false;

    void FishHooked() { RaiseDoneEvent(); }
    void InstantCatch();
    void FishEscaped();
    void Abort();
    /// For a sonar re-cast: puts the bite on hold until the next cast result.
    void StopFishEscapedTimer();
    void HideBoosts() const;

    Task<> ShowUI() override;
    Task<> HideUI() override;

    void OnEnterState() override;
    void OnExitState() override;

private:
    /// In real time.
    static constexpr float _biteGetAwaySeconds = 4;

    void HandleOnFishStateChange(FishBehaviour::FishState fishState);
    void HandleCastResult();
    void startFishEscapedTimer();

    StateScreen<StateView<BiteState>> _biteStateUI{"ui_bite_state"};
    Tween _fishGotAwayDelayedCall;
    /// Connected while the result of a re-cast is due. Until then there is no fish to strike or to lose.
    Connection _recast;
    Handle<CastState> _castState;
};

} // namespace tidelark
