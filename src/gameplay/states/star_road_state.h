// After a catch that added to the collection: shows the star road, which ends the state when the player leaves it.
#pragma once

#include "gameplay/states/game_state.h"

namespace tidelark {

class StarRoadState : public GameState {
public:
    Task<> OnEnterStateAsync() override;
    void OnExitState() override;
    void Unload() override;

private:
    Handle<UISceneBase> starRoadModal;
};

} // namespace tidelark
