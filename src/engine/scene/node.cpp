/*
 * Keeps the node tree: creation, lookup by name or path, parenting, sibling order and attaching
 * components. The list a node stands in, its parent's children or its scene's roots, is what owns
 * it, and siblings() picks that list for every operation here. Changes are made to the tree first
 * and reported to LifeCycle afterwards, so hooks see the final structure. Since those hooks may
 * destroy the very node being changed, the methods that go on using it hold a reference to it.
 */
#include "engine/scene/node.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace tidelark {

// Walks a copy of handles and tests each one, because the hooks run by setActive may destroy a
// sibling. An index outside the range, such as -1, hides them all.
static void showOnlyChild(Node& parent, int shown) {
    const auto children = parent.children();
    for (int index = 0; index < int(children.size()); ++index)
        if (children[index]) children[index]->setActive(index == shown);
}

DESCRIBE(Node) {
    METHODS(setActive, show, hide, destroy, setAsFirstSibling, setAsLastSibling);
    METHOD_AS("setHidden", [](Node& node, bool hidden) { node.setActive(!hidden); });
    METHOD_AS("toggleActive", [](Node& node) { node.setActive(!node.activeSelf()); });
    METHOD_AS("showOnly", [](Node& node) { showOnlyChild(*node.parent(), node.siblingIndex()); });
    METHOD_AS("showChild", [](Node& node, int index) { showOnlyChild(node, index); });
}

namespace {

// "a/b/c" gives "a" and "b/c"; "a" gives "a" and nothing. The case without a slash is separate
// because npos + 1 wraps to 0 and would return the whole path as the rest. Both views point into
// the caller's string.
std::pair<std::string_view, std::string_view> splitFirstName(std::string_view path) {
    const auto slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1)};
}

// Depth first, trying the path from every active node and not just from the roots. An inactive
// node ends the search below it.
Handle<Node> findActive(Node& node, std::string_view first, std::string_view rest) {
    if (!node.activeInHierarchy()) return {};
    if (node.name == first) {
        if (auto found = rest.empty() ? Handle(&node) : node.findChild(rest); found && found->activeInHierarchy())
            return found;
    }
    for (const auto& child : node.childList())
        if (auto found = findActive(*child, first, rest)) return found;
    return {};
}

} // namespace

// The returned handle owns nothing: the list the node is put into keeps it alive. Only a parent
// passes on its layer.
Handle<Node> Node::create(std::string name, const Handle<Node>& parent) {
    const auto node = createDormant(std::move(name));
    if (parent) {
        node->layer = parent->layer;
        node->moveTo(parent.get(), nullptr);
    } else {
        Scenes::active()->adopt(node);
    }
    return node;
}

Ref<Node> Node::createDormant(std::string name) {
    return makeRef<Node>(std::move(name));
}

Handle<Node> Node::find(std::string_view path) {
    const auto [first, rest] = splitFirstName(path);
    for (const auto& scene : Scenes::all())
        for (const auto& root : scene->roots())
            if (auto found = findActive(*root, first, rest)) return found;
    return {};
}

// Only a dormant tree still has children here; one of them may be retained elsewhere.
Node::~Node() {
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::setLayerRecursively(int newLayer) {
    layer = newLayer;
    for (const auto& child : _children) child->setLayerRecursively(newLayer);
}

void Node::setActive(bool active) {
    // The flag is kept even below an inactive parent, where no hook runs yet; it takes effect once
    // the parent becomes active.
    if (std::exchange(_activeSelf, active) == active) return;
    const Ref<Node> self = this;
    LifeCycle::refreshActive(*this);
    LifeCycle::childrenChanged(_parent);
}

void Node::destroy() {
    LifeCycle::destroyLater(this);
}

void Node::destroyAfter(float seconds) {
    delay(seconds).then(this, &Node::destroy).done();
}

void Node::destroyNow() {
    LifeCycle::destroy(*this);
}

void Node::destroyChildren() {
    // destroy() only queues, so the list does not change during this walk.
    for (const auto& child : _children) child->destroy();
}

// Only roots store a scene, so this climbs to the root; in a dormant tree the result is empty.
Handle<Scene> Node::scene() const {
    return _parent ? _parent->scene() : Handle<Scene>(_scene);
}

Handle<Node> Node::root() const {
    return _parent ? _parent->root() : Handle(const_cast<Node*>(this));
}

void Node::setParent(const Handle<Node>& parent, KeepPose keep) {
    if (parent.get() == _parent || _dying) return;
    // isDescendantOf is true for the node itself, so this also refuses a node as its own parent.
    if (parent && parent->isDescendantOf(this)) throw InvalidArgument("A node cannot be put below itself: " + path());

    const Ref<Node> self = this;
    if (keep == KeepPose::World) {
        // All world values are read before any local field is written, since rotation() and
        // worldScale() are worked out from those fields. A world scale of 6 under a parent scaled
        // by 2 becomes a local 3; on an axis the parent flattens to 0 the world scale is kept, to
        // avoid dividing by zero.
        const Vector3 parentScale = parent ? parent->worldScale() : Vector3(1);
        const Vector3 worldPosition = position();
        const Quaternion worldRotation = rotation();
        const Vector3 scale = worldScale();
        _localPosition = parent ? parent->inverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? glm::conjugate(parent->rotation()) * worldRotation : worldRotation;
        for (int axis = 0; axis < 3; ++axis)
            _localScale[axis] = parentScale[axis] == 0 ? scale[axis] : scale[axis] / parentScale[axis];
    }
    moveTo(parent.get(), parent ? nullptr : scene().get());
}

void Node::moveTo(Node* parent, Scene* scene) {
    // Tested before anything is unlinked, so a refused move leaves the tree as it was.
    if (parent && parent->_dying) throw InvalidOperation("The new parent is being destroyed: " + parent->path());
    // Between leaving the old list and joining the new one, this may be the only reference.
    const Ref<Node> self = this;
    const Handle<Node> oldParent = _parent;
    const bool wasActive = _activeInHierarchy;
    leaveContainer();
    _parent = parent;
    _scene = scene;
    if (auto* list = siblings()) list->push_back(self);

    // Comes before the hooks, so that a hook reading a world pose gets the one under the new
    // parent.
    invalidateWorld();
    LifeCycle::refreshActive(*this);
    if (wasActive) LifeCycle::parentChanged(*this);
    LifeCycle::childrenChanged(oldParent.get());
    LifeCycle::childrenChanged(_parent);
}

std::vector<Ref<Node>>* Node::siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

// Drops the owning reference, so the caller must hold another if it goes on using the node.
void Node::leaveContainer() {
    if (auto* list = siblings()) list->erase(list->begin() + siblingIndex());
    _parent = nullptr;
    _scene = nullptr;
}

void Node::detachChildren() {
    for (const auto& child : children())
        if (child) child->setParent({}, KeepPose::World);
}

bool Node::isDescendantOf(const Handle<Node>& ancestor) const {
    for (const Node* node = this; node; node = node->_parent)
        if (node == ancestor.get()) return true;
    return false;
}

std::string Node::path() const {
    return _parent ? _parent->path() + "/" + name : name;
}

Handle<Node> Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw InvalidArgument(fmt::format("{} has no child {}", path(), index));
    return _children[index];
}

std::vector<Handle<Node>> Node::children() const {
    return {_children.begin(), _children.end()};
}

Handle<Node> Node::findChild(std::string_view path) const {
    const auto [first, rest] = splitFirstName(path);
    for (const auto& child : _children) {
        if (child->name != first) continue;
        // With two children named "a", "a/b" goes on to the second if the first has no "b".
        if (auto found = rest.empty() ? Handle(child) : child->findChild(rest)) return found;
    }
    return {};
}

// Searches everything below one child before the next child. The name is compared whole, so a
// slash in it does not separate levels.
Handle<Node> Node::findDescendant(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child;
        if (auto found = child->findDescendant(descendantName)) return found;
    }
    return {};
}

int Node::siblingIndex() const {
    const auto* list = siblings();
    return list ? int(std::ranges::find(*list, this, &Ref<Node>::get) - list->begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    auto* list = siblings();
    if (!list) return;
    const auto from = list->begin() + siblingIndex();
    // Clamping lets setAsLastSibling pass the largest int.
    const auto to = list->begin() + std::clamp(index, 0, int(list->size()) - 1);
    if (from == to) return;
    // Shifts the nodes in between by one place. In [A, B, C, D], moving B to 3 gives [A, C, D, B],
    // and moving D to 0 gives [D, A, B, C].
    if (from < to) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
    LifeCycle::childrenChanged(_parent);
}

void Node::attach(const Ref<Component>& component) {
    if (component->_node.lifetime()) throw InvalidOperation("The component already has a node");
    if (_dying) throw InvalidOperation("The node is being destroyed: " + path());
    component->_node = this;
    // Most nodes hold a transform and one thing more: room for both at once spares a copy of the first.
    if (_components.empty()) _components.reserve(2);
    _components.push_back(component);
    // In this order, because refreshEnabled does nothing for a component not yet created. On an
    // inactive node neither calls a hook; activation does so later.
    LifeCycle::create(*component);
    LifeCycle::refreshEnabled(*component);
}

} // namespace tidelark
