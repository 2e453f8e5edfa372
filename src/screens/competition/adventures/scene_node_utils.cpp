/*
 * Switches listed scene nodes on or off in bulk, passing over empty handles.
 */
#include "screens/competition/adventures/scene_node_utils.h"

namespace tidelark {

void SceneNodeUtils::DisableAllSceneNodesInList(const std::vector<Handle<Node>>& nodes) {
    for (const auto& node : nodes)
        if (node) node->setActive(false);
}

// Nodes past `count` keep their state, so disable the list first when fewer should remain.
void SceneNodeUtils::EnableCountOfSceneNodesInList(const std::vector<Handle<Node>>& nodes, int count) {
    if (nodes.empty() || std::ssize(nodes) < count) return;
    for (int index = 0; index < count; ++index)
        if (nodes[size_t(index)]) nodes[size_t(index)]->setActive(true);
}

} // namespace tidelark
