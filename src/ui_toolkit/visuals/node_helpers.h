// Small components that do one thing to a node or a scene.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class Canvas;

class LayerSetter : public Component {
public:
    int layerNumber = -1;

    /// On its node and everything below it.
    void OnSetLayerNow();
    /// Gives everything below `obj` the layer of `obj`.
    static void SetLayer(const Handle<Node>& obj);
};

/// Moves a node to wherever its own node is pressed.
class SnapToPointerLocation : public Component, public PressHandler {
public:
    Handle<Node> targetTransform;
    /// The nearest one above, unless another is named.
    Handle<Canvas> canvas;
    bool disableOnClick = false;
    Event<> pointerDown, pointerUp, pointerClick;

    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { pointerUp(); }
    void onPointerClick(const PointerEvent&) override;
};

/// Has a scene loaded, in place of all others, for as long as it is enabled.
class UISceneLoader : public Component {
public:
    std::string sceneName;

    void LoadScene();
    void UnloadScene();

    void onEnable() override { LoadScene(); }
    void onDisable() override { UnloadScene(); }
};

class RuntimeObjectName : public Component {
public:
    std::string runtimeName;

    void onCreate() override;
};

/// For scaffolding that a scene needs only when it is opened on its own.
class DestroyIfGameScene : public Component {
public:
    std::string destroyInScene = "GameScene";

    void onCreate() override;
};

} // namespace tidelark
