// The hub of the fishing scene: the notices through which screens, states and the scene's actors talk to each other.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/render/layers.h"
#include "gameplay/fish/fish_behaviour.h"

namespace tidelark {

class IGameplayInfoProvider;

enum class EnvironmentState { DEFAULT, UNDERWATER, ABOVEWATER };

class FishingGameManager : public SceneObjectSingleton<FishingGameManager> {
public:
    Signal<> OnCastButtonPressed;
    /// Where the lure landed, and whether it was a sonar cast.
    Signal<Vector3, bool> OnCastTargetHit;
    Signal<FishBehaviour::FishState> OnFishStateChange;
    Signal<> OnFishHooked;
    Signal<> OnFishGotAway;
    Signal<Vector3> OnFishOutOfWater;
    Signal<> OnReleaseFishPress;
    Signal<> OnGoUnderWater;
    Signal<> OnLeaveUnderWater;

    Handle<IGameplayInfoProvider> fishingGameplayInfo;
    LayerMask aboveWaterLayers;
    LayerMask belowWaterLayers;

    EnvironmentState GetCurrentEnvironmentState() const { return _currentActiveState; }
    void setAboveWaterEnvironmentScene() { notBuilt("the view above water"); }
    void setUnderwaterEnvironmentScene() { notBuilt("the view under water"); }

private:
    EnvironmentState _currentActiveState = EnvironmentState::DEFAULT;
};

} // namespace tidelark
