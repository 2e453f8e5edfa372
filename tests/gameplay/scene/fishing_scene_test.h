// The fixture for the real fishing scene at the first location. The test moves through the states, which show no
// screens.
#pragma once

#include "engine/camera_rig/camera_rig.h"
#include "engine/render/camera.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/rendering/lighting/lighting_manager.h"
#include "gameplay/scene/fishing_gameplay_controller.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/fishing/cast_result.h"
#include "tests/services/local_game.h"
#include "ui_framework/cameras/camera_manager.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {

// SetUp() leaves the game in the ready state, and the helpers carry on from there: castFor() makes
// the cast and runs until the target is hit, then waitForBite() enters the bite state and runs
// until the fish bites.
class FishingSceneTest : public LocalGame {
protected:
    // The qualified calls go past the State's own overrides to GameState, so the base's work on
    // entry and exit still runs while the State's own is skipped.
    template <class State>
    struct Silent : State {
        Task<> OnEnterStateAsync() override { return Task<>::resolved(); }
        void OnEnterState() override { GameState::OnEnterState(); }
        void OnExitState() override { GameState::OnExitState(); }
    };

    /// The first location needs no manifest.
    struct BuiltInAssets : GameAssetManager {
        void addInitializer() override {}
    };

    /// It stays at its first step.
    struct IdleTutorial : FTUEManager {
        void addInitializer() override {}
    };

    // BuiltInAssets and IdleTutorial are added in place of the managers they derive from.
    void addManagers() override {
        const auto startup = StartupManager::instance();
        startup->addSceneObject<BuiltInAssets>();
        startup->addSceneObject<InputLockManager>();
        startup->addSceneObject<IdleTutorial>();
        startup->addSceneObject<CameraManager>();
        startup->addSceneObject<LightingManager>();
        startup->addSceneObject<GameStateManager>();
        startup->addSceneObject<FishDataManager>();
        startup->addSceneObject<FishingGameManager>();
    }

    // The order matters: the controller can be found only once the scene has loaded, and the
    // camera is reached through the controller.
    void SetUp() override {
        LocalGame::SetUp();
        logIn();
        await(Scenes::loadAsync("fishing_gameplay"));
        await(game()->LoadLocation("location_1"));
        gameplay = findComponent<FishingGameplayController>();
        camera = gameplay->GetGameplayCamera()->getComponent<Camera>();
        becomeReady();
    }

    template <class State>
    static Handle<State> enter() {
        return GameStateManager::instance()->CreateAndSetGameState<Silent<State>>();
    }

    // Listening begins with this call, so an earlier raise is missed. The connection ends on
    // return, before the captured local goes out of scope.
    template <class... Args>
    [[nodiscard]] bool runUntilRaised(Signal<Args...>& notice) {
        bool raised = false;
        const ScopedConnection listening = notice.connect(game(), [&] { raised = true; });
        return runUntil([&] { return raised; });
    }

    void becomeReady() {
        enter<ReadyState>();
        ASSERT_TRUE(runUntilRaised(game()->OnReadyToCast));
    }

    // Two seconds pass between the start and the button, and the result is set only after
    // CastState has been entered.
    void castFor(const std::string& fishId) {
        game()->RaiseOnCastStart();
        runSeconds(2);
        game()->RaiseOnCastButton();
        enter<CastState>();
        game()->SetCastResult(makeRef<CastResult>(CastResult{.fishId = fishId}));
        ASSERT_TRUE(runUntilRaised(game()->OnCastTargetHit));
    }

    // EXPECT is used because ASSERT needs a void function, so the handle is returned even when no
    // bite comes in time.
    Handle<BiteState> waitForBite() {
        game()->fishHealth = 1;
        const auto bite = enter<BiteState>();
        EXPECT_TRUE(runUntil([] { return game()->fishState == FishBehaviour::FishState::biting; }));
        return bite;
    }

    static Handle<FishingGameManager> game() { return FishingGameManager::instance(); }

    Handle<FishingGameplayController> gameplay;
    Handle<Camera> camera;
};

} // namespace tidelark
