/*
 * Works out a rectangle from its parent's rectangle, the anchors, margins and sizes, and places
 * the node to match. `refresh` does the work and passes changes on to the children. Setters store
 * their values and call it, directly or through `changed`, which also marks the layout dirty;
 * getters that need the result go through `resolve`, which refreshes when the rectangle was not
 * yet placed or has a new parent. `_applied` remembers the local position last accounted for, so a
 * different one on the node is taken as a move made from outside.
 */
#include "engine/ui/rect_transform.h"

#include "engine/describe/describe.h"
#include "engine/object/cached_cast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(RectTransform, Component) {
    FIELD_AS(_anchor, "anchor");
    FIELD_AS(_anchorMin, "anchorMin");
    FIELD_AS(_anchorMax, "anchorMax");
    FIELD_AS(_pivot, "pivot");
    FIELD_AS(_size, "size");
    FIELD_AS(_width, "width");
    FIELD_AS(_height, "height");
    FIELD_AS(_position, "position");
    FIELD_AS(_margin, "margin");
    FIELD(_applied); // A clone must not take its copied local position for a move.
    METHODS(setWidth, setHeight, setX, setY, setAnchoredPosition, setSizeDelta, setAnchor, setMargin);
}

namespace {

constexpr std::array axes{Axis::Horizontal, Axis::Vertical};

bool hasRectAbove(const Node& node) {
    for (const Node* above = node.parentPointer(); above; above = above->parentPointer())
        if (RectTransform::of(*above)) return true;
    return false;
}

} // namespace

// The first rectangle among the node's components, or null.
RectTransform* RectTransform::of(const Node& node) {
    for (const auto& component : node.components())
        if (auto* const rect = cachedCast<RectTransform>(component.get())) return rect;
    return nullptr;
}

// May add a component to the scene although it is a const getter. It gives nothing when the node
// above has no rectangle and is either inactive or has none above it.
Handle<RectTransform> RectTransform::parent() const {
    Node* const above = node()->parentPointer();
    if (!above) return {};
    if (RectTransform* const rect = of(*above)) return rect;
    // A node that only groups others fills its own parent.
    return above->activeInHierarchy() && hasRectAbove(*above) ? above->addComponent<RectTransform>() : nullptr;
}

const Rect& RectTransform::rect() const {
    resolve();
    return _rect;
}

// `_rect` is measured from the pivot, so adding the node's position moves it into the parent's
// space: a width of 100 with a centred pivot and a node at x 30 spans -20 to 80. Rotation and
// scale are left out.
Rect RectTransform::rectInParent() const {
    resolve();
    return Rect::fromMinSize(_rect.min() + Vector2(node()->localPosition()), _rect.size());
}

// In the order bottom left, top left, top right, bottom right.
std::array<Vector3, 4> RectTransform::worldCorners() const {
    const auto corner = [&](float x, float y) { return node()->transformPoint({rect().pointAt({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vector3 RectTransform::worldCenter() const {
    return node()->transformPoint({rect().center(), 0});
}

void RectTransform::setSize(Vector2 size) {
    for (const Axis axis : axes) setSize(axis, along(size, axis));
}

void RectTransform::setSize(Axis axis, float length) {
    const bool byMargins = hasAnchors() && stretches(axis) && !_slots[int(axis)];
    // An axis that hugs its content has no size of its own, so setting it to the length it happens
    // to have still goes through and fixes it.
    if (!byMargins && ownSize(axis) == length) return;
    if (byMargins) {
        // The growth is split by the pivot so that the pivot point stays where it is. Growing by
        // 20 with a pivot of 0.25 takes 5 off the left margin and 15 off the right.
        const float growth = length - along(size(), axis);
        if (growth == 0) return;
        const float share = along(pivot(), axis);
        (axis == Axis::Horizontal ? _margin.left : _margin.bottom) -= growth * share;
        (axis == Axis::Horizontal ? _margin.right : _margin.top) -= growth * (1 - share);
    }
    keepSize(axis, length);
    changed();
}

void RectTransform::keepSize(Axis axis, float length) {
    (axis == Axis::Horizontal ? _width : _height) = length;
    // A slot outranks the stored size in `home`, so it has to change too or the new length would
    // not show.
    if (auto& slot = _slots[int(axis)]) slot->length = length;
}

std::optional<float> RectTransform::ownSize(Axis axis) const {
    if (const auto& length = axis == Axis::Horizontal ? _width : _height) return length;
    // Zero in `_size` stands for no size given. A length of zero set through `setSize` is still
    // kept, because `_width` and `_height` are optional and come first.
    return along(_size, axis) != 0 ? std::optional(along(_size, axis)) : std::nullopt;
}

// The size less what the anchors span. In a parent 400 wide, a rectangle 380 wide anchored from 0
// to 1 has -20; anchored to a single point it has 380. A slot replaces the anchors, so there the
// whole size counts.
Vector2 RectTransform::sizeDelta() const {
    Vector2 delta = size();
    for (const Axis axis : axes)
        if (!_slots[int(axis)]) delta[int(axis)] -= along(anchors().size() * parentRect().size(), axis);
    return delta;
}

// Works on the difference from the present delta: going from -20 to -10 makes a width of 380 into
// 390.
void RectTransform::setSizeDelta(Vector2 delta) {
    // An axis that stays as it is goes on hugging or stretching.
    const Vector2 growth = delta - sizeDelta();
    for (const Axis axis : axes)
        if (along(growth, axis) != 0) setSize(axis, along(size() + growth, axis));
}

// Counts in a move of the node that `refresh` has not seen yet. With a position of 10, 110 applied
// and the node now at 115, the answer is 15.
Vector2 RectTransform::anchoredPosition() const {
    return _position + (Vector2(node()->localPosition()) - _applied);
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    resolve();
    // Forgets any pending move of the node; otherwise `refresh` would add it to the position given
    // here.
    _applied = node()->localPosition();
    _position = position;
    refresh();
}

Rect RectTransform::anchors() const {
    Vector2 min = anchorArea(_anchor).min(), max = anchorArea(_anchor).max();
    // With automatic anchoring, an axis that has its own size is pinned to the parent's middle
    // instead of spanning it. Explicit minimum and maximum anchors override this.
    for (const Axis axis : axes)
        if (_anchor == Anchor::Auto && ownSize(axis)) min[int(axis)] = max[int(axis)] = 0.5f;
    return Rect::fromMinMax(_anchorMin.value_or(min), _anchorMax.value_or(max));
}

void RectTransform::setAnchor(Anchor anchor) {
    _anchor = anchor;
    // Cleared because explicit anchors would win over the new preset in `anchors`.
    _anchorMin = _anchorMax = std::nullopt;
    changed();
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    changed();
}

Vector2 RectTransform::pivot() const {
    // Unless one is set, the pivot follows the anchor: an area that is a single point gives that
    // very point.
    return _pivot ? *_pivot : anchorArea(_anchor).center();
}

void RectTransform::setPivot(Vector2 pivot) {
    if (_pivot == pivot) return;
    _pivot = pivot;
    refresh();
}

void RectTransform::setMargin(const Edges& margin) {
    if (std::exchange(_margin, margin) != margin) changed();
}

Vector2 RectTransform::offsetMin() const {
    return rectInParent().min() - parentRect().pointAt(anchorMin());
}

Vector2 RectTransform::offsetMax() const {
    return rectInParent().max() - parentRect().pointAt(anchorMax());
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
    // Margins count inwards and offsets to the right and up, hence the signs. A minimum of (10,
    // 20) and a maximum of (-30, -40) give left 10, bottom 20, right 30 and top 40.
    _margin = {.left = min.x, .top = -max.y, .right = -max.x, .bottom = min.y};
    for (const Axis axis : axes)
        if (!stretches(axis)) keepSize(axis, along(max - min, axis));
    // The margins now hold the whole offset, so the position goes to zero. This also refreshes,
    // which leaves only the layout to be marked.
    setAnchoredPosition({});
    Layout::markDirty(*this);
}

Handle<Canvas> RectTransform::canvas() const {
    return getComponentInParent<Canvas>();
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screenPoint) const {
    // Placing the rectangle may move the node, so it comes before the node's transform is used.
    resolve();
    const auto shownOn = canvas();
    // Outside a canvas, screen pixels are taken as world units at z 0.
    const auto world = shownOn ? shownOn->screenToWorld(screenPoint) : Vector3(screenPoint, 0);
    return world ? worldToLocal(*world) : std::nullopt;
}

std::optional<Vector2> RectTransform::worldToLocal(Vector3 worldPoint) const {
    const Matrix4& toWorld = node()->localToWorld();
    // When the local x and y axes are parallel or one of them is zero, the rectangle has no
    // surface and its points cannot be traced back.
    if (glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1])) == Vector3(0)) return std::nullopt;
    return node()->inverseTransformPoint(worldPoint);
}

Vector2 RectTransform::localToScreen(Vector2 localPoint) const {
    resolve();
    const Vector3 world = node()->transformPoint({localPoint, 0});
    const auto shownOn = canvas();
    return shownOn ? shownOn->worldToScreen(world) : Vector2(world);
}

// The upright box around the four corners, so for a turned rectangle it is larger than the
// rectangle itself.
Rect RectTransform::screenRect() const {
    const auto corner = [&](float x, float y) { return Rect::fromMinSize(localToScreen(rect().pointAt({x, y})), {}); };
    return corner(0, 0).united(corner(0, 1)).united(corner(1, 1)).united(corner(1, 0));
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    const auto local = screenToLocal(screenPoint);
    return local && rect().contains(*local);
}

void RectTransform::onCreate() {
    // Ahead of its canvas's own hook: a template gives the rectangle first, so what lies beside the canvas finds it
    // even when it asks before the canvas is created.
    if (!parts.canvas) parts.canvas = getComponent<Canvas>();
    refresh();
}

void RectTransform::onEnable() {
    // Whatever changes the rectangle places it at once, also while it is off; only a move or a new parent of the node
    // goes unseen. So the onEnable just after onCreate, which has placed it, leaves it be.
    const Node& self = *node();
    if (!_resolved || _resolvedUnder != self.parentPointer() || Vector2(self.localPosition()) != _applied) refresh();
    Layout::markDirty(*this);
}

void RectTransform::onParentChanged() {
    if (_resolvedUnder != node()->parentPointer()) changed();
}

// Asking the parent resolves it first, so places are worked out from the top down. Without a
// parent, the empty rectangle puts every anchor at the origin.
Rect RectTransform::parentRect() const {
    const auto above = parent();
    return above ? above->rect() : Rect{};
}

// The place in the parent's space before `_position` is added. A slot replaces anchors and margins
// on its own axis and leaves the other as it was.
Rect RectTransform::home() const {
    const Rect outer = parentRect(), area = anchors();
    Rect home = _margin.inset(Rect::fromMinMax(outer.pointAt(area.min()), outer.pointAt(area.max())));
    if (const auto& slot = _slots[int(Axis::Horizontal)]) {
        home.x = outer.x + slot->start;
        home.width = slot->length;
    }
    if (const auto& slot = _slots[int(Axis::Vertical)]) {
        // A vertical slot counts down from the parent's top edge while y grows upwards. With the
        // top at 100, a start of 10 and a length of 30 give y 60 and an upper edge at 90.
        home.y = outer.yMax() - slot->start - slot->length;
        home.height = slot->length;
    }
    return home;
}

// No hook tells an inactive node that it has been made or moved.
void RectTransform::resolve() const {
    if (!_resolved || _resolvedUnder != node()->parentPointer()) const_cast<RectTransform*>(this)->refresh();
}

void RectTransform::refresh() {
    Node& self = *node();
    // The first placement does not count as an adoption, as there is no earlier parent to leave.
    const bool adopted = std::exchange(_resolvedUnder, self.parentPointer()) != self.parentPointer() && _resolved;
    _resolved = true;
    // The slots belonged to the former parent and mean nothing under the new one.
    if (adopted) _slots = {};

    const Rect place = home();
    const Vector2 reference = place.pointAt(pivot());
    // A position that differs from the applied one was set on the node directly, and is kept:
    // moved from 110 to 125, `_position` grows by 15. Under a new parent the old offset no longer
    // fits, so it is measured afresh and the node stays where it was put.
    if (const Vector2 local = self.localPosition(); local != _applied)
        _position = adopted ? local - reference : _position + (local - _applied);
    _applied = reference + _position;
    if (Vector2(self.localPosition()) != _applied) self.setLocalPosition({_applied, self.localPosition().z});

    // Margins wider than the parent would give a negative size, which is cut to zero.
    Vector2 size = glm::max(place.size(), 0.0f);
    for (const Axis axis : axes)
        if (!_slots[int(axis)] && !stretches(axis)) size[int(axis)] = ownSize(axis).value_or(along(_contentSize, axis));
    // The rectangle lies around the pivot as its origin: a width of 100 with a pivot of 0.25 runs
    // from -25 to 75. It is stored before the children refresh, because they read it.
    const Rect before = std::exchange(_rect, Rect::fromMinSize(-pivot() * size, size));
    // Ends the recursion: children are placed by this rectangle, and a mere move of the node
    // carries them along.
    if (before == _rect) return;

    // Children that were not yet placed are left out; they resolve when first asked.
    for (const auto& child : self.childList())
        if (RectTransform* const rect = of(*child); rect && rect->_resolved) rect->refresh();
    // A new pivot shifts the rectangle without resizing it, which matters to the children but is
    // not reported as a resize.
    if (before.size() == size) return;
    Layout::markResized(*this);
    onResized();
}

void RectTransform::changed() {
    refresh();
    Layout::markDirty(*this);
}

} // namespace tidelark
