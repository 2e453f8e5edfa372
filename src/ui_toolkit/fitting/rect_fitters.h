// Components that keep a rectangle in step with others, or within a shape.
#pragma once

#include "engine/ui/ui_component.h"

namespace tidelark {

class LayoutElement;

/// Each side may follow another rectangle, at an inset.
class RectFollower : public UiComponent {
public:
    Handle<RectTransform> topPositionSync, bottomPositionSync, leftPositionSync, rightPositionSync;
    Edges offsets;
};

/// Copies the others' offsets from their anchors.
class SyncAnchors : public RectFollower {
public:
    void onUpdate() override;
};

/// Follows the others' top right corners. It should have its pivot there, and its anchors at that of `screenRect`.
class SyncSize : public RectFollower {
public:
    /// The parent, unless another is named.
    Handle<RectTransform> screenRect;

    void onUpdate() override;

private:
    Vector2 cornerOf(const RectTransform& rect) const;
};

/// Scales its node by how much of its preferred size the layout gave it.
class ScaleToMaintainAspect : public UiComponent {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    bool clampScale = false;
    float minScale = 0;
    float maxScale = 1;
    /// Asks the layout for the matching length along the other axis.
    bool setPrefferedSize = true;

    float clampIfNecessary(float value) const;

    void onStart() override;
    void onUpdate() override;

private:
    Handle<LayoutElement> layoutElement;
    Vector2 originalPreferredSize;
};

/// At its start, shrinks a rectangle that is too narrow and trims one that is too wide.
class ScaleToFitAspect : public UiComponent {
public:
    float minAspect = 0.5625f;
    float maxAspect = 0.75f;

    Vector3 getScale() const { return scale; }
    float getSizeDiff() const { return sizeDiff; }

    void onStart() override;

private:
    Vector3 scale{1};
    float sizeDiff = 0;
};

} // namespace tidelark
