/*
 * Stores the pose relative to the parent and derives world values from it. Setters write the local
 * fields and mark the cached matrices below as stale; localToWorld() rebuilds them when next read.
 * World rotation and scale are not cached but multiplied up the parent chain on each call.
 */
#include "engine/math/rotation.h"
#include "engine/scene/node.h"

namespace tidelark {

void Node::invalidateWorld() {
    if (_worldStale) return; // and so is all below
    _worldStale = true;
    for (const auto& child : _children) child->invalidateWorld();
}

const Matrix4& Node::localToWorld() const {
    if (_worldStale) {
        Matrix4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation applies scale first, then rotation; the position
        // goes in last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vector4(_localPosition, 1);
        // Refreshes the parent first, so a fresh node never has a stale one above it, which is
        // what invalidateWorld relies on to stop early.
        _localToWorld = _parent ? _parent->localToWorld() * local : local;
        _worldStale = false;
        ++_transformVersion;
    }
    return _localToWorld;
}

// Undone level by level, so that a zero scale flattens its axis instead of making the whole matrix NaN.
Matrix4 Node::worldToLocal() const {
    Matrix4 unscale(1);
    for (int axis = 0; axis < 3; ++axis) unscale[axis][axis] = _localScale[axis] == 0 ? 0 : 1 / _localScale[axis];
    Matrix4 undo = unscale * glm::mat4_cast(glm::conjugate(_localRotation));
    // Undoes position, then rotation, then scale. With scale 2 and position 10, this column is -5,
    // and world 14 maps to 14 * 0.5 - 5 = 2.
    undo[3] = undo * Vector4(-_localPosition, 1);
    return _parent ? undo * _parent->worldToLocal() : undo;
}

uint32_t Node::transformVersion() const {
    // Rebuilds a stale matrix first, so that pending writes count; several writes between two
    // reads raise the version once.
    localToWorld();
    return _transformVersion;
}

Vector3 Node::transformPoint(Vector3 local) const {
    return localToWorld() * Vector4(local, 1);
}
Vector3 Node::inverseTransformPoint(Vector3 world) const {
    return worldToLocal() * Vector4(world, 1);
}

void Node::setLocalPosition(Vector3 position) {
    _localPosition = position;
    invalidateWorld();
}

void Node::setLocalRotation(Quaternion rotation) {
    // Kept at unit length because the conjugate is used as the inverse throughout.
    _localRotation = glm::normalize(rotation);
    invalidateWorld();
}

void Node::setLocalScale(Vector3 scale) {
    _localScale = scale;
    invalidateWorld();
}

Vector3 Node::localEulerAngles() const {
    return toEuler(_localRotation);
}
void Node::setLocalEulerAngles(Vector3 degrees) {
    setLocalRotation(fromEuler(degrees));
}

Quaternion Node::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}
Vector3 Node::eulerAngles() const {
    return toEuler(rotation());
}
// Multiplies axis by axis and leaves rotations out: (2, 1, 1) above (3, 1, 1) gives (6, 1, 1).
Vector3 Node::worldScale() const {
    return _parent ? _parent->worldScale() * _localScale : _localScale;
}

void Node::setPosition(Vector3 position) {
    _localPosition = _parent ? _parent->inverseTransformPoint(position) : position;
    invalidateWorld();
}

void Node::setRotation(Quaternion rotation) {
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void Node::setEulerAngles(Vector3 degrees) {
    setRotation(fromEuler(degrees));
}
void Node::setForward(Vector3 direction) {
    setRotation(lookRotation(direction));
}
void Node::setUp(Vector3 direction) {
    setRotation(fromToRotation(worldUp, direction));
}

void Node::lookAt(Vector3 point, Vector3 upHint) {
    const Vector3 direction = normalized(point - position());
    if (direction != Vector3(0)) setRotation(lookRotation(direction, upHint));
}

void Node::translate(Vector3 offset, Space space) {
    // The offset is turned by the node's rotation but not scaled, so its length is in world units.
    setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Node::rotate(Vector3 axis, float degrees, Space space) {
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(_localRotation * angleAxis(degrees, axis));
    else setRotation(angleAxis(degrees, axis) * rotation());
}

void Node::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    // Half a turn about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0); the node
    // itself is then turned by the same angle.
    setPosition(point + angleAxis(degrees, axis) * (position() - point));
    rotate(axis, degrees, Space::World);
}

} // namespace tidelark
