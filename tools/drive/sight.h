// What a player could see and touch at this moment.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer/hit_test.h"

#include <optional>

namespace tidelark {

/// In pixels from the bottom left corner. None for a node that is not part of the interface.
std::optional<Rect> screenRectOf(const Node& node);
/// Active and, in the interface, neither faded out, clipped away nor off the screen.
bool isVisible(const Node& node);
/// Visible, with no part of it clipped away or off the screen.
bool isWhole(const Node& node);

std::vector<std::string> visibleTexts();
/// The nodes of the visible labels that contain `text` in any case, those that say nothing else first.
std::vector<Handle<Node>> findLabels(const std::string& text);

/// Where a finger would reach a node, or else why it cannot.
struct Aim {
    std::optional<Vector2> point;
    std::string obstacle;
};
Aim aimAt(const Handle<Node>& node);
/// The same without the reason, which is slow to find.
std::optional<Vector2> pointToTouch(const Handle<Node>& node);
/// With the canvases put in order once for many nodes, while no frame runs.
std::optional<Vector2> pointToTouch(const Handle<Node>& node, const HitTester& tester);
/// Covered ones too.
std::vector<Handle<Node>> enabledControls();
/// The controls that a touch would reach.
std::vector<Handle<Node>> liveControls();

} // namespace tidelark
