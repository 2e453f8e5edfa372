// What lies under a point of the screen. The order is that of drawing, front first: by camera, by the canvases' sorting
// order, then by the hierarchy. What is hidden by its canvas or whose camera is not drawn cannot be hit.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/object.h"

#include <memory>
#include <vector>

namespace tidelark {

class Canvas;
class Node;

/// Empty when a touch there would reach the world behind the interface.
Handle<Node> hitTest(Vector2 screenPoint);
std::vector<Handle<Node>> hitTestAll(Vector2 screenPoint);

/// The same for many points while nothing changes: the canvases are put in order once, not for every point.
class HitTester {
public:
    HitTester();
    ~HitTester();
    HitTester(const HitTester&) = delete;
    HitTester& operator=(const HitTester&) = delete;

    Handle<Node> at(Vector2 screenPoint) const;

private:
    struct Memory;
    /// The canvases that can be hit, front first, and what is worked out for one point and holds for the next.
    std::unique_ptr<Memory> _memory;
};

/// The node that is told of a press on `hit`: the nearest one, from `hit` up, with an enabled `PressHandler`.
Handle<Node> pressTargetOf(const Handle<Node>& hit);

} // namespace tidelark
