// Components for a scene in which one screen is worked on by itself. None belongs in a scene of the running game.
#pragma once

#include "core/events/event_hub_event.h"
#include "engine/scene/component.h"

namespace tidelark {

class CameraStack;
class StackedCameraData;

/// Stacks the loaded cameras as the game would, and keeps state managers in step with their children.
class UISceneEditorManager : public Component {
public:
    Handle<StackedCameraData> baseCameraFallback;
    Handle<CameraStack> cameraStack;

    void stackCameras() const;

    void onStart() override { stackCameras(); }
    void onUpdate() override;
};

// These only carry settings for an editor.

class BaseSceneEditorHandler : public Component {
public:
    bool _disable = false;
    std::vector<std::string> editorScenesLoaded;
};

class GenericSceneEditorHandler : public BaseSceneEditorHandler {
public:
    /// The game never loads them.
    std::vector<std::string> editorScenesToLoad;
};

class UISceneEditorHandler : public BaseSceneEditorHandler {
public:
    Handle<Node> delayedActionDispatcherGO;
};

class UISceneBootStrap : public Component {};
struct UISceneBootstrapCompleteEvent : EventHubEvent {};

} // namespace tidelark
