// The fight is won. It ends when the fish has swum up to the surface.
#pragma once

#include "gameplay/states/game_state.h"

namespace tidelark {

class FishBehaviour;

class FishGaveUpState : public GameState {
public:
    void OnEnterState() override;
    void OnExitState() override;

protected:
    void Load() override;

private:
    void OnFishDoneSwimming() { RaiseDoneEvent(); }

    Handle<FishBehaviour> _fishBehavior;
};

} // namespace tidelark
