// States that decide which of a node's children are on: the nodes themselves, or only their canvases.
// An index below zero switches all off; one past the end leaves only those that are in all states.
#pragma once

#include "engine/scene/node.h"
#include "ui_toolkit/states/state_switcher.h"

namespace tidelark {

class Canvas;

struct SceneNodeStateManagerState {
    std::vector<Handle<Node>> enableObjects;
    std::string stateName;
    /// Lets the state be entered again while it is the present one.
    bool allowRefresh = false;
    /// Before any node is switched.
    Event<> onStateActive;
};

class SceneNodeStateManager : public StateSwitcher {
public:
    std::vector<SceneNodeStateManagerState> states;
    std::vector<Handle<Node>> objectsInAllStates;
    /// The nodes that are switched; the children, unless the template lists others.
    std::vector<Handle<Node>> allSceneNodes;

    void GoToState(int requestedIndex) override;
    void PopulateObjectListAndSetNames() { allSceneNodes = node()->children(); }

private:
    int stateCount() const override { return int(states.size()); }
};

struct CanvasStateManagerState {
    std::vector<Handle<Canvas>> enableCanvases;
    std::string stateName;
    bool allowRefresh = false;
    Event<> onStateActive;
};

class CanvasStateManager : public StateSwitcher {
public:
    std::vector<CanvasStateManagerState> states;
    std::vector<Handle<Canvas>> canvasesInAllStates;
    std::vector<Handle<Canvas>> canvases;

    void GoToState(int requestedIndex) override;
    void PopulateCanvasListAndSetNames();

private:
    int stateCount() const override { return int(states.size()); }
};

} // namespace tidelark
