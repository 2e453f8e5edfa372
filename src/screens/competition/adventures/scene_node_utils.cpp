#include "screens/competition/adventures/scene_node_utils.h"

namespace tidelark {

void SceneNodeUtils::DisableAllSceneNodesInList(const std::vector<Handle<Node>>& nodes) {
    for (const auto& node : nodes)
        if (node) node->setActive(false);
}

void SceneNodeUtils::EnableCountOfSceneNodesInList(const std::vector<Handle<Node>>& nodes, int count) {
    for (int index = 0; index < count && index < std::ssize(nodes); ++index)
        if (nodes[size_t(index)]) nodes[size_t(index)]->setActive(true);
}

} // namespace tidelark
