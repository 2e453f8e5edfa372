// Finds the nodes that a step names: "Close", "ui_store/Close", "Row[2]/Buy".
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

/// The active nodes that match, in hierarchy order. Each name is looked for at any depth below the one before it.
std::vector<Handle<Node>> findNodes(const std::string& query);
/// Why `findNodes` found nothing.
std::string explainMissingNode(const std::string& query);

/// The path with its scene in front.
std::string fullPath(const Node& node);

} // namespace tidelark
