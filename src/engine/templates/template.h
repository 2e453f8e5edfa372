// A tree of nodes kept as content, to be instantiated any number of times. See docs/templates.md.
#pragma once

#include "engine/content/asset.h"

namespace tidelark {

class Node;

class Template : public Asset {
public:
    /// Dormant, so none of its hooks ever runs. Instances are copies of it.
    Ref<Node> prototype;
    /// Loaded as a scene, the children of the root become the scene's roots.
    bool hasSeparateRoots = false;
};

} // namespace tidelark
