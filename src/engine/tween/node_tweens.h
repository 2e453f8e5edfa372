// Tweens of a node's transform. The node is their owner.
#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/wobble.h"

namespace tidelark {

class Node;

Tween tweenPosition(const Handle<Node>& node, Vector3 to, float seconds);
// Each leaves the other two world axes to whoever else moves them.
Tween tweenPositionX(const Handle<Node>& node, float to, float seconds);
Tween tweenPositionY(const Handle<Node>& node, float to, float seconds);
Tween tweenPositionZ(const Handle<Node>& node, float to, float seconds);
Tween tweenLocalPosition(const Handle<Node>& node, Vector3 to, float seconds);
/// From where it stands, smoothly through the waypoints.
Tween tweenLocalPath(const Handle<Node>& node, std::vector<Vector3> waypoints, float seconds);

Tween tweenScale(const Handle<Node>& node, Vector3 to, float seconds);
Tween tweenScale(const Handle<Node>& node, float to, float seconds);

// The short way round.
Tween tweenRotation(const Handle<Node>& node, Quaternion to, float seconds);
Tween tweenLocalRotation(const Handle<Node>& node, Quaternion to, float seconds);
// By the plain difference of the angles: from 0 to 360 is a full turn.
Tween tweenEulerAngles(const Handle<Node>& node, Vector3 to, float seconds);
Tween tweenLocalEulerAngles(const Handle<Node>& node, Vector3 to, float seconds);

// These add to whatever else moves the node: a world offset, and a turn about its own axes.
Tween tweenMoveBy(const Handle<Node>& node, Vector3 offset, float seconds);
Tween tweenRotateBy(const Handle<Node>& node, Vector3 degrees, float seconds);

// Punches and shakes are local, and end where they began.
Tween punchPosition(const Handle<Node>& node, Vector3 amount, float seconds, Punch punch = {});
Tween punchRotation(const Handle<Node>& node, Vector3 degrees, float seconds, Punch punch = {});
Tween punchScale(const Handle<Node>& node, Vector3 amount, float seconds, Punch punch = {});
Tween shakePosition(const Handle<Node>& node, Vector3 strength, float seconds, Shake shake = {});
Tween shakeRotation(const Handle<Node>& node, Vector3 degrees, float seconds, Shake shake = {});
Tween shakeScale(const Handle<Node>& node, Vector3 strength, float seconds, Shake shake = {});

/// Punches or shakes any vector about the value that `get` gives at the start.
Tween tweenWobble(Callback<Vector3()> get, Action<Vector3> set, Wobble wobble, float seconds);

} // namespace tidelark
