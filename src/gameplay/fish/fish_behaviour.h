// Moves the one fish of the fishing scene.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class FishBehaviour : public Component {
public:
    enum class FishState {
        default_state = -1,
        wandering,
        curious,
        fighting,
        givingup,
        caught,
        biting,
        fighting_out_of_water
    };

    /// The fish that gave up has reached the surface.
    Event<> OnFishDoneSwimming;

    void onStart() override { notBuilt("the fish's movement"); }
};

} // namespace tidelark
