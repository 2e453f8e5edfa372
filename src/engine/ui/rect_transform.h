// The rectangle of an interface node, placed by anchors in its parent's rectangle or by the parent's layout group.
// It drives the node's local x and y; moving the node moves the rectangle. Units are design pixels, and y is up.
// A node gets one by itself when a component on it or below it needs one.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

#include <array>
#include <optional>

namespace tidelark {

class Canvas;
class CanvasGroup;
class Clip;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class TouchArea;

class RectTransform final : public Component {
public:
    /// Null when the node has none.
    static RectTransform* of(const Node& node);
    /// Empty for the top of a tree of rectangles.
    Handle<RectTransform> parent() const;

    /// In the node's own space, whose origin is the pivot. What layout decides is known after the frame's layout, or
    /// after `Layout::update()`.
    const Rect& rect() const;
    Vector2 size() const { return rect().size(); }
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    /// In the parent's space, ignoring its own scale and rotation.
    Rect rectInParent() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;
    Vector3 worldCenter() const;

    /// These keep the anchors: along a stretched axis they change the margins.
    void setSize(Vector2 size);
    void setSize(Axis axis, float length);
    void setWidth(float width) { setSize(Axis::Horizontal, width); }
    void setHeight(float height) { setSize(Axis::Vertical, height); }
    /// The size it was given, which a layout group takes as the preferred one. Without one it hugs its content.
    std::optional<float> ownSize(Axis axis) const;
    /// The size less the distance between the anchors.
    Vector2 sizeDelta() const;
    void setSizeDelta(Vector2 delta);

    /// From the anchors, or from the place that a layout group gave it.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);
    void setX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
    void setY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }

    Anchor anchor() const { return _anchor; }
    /// Sets the pivot too, unless that has been given.
    void setAnchor(Anchor anchor);
    /// Fractions of the parent's rectangle.
    Vector2 anchorMin() const { return anchors().min(); }
    Vector2 anchorMax() const { return anchors().max(); }
    void setAnchors(Vector2 min, Vector2 max);
    bool stretches(Axis axis) const { return along(anchors().size(), axis) != 0; }
    /// Whether anchors have been chosen, as opposed to `Anchor::Auto`.
    bool hasAnchors() const { return _anchor != Anchor::Auto || _anchorMin || _anchorMax; }
    Vector2 pivot() const;
    void setPivot(Vector2 pivot);

    const Edges& margin() const { return _margin; }
    void setMargin(const Edges& margin);
    /// From each anchor to the corner that belongs to it.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsets(Vector2 min, Vector2 max);

    // Screen positions are pixels from the bottom left corner. Outside any canvas they equal world positions.

    /// The nearest canvas, on this node or above it.
    Handle<Canvas> canvas() const;
    /// Empty when the rectangle is seen edge on or has no scale.
    std::optional<Vector2> screenToLocal(Vector2 screenPoint) const;
    std::optional<Vector2> worldToLocal(Vector3 worldPoint) const;
    Vector2 localToScreen(Vector2 localPoint) const;
    Rect screenRect() const;
    bool containsScreenPoint(Vector2 screenPoint) const;

    /// Raised when the size has changed.
    Signal<> onResized;

    /// The components that drawing, touch and layout look for. Each enters itself; test `enabled()` before use.
    struct Parts {
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<Graphic> graphic;
        Handle<Clip> clip;
        Handle<Mask> mask;
        Handle<TouchArea> touchArea;
        Handle<LayoutGroup> layoutGroup;
        Handle<LayoutElement> layoutElement;
        Handle<ContentFitter> fitter;
    } parts;

    void onCreate() override;
    void onEnable() override;
    void onParentChanged() override;
    void onFieldsAnimated() override { changed(); }

private:
    DESCRIBED;
    friend class Layout;

    /// What a layout group gave it along one axis, counted from the parent's left or top edge.
    struct Slot {
        float start = 0;
        float length = 0;

        bool operator==(const Slot&) const = default;
    };

    Rect anchors() const;
    Rect parentRect() const;
    /// The part of the parent's rectangle that it fills, or on whose edge it stands, when its position is zero.
    Rect home() const;
    void resolve() const;
    void refresh();
    void changed();
    void keepSize(Axis axis, float length);

    Anchor _anchor = Anchor::Auto;
    std::optional<Vector2> _anchorMin, _anchorMax, _pivot;
    /// As a template writes it, with zero for none. `_width` and `_height` go first, and may be zero.
    Vector2 _size{};
    std::optional<float> _width, _height;
    Vector2 _position{};
    Edges _margin;

    std::array<std::optional<Slot>, 2> _slots;
    Vector2 _contentSize{};
    Rect _rect;
    /// The local position last given to the node. Any difference from it is a move by someone else.
    Vector2 _applied{};
    const Node* _resolvedUnder = nullptr;
    bool _resolved = false;
    bool _layoutQueued = false;
};

} // namespace tidelark
