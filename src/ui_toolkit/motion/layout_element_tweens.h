// Components that grow and shrink the room that a node asks of its layout group.
#pragma once

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "ui_toolkit/visuals/ui_component_disabler.h"

namespace tidelark {

class LayoutElement;

/// Starts collapsed, unless `initialOnState`, and opens to the minimum size that the element had.
class TweenLayoutElement : public Component {
public:
    Handle<LayoutElement> layoutElement;
    bool initialOnState = false;
    bool fireOnce = true;
    float duration = 1;
    Curve animationCurve = Curve::easeInOut(0, 0, 1, 1);
    float minWidth = 0;
    float minHeight = 0;

    void TweenNow(bool value);

    void onCreate() override;

private:
    Vector2 minSize() const;
    void setMinSize(Vector2 size) const;

    bool hasFired = false;
    Tween _tween;
};

/// Multiplies the four base sizes by factors that an animation clip drives.
class AnimateLayoutElement : public Component, public IDisableUIWhenInvisible {
public:
    float minWidthAnimation = 1, minHeightAnimation = 1, preferredWidthAnimation = 1, preferredHeightAnimation = 1;
    float minWidth = 0, minHeight = 0, preferredWidth = 0, preferredHeight = 0;

    void onCreate() override;
    void onUpdate() override;

private:
    Vector4 factors() const {
        return {minWidthAnimation, minHeightAnimation, preferredWidthAnimation, preferredHeightAnimation};
    }

    Handle<LayoutElement> layoutElement;
    Vector4 _applied;
};

} // namespace tidelark
