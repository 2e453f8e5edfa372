// What the driver tells of the game: a picture, a dump, the tree of nodes, and why a journey failed.
#pragma once

#include "engine/scene/node.h"
#include "tools/drive/journey.h"

namespace tidelark {

/// Returns where it was saved.
Path saveShot(Journey& journey, const Path& name);
/// Tiles the pictures of `sheetPictures` in rows, in the order they were taken.
void writeContactSheet(const Journey& journey);
/// One line of JSON.
std::string dumpGame();
/// The active nodes from `node` down, with their components, rectangles and texts.
std::string describeTree(const Node& node);
std::string failureReport(Journey& journey, const std::string& place, const Error& error);

} // namespace tidelark
