// Lists of alike scene nodes, such as page pips, of which only the first few are shown.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace tidelark {

struct SceneNodeUtils {
    static void DisableAllSceneNodesInList(const std::vector<Handle<Node>>& nodes);
    /// The first `count` of them; past the end of the list, all of them.
    static void EnableCountOfSceneNodesInList(const std::vector<Handle<Node>>& nodes, int count);
};

} // namespace tidelark
