// The tween components for a layout element's least size, a rectangle's pivot and a raw image's part of its texture.
#pragma once

#include "engine/math/rect.h"
#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

class LayoutElement;
class RawImage;
class RectTransform;

/// Both looks are in the ON parameters. `autoOff` does not apply.
class BelDoLayoutElement : public BelTweener {
public:
    struct OnParameters : OnTweenTiming {
        OnParameters() : OnTweenTiming(0.5f) {}
        float initialMinWidth = 0, initialMinHeight = 0;
        float toggledMinWidth = 0, toggledMinHeight = 0;
    } onParameters;
    TweenTiming offParameters{0.5f, Ease::OutQuint};
    Handle<LayoutElement> layoutElement;

    void CheckReferences() override;
    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    void DoONComplete() override { events.OnONTweenComplete(); }

private:
    Vector2 initialSize() const { return {onParameters.initialMinWidth, onParameters.initialMinHeight}; }
    Vector2 toggledSize() const { return {onParameters.toggledMinWidth, onParameters.toggledMinHeight}; }
    Vector2 minSize();
    void setMinSize(Vector2 size);
    Tween resize(Vector2 to, float seconds);
};

class BelDoPivot : public BelTweener {
public:
    struct OnParameters : OnTweenTiming {
        Vector2 startPivot{0.5f}, endPivot{0.5f};
    } ONTweenParameters;
    struct OffParameters : TweenTiming {
        Vector2 endPivot{0.5f};
    } OFFTweenParameters;
    Handle<RectTransform> targetRectTransform;

    void CheckReferences() override;
    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

private:
    const Handle<RectTransform>& target();
};

class BelDoRawImageUV : public BelTweener {
public:
    struct OnParameters : OnTweenTiming {
        OnParameters() : OnTweenTiming(1, Ease::Linear) {}
        Rect startValues, endValues;
    } onParameters;
    struct OffParameters : TweenTiming {
        OffParameters() : TweenTiming(0.5f, Ease::Linear) {}
        Rect endValues;
    } offParameters;
    Handle<RawImage> rawImage;

    /// These change the working rectangle, which ApplyRectValues gives to the image.
    void SetRectX(float x) { rect.x = x; }
    void SetRectY(float y) { rect.y = y; }
    void SetRectU(float width) { rect.width = width; }
    void SetRectV(float height) { rect.height = height; }
    void ApplyRectValues();

    void CheckReferences() override;
    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    void onEnable() override;

private:
    void show(const Rect& uvRect);
    /// A member that the image already has at its end value stays there.
    Tween scroll(Rect from, const Rect& to, float seconds);

    Rect rect;
};

} // namespace tidelark
