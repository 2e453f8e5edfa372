// Components that keep their node in step with something else, every frame.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class RectTransform;

/// Stretches its rectangle from one sibling to another.
class LineBetweenSprites : public Component {
public:
    Handle<RectTransform> rect1;
    Handle<RectTransform> rect2;

    void onUpdate() override;
};

/// The same between two points of the world; `lineRect` is as long as they are apart on the screen.
class LineBetweenTransforms : public Component {
public:
    Handle<Node> trans1;
    Handle<Node> trans2;
    Handle<RectTransform> lineRect;

    void onUpdate() override;
};

struct IScaled {
    virtual ~IScaled() = default;
    virtual Vector3 getScale() const = 0;
    /// The height that scaling has taken away.
    virtual float getSizeDiff() const = 0;
};

/// Shrinks a rectangle that is wider than its parent.
class ScaleToFitParent : public Component, public IScaled {
public:
    float padding = 0;
    float minScale = 0;
    float maxScale = 1;
    float minWidth = 1244;

    Vector3 getScale() const override { return scale; }
    float getSizeDiff() const override { return sizeDiff; }

    void onUpdate() override;

private:
    Vector3 scale{1};
    float sizeDiff = 0;
};

/// Stays upright inside a parent that turns.
class ZeroRotation : public Component {
public:
    void onUpdate() override;
};

/// Shows a card's back once it has turned past its edge.
class CardBackDisplay : public Component {
public:
    Handle<Node> cardFront;
    Handle<Node> cardBack;

    void onUpdate() override;
};

} // namespace tidelark
