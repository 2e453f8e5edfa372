// Node helpers beyond the engine's queries, which already find components by interface.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

struct SceneNodeExtensions {
    template <class T>
    static std::vector<Handle<T>> GetComponentsInDirectChildren(const Handle<Node>& sceneNode) {
        std::vector<Handle<T>> found;
        for (const auto& child : sceneNode->childList())
            if (auto component = child->getComponent<T>()) found.push_back(std::move(component));
        return found;
    }

    /// Destroys the node of each component, and empties the list.
    template <class T>
    static void DestroySceneNodes(std::vector<Handle<T>>& components) {
        for (const auto& component : std::exchange(components, {}))
            if (component) component->node()->destroy();
    }
};

/// Onto the ground plane.
inline Vector3 flatten(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace tidelark
