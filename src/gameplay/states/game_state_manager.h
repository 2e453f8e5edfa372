// Switches between the game states.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class GameState;

class GameStateManager : public SceneObjectSingleton<GameStateManager> {
public:
    /// With the old state and the new one, before the old one exits.
    static inline Signal<Handle<GameState>, Handle<GameState>> OnGameStateChanged;
};

} // namespace tidelark
