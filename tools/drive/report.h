// What the driver tells of the game: a picture, a dump, the tree of nodes, and why a journey failed.
#pragma once

#include "engine/scene/node.h"
#include "tools/drive/journey.h"

namespace tidelark {

/// Returns where it was saved. A game other than the first puts its name before the extension: catch.rival.png.
Path saveShot(Journey& journey, const Path& name);
/// Tiles the pictures of `sheetPictures` in rows, in the order they were taken.
void writeContactSheet(const Journey& journey);
/// One line of JSON. With more than one game, "game" names the current one.
std::string dumpGame(const Journey& journey);
/// The active nodes from `node` down, with their components, rectangles and texts.
std::string describeTree(const Node& node);
std::string failureReport(Journey& journey, const std::string& place, const Error& error);

} // namespace tidelark
