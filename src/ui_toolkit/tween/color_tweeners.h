// The tween components that fade and recolour.
#pragma once

#include "engine/math/color.h"
#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

class CanvasGroup;
class Graphic;
class Image;
class Label;

/// Fades a canvas group, or else a graphic. Its off look is the OFF end, and every ON tween begins at `startAlpha`.
class BelDoFade : public BelTweener {
public:
    // Fades run linearly unless told otherwise, in place of the OutQuint that OnTweenTiming starts
    // with. The inherited `useStartValues` has no effect on a fade.
    struct OnParameters : OnTweenTiming {
        OnParameters() : OnTweenTiming(1, Ease::Linear) {}
        float startAlpha = 0, endAlpha = 1;
    } onParameters;
    struct OffParameters : TweenTiming {
        OffParameters() : TweenTiming(0.5f, Ease::Linear) {}
        float endAlpha = 0;
    } offParameters;
    Handle<CanvasGroup> canvasGroup;
    Handle<Graphic> targetGraphic;

    void CheckReferences() override;
    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

private:
    // The tween reads and writes through this pair, which hides whether a canvas group or a
    // graphic is being faded.
    float alpha();
    void setAlpha(float alpha);
};

// `startColor` serves both as the beginning of the ON tween, when `useStartValues` is set, and as
// the colour that SetOff shows.
struct BelDoImageColorOnParameters : OnTweenTiming {
    Color32 startColor = Color::white, endColor = Color::white;
};

struct BelDoImageColorOffParameters : TweenTiming {
    Color32 endColor = Color::white;
};

// Holds the whole recolouring sequence for any Graphic. A subclass adds only the typed handle and
// the lookup that fills it.
class GraphicColorTweener : public BelTweener {
public:
    BelDoImageColorOnParameters onParameters;
    BelDoImageColorOffParameters offParameters;

    // These setters change the parameters only. The graphic keeps its colour until a later tween
    // or jump reads them.
    void SetONTweenStartColor(Color32 color) { onParameters.startColor = color; }
    void SetONTweenEndColor(Color32 color) { onParameters.endColor = color; }
    void SetOFFTweenEndColor(Color32 color) { offParameters.endColor = color; }

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

protected:
    // Called for each tween and each jump, so an override should fill an empty handle before
    // returning it.
    virtual Handle<Graphic> target() = 0;
};

class BelDoImageColor : public GraphicColorTweener {
public:
    Handle<Image> targetImage;

    void CheckReferences() override;

protected:
    Handle<Graphic> target() override;
};

class BelDoGlyphColor : public GraphicColorTweener {
public:
    Handle<Label> targetGlyph;

    void CheckReferences() override;

protected:
    Handle<Graphic> target() override;
};

} // namespace tidelark
