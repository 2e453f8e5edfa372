// Moves a rectangle between two whole layouts: pivot, position, anchors, offsets and size together.
#pragma once

#include "engine/ui/rect_transform.h"
#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

class BelDoRectTransform : public BelTweener {
public:
    // Position, offsets and size describe the same rectangle in several ways, so a change to one
    // alone may be lost once apply() has written the later ones. The order of the fields matters
    // too: current() fills them by position, and as all are Vector2, a swap would still compile.
    struct Placement {
        Vector2 anchoredPosition{0};
        Vector2 pivot{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 anchorMin{0.5f};
        Vector2 offsetMax{0};
        Vector2 offsetMin{0};
        Vector2 sizeDelta{0};
    };
    struct OnParameters : OnTweenTiming {
        Placement start;
        Placement end;
    };
    struct OffParameters : TweenTiming {
        Placement end;
    };

    OnParameters ONTweenParameters;
    OffParameters OFFTweenParameters;
    /// Its own, unless another is named.
    Handle<RectTransform> targetRectTransform;

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    void CheckReferences() override;

    // Records the layout that the target has at the moment of the call.
    void CopyValuesToOnStartParameters() { ONTweenParameters.start = current(); }
    void CopyValuesToOnEndParameters() { ONTweenParameters.end = current(); }
    void CopyValuesToOffEndParameters() { OFFTweenParameters.end = current(); }
    void ApplyOnToParameters() { apply(ONTweenParameters.end); }
    // Serves SetOff() and, with useStartValues, the beginning of TweenOn().
    void ApplyOnFromParameters() { apply(ONTweenParameters.start); }

private:
    Placement current() const;
    void apply(const Placement& placement) const;
    Tween tweenPlacement(const Placement& to, float seconds);
};

} // namespace tidelark
