// The fixture for gameplay that is tested without the game: the screen framework and the two fishing managers.
#pragma once

#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "tests/core/core_test.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

class GameplayTest : public CoreTest {
protected:
    void addManagers() override {
        const auto startup = StartupManager::instance();
        startup->addSceneObject<InputLockManager>();
        startup->addSceneObject<UISceneManager>();
        startup->addSceneObject<GameStateManager>();
        startup->addSceneObject<FishingGameManager>();
    }

    static Handle<FishingGameManager> game() { return FishingGameManager::instance(); }
    static Handle<GameStateManager> machine() { return GameStateManager::instance(); }
};

} // namespace tidelark
