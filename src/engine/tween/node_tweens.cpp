/*
 * Builds tweens that move, scale and turn a node. Whole values use TransformTween, which calls the
 * node's getter and setter directly; paths and wobbles have TweenState classes of their own, and
 * single axes and relative moves pass lambdas to tweenTo and tweenValue. The classes here read
 * their starting value in begin, and show works from that start and the progress, so begin has to
 * come first.
 */
#include "engine/tween/node_tweens.h"

#include "engine/scene/node.h"
#include "engine/tween/path.h"

namespace tidelark {
namespace {

Tween tweenWorldAxis(const Handle<Node>& node, int axis, float to, float seconds) {
    // Reads the position afresh at each step, so that what others do to the other two axes
    // survives.
    const auto set = [node, axis](float value) {
        Vector3 position = node->position();
        position[axis] = value;
        node->setPosition(position);
    };
    return tweenTo(node, [node, axis] { return node->position()[axis]; }, set, to, seconds);
}

Tween wobblePosition(const Handle<Node>& node, Wobble wobble, float seconds) {
    return tweenWobble({node, &Node::localPosition}, {node, &Node::setLocalPosition}, std::move(wobble), seconds);
}

Tween wobbleRotation(const Handle<Node>& node, Wobble wobble, float seconds) {
    return tweenWobble({node, &Node::localEulerAngles}, {node, &Node::setLocalEulerAngles}, std::move(wobble), seconds);
}

Tween wobbleScale(const Handle<Node>& node, Wobble wobble, float seconds) {
    return tweenWobble({node, &Node::localScale}, {node, &Node::setLocalScale}, std::move(wobble), seconds);
}

/// A tween of any value keeps its owner alive through each call of its setter, which may destroy it. A node's own
/// transform setters run no hooks, so these spare each step of the commonest tweens that pair of atomic counts.
template <auto get, auto set>
class TransformTween final : public TweenState {
public:
    using Value = std::decay_t<decltype((std::declval<const Node&>().*get)())>;

    TransformTween(const Handle<Node>& node, Value to, float seconds)
        : TweenState(node, seconds), _node(node), _to(to) {}

private:
    // Read here and not in the constructor, so the tween starts from wherever the node is when it
    // begins.
    void begin() override { _from = ((*_node).*get)(); }
    // Only vectors snap. The parts of a unit quaternion lie between -1 and 1, so rounding them
    // would wreck the rotation.
    void show(Moment moment, Notify) override {
        Value value = blendValues(_from, _to, progressAt(moment));
        if constexpr (std::is_same_v<Value, Vector3>) {
            if (snapping) value = glm::round(value);
        }
        // Once the handle yields null, the step is left out.
        if (Node* const node = _node.get()) (node->*set)(value);
    }

    Handle<Node> _node;
    Value _from{}, _to;
};

// The accessors are template arguments, so each pair makes its own class, and the value type
// follows from the getter.
template <auto get, auto set>
Tween tweenTransform(const Handle<Node>& node, typename TransformTween<get, set>::Value to, float seconds) {
    return Tween(makeRef<TransformTween<get, set>>(node, to, seconds));
}

class PathTween final : public TweenState {
public:
    PathTween(const Handle<Node>& node, std::vector<Vector3> waypoints, float seconds)
        : TweenState(node, seconds), _node(node), _waypoints(std::move(waypoints)) {}

private:
    void begin() override {
        // The starting position becomes the first point of the path and is known only now. The
        // list is then moved into the path, so `_waypoints` is not to be used afterwards.
        _waypoints.insert(_waypoints.begin(), _node->localPosition());
        _path = Path(std::move(_waypoints));
    }
    void show(Moment moment, Notify) override { _node->setLocalPosition(_path.pointAt(progressAt(moment))); }

    Handle<Node> _node;
    std::vector<Vector3> _waypoints;
    Path _path;
};

class WobbleTween final : public TweenState {
public:
    // The base class is initialised before the members, so `set.owner()` is read before `set` is
    // moved from.
    WobbleTween(Callback<Vector3()> get, Action<Vector3> set, Wobble wobble, float seconds)
        : TweenState(set.owner(), seconds), _get(std::move(get)), _set(std::move(set)), _wobble(std::move(wobble)) {
        // Replaces the ease that the base class starts with; a caller's later choice still
        // overrides it.
        ease = Ease::Linear;
    }

private:
    void begin() override { _rest = _get(); }
    void show(Moment moment, Notify) override {
        // The offset is added to the remembered rest value, not to the current one, so steps do
        // not pile up and a zero offset gives the rest value back.
        const Vector3 value = _rest + _wobble.offsetAt(progressAt(moment));
        _set(snapping ? glm::round(value) : value);
    }

    Callback<Vector3()> _get;
    Action<Vector3> _set;
    Wobble _wobble;
    Vector3 _rest{0};
};

} // namespace

Tween tweenPosition(const Handle<Node>& node, Vector3 to, float seconds) {
    return tweenTransform<&Node::position, &Node::setPosition>(node, to, seconds);
}

Tween tweenPositionX(const Handle<Node>& node, float to, float seconds) {
    return tweenWorldAxis(node, 0, to, seconds);
}

Tween tweenPositionY(const Handle<Node>& node, float to, float seconds) {
    return tweenWorldAxis(node, 1, to, seconds);
}

Tween tweenPositionZ(const Handle<Node>& node, float to, float seconds) {
    return tweenWorldAxis(node, 2, to, seconds);
}

Tween tweenLocalPosition(const Handle<Node>& node, Vector3 to, float seconds) {
    return tweenTransform<&Node::localPosition, &Node::setLocalPosition>(node, to, seconds);
}

Tween tweenLocalPath(const Handle<Node>& node, std::vector<Vector3> waypoints, float seconds) {
    return Tween(makeRef<PathTween>(node, std::move(waypoints), seconds));
}

Tween tweenScale(const Handle<Node>& node, Vector3 to, float seconds) {
    return tweenTransform<&Node::localScale, &Node::setLocalScale>(node, to, seconds);
}

Tween tweenScale(const Handle<Node>& node, float to, float seconds) {
    return tweenScale(node, Vector3(to), seconds);
}

Tween tweenRotation(const Handle<Node>& node, Quaternion to, float seconds) {
    // The value type is a quaternion here, so snapping has no effect.
    return tweenTransform<&Node::rotation, &Node::setRotation>(node, to, seconds);
}

Tween tweenLocalRotation(const Handle<Node>& node, Quaternion to, float seconds) {
    return tweenTransform<&Node::localRotation, &Node::setLocalRotation>(node, to, seconds);
}

Tween tweenEulerAngles(const Handle<Node>& node, Vector3 to, float seconds) {
    return tweenTransform<&Node::eulerAngles, &Node::setEulerAngles>(node, to, seconds);
}

Tween tweenLocalEulerAngles(const Handle<Node>& node, Vector3 to, float seconds) {
    return tweenTransform<&Node::localEulerAngles, &Node::setLocalEulerAngles>(node, to, seconds);
}

Tween tweenMoveBy(const Handle<Node>& node, Vector3 offset, float seconds) {
    // The tweened value is the total so far, and the lambda applies just what is new: totals of 2
    // and then 5 move the node by 2 and by 3. An ease that swings back gives a step backwards.
    return tweenValue(node, Vector3(0), offset, seconds, [node, applied = Vector3(0)](Vector3 moved) mutable {
        node->translate(moved - std::exchange(applied, moved), Space::World);
    });
}

Tween tweenRotateBy(const Handle<Node>& node, Vector3 degrees, float seconds) {
    return tweenValue(node, Vector3(0), degrees, seconds, [node, applied = Vector3(0)](Vector3 turned) mutable {
        // Turns do not subtract as offsets do, so the step is the inverse of the old total times
        // the new one; a unit quaternion's conjugate is its inverse. Multiplied together, the
        // steps give the full turn.
        const Quaternion step = glm::conjugate(fromEuler(std::exchange(applied, turned))) * fromEuler(turned);
        // Multiplying on the right turns about the node's own axes. Normalising stops rounding
        // errors from building up over many steps.
        node->setLocalRotation(glm::normalize(node->localRotation() * step));
    });
}

Tween punchPosition(const Handle<Node>& node, Vector3 amount, float seconds, Punch punch) {
    // The length goes in twice, to the wobble and to the tween, and the punches and shakes here
    // pass the same number for both.
    return wobblePosition(node, {amount, seconds, punch}, seconds);
}

Tween punchRotation(const Handle<Node>& node, Vector3 degrees, float seconds, Punch punch) {
    return wobbleRotation(node, {degrees, seconds, punch}, seconds);
}

Tween punchScale(const Handle<Node>& node, Vector3 amount, float seconds, Punch punch) {
    return wobbleScale(node, {amount, seconds, punch}, seconds);
}

Tween shakePosition(const Handle<Node>& node, Vector3 strength, float seconds, Shake shake) {
    return wobblePosition(node, {strength, seconds, shake}, seconds);
}

Tween shakeRotation(const Handle<Node>& node, Vector3 degrees, float seconds, Shake shake) {
    return wobbleRotation(node, {degrees, seconds, shake}, seconds);
}

Tween shakeScale(const Handle<Node>& node, Vector3 strength, float seconds, Shake shake) {
    return wobbleScale(node, {strength, seconds, shake}, seconds);
}

Tween tweenWobble(Callback<Vector3()> get, Action<Vector3> set, Wobble wobble, float seconds) {
    // Takes no node: the tween's owner is the one that `set` carries.
    return Tween(makeRef<WobbleTween>(std::move(get), std::move(set), std::move(wobble), seconds));
}

} // namespace tidelark
