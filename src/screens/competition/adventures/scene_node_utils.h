// Lists of alike scene nodes, such as page pips or reward tiles, of which only the first few are shown.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace tidelark {

struct SceneNodeUtils {
    static void DisableAllSceneNodesInList(const std::vector<Handle<Node>>& nodes);
    /// The first `count` of them. A list shorter than `count` shows none: callers clip the count to the list.
    static void EnableCountOfSceneNodesInList(const std::vector<Handle<Node>>& nodes, int count);

    template <class T>
        requires(!std::is_same_v<T, Node>)
    static void DisableAllSceneNodesInList(const std::vector<Handle<T>>& components) {
        DisableAllSceneNodesInList(nodesOf(components));
    }
    template <class T>
        requires(!std::is_same_v<T, Node>)
    static void EnableCountOfSceneNodesInList(const std::vector<Handle<T>>& components, int count) {
        EnableCountOfSceneNodesInList(nodesOf(components), count);
    }

private:
    template <class T>
    static std::vector<Handle<Node>> nodesOf(const std::vector<Handle<T>>& components) {
        std::vector<Handle<Node>> nodes;
        nodes.reserve(components.size());
        for (const auto& component : components) nodes.push_back(component ? component->node() : Handle<Node>{});
        return nodes;
    }
};

} // namespace tidelark
