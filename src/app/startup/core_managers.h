// The managers that are nothing but a step of the start-up graph.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

/// Loads the screens that the start-up itself needs.
class CoreUIManager : public SceneObjectSingleton<CoreUIManager> {
public:
    void onCreate() override;

private:
    Task<> startupInitializer();
};

/// The milestone at which the core counts as loaded.
class CoreSystemsManager : public SceneObjectSingleton<CoreSystemsManager> {
public:
    void onCreate() override;

private:
    void startupInitializer() {}
};

/// The other phone platform asks here whether the player may be tracked. This one has no such question.
class AppleAppTrackingTransparency : public Component {};

/// Replaces the boot scene with the game scene. When that fails, the start-up goes no further.
class GameSceneManager : public SceneObjectSingleton<GameSceneManager> {
public:
    void onCreate() override;

private:
    Task<> startupInitializer();
};

} // namespace tidelark
