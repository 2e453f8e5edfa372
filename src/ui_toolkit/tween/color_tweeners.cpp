/*
 * Fades or recolours interface elements between an off look and an on look. Each start goes
 * through the base first, which kills the running tween, then sets the starting value where one is
 * wanted and passes a new tween to playOn or playOff. SetOn and SetOff write the value at once.
 * The target is looked up on demand, so a component with none assigned uses one from its own node.
 */
#include "ui_toolkit/tween/color_tweeners.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(BelDoFade::OnParameters, OnTweenTiming) {
    FIELDS(startAlpha, endAlpha);
}
DESCRIBE(BelDoFade::OffParameters, TweenTiming) {
    FIELD(endAlpha);
}
DESCRIBE(BelDoFade, BelTweener) {
    FIELDS(onParameters, offParameters, canvasGroup, targetGraphic);
}

DESCRIBE(BelDoImageColorOnParameters, OnTweenTiming) {
    FIELDS(startColor, endColor);
}
DESCRIBE(BelDoImageColorOffParameters, TweenTiming) {
    FIELD(endColor);
}
DESCRIBE(GraphicColorTweener, BelTweener) {
    FIELDS(onParameters, offParameters);
    METHODS(SetONTweenStartColor, SetONTweenEndColor, SetOFFTweenEndColor);
}
DESCRIBE(BelDoImageColor, GraphicColorTweener) {
    FIELD(targetImage);
}
DESCRIBE(BelDoGlyphColor, GraphicColorTweener) {
    FIELD(targetGlyph);
}

// A canvas group takes precedence: with both set, the graphic is dropped. With neither set, the
// node is searched for a canvas group first, and for a graphic only if there is none.
void BelDoFade::CheckReferences() {
    if (canvasGroup) targetGraphic = {};
    if (canvasGroup || targetGraphic) return;
    canvasGroup = getComponent<CanvasGroup>();
    if (!canvasGroup) targetGraphic = getComponent<Graphic>();
}

void BelDoFade::TweenOn() {
    BelTweener::TweenOn();
    // `useStartValues` is not consulted here. With startAlpha 0.2, endAlpha 1 and an OFF end of 0,
    // Restart first jumps to 0 through SetOff, then this line sets 0.2 and the fade runs from 0.2
    // to 1.
    setAlpha(onParameters.startAlpha);
    playOn(tweenTo(this, &BelDoFade::alpha, &BelDoFade::setAlpha, onParameters.endAlpha, onParameters.duration),
           onParameters);
}

void BelDoFade::TweenOff() {
    BelTweener::TweenOff();
    playOff(tweenTo(this, &BelDoFade::alpha, &BelDoFade::setAlpha, offParameters.endAlpha, offParameters.duration),
            offParameters);
}

void BelDoFade::SetOn() {
    BelTweener::SetOn();
    setAlpha(onParameters.endAlpha);
}

void BelDoFade::SetOff() {
    BelTweener::SetOff();
    setAlpha(offParameters.endAlpha);
}

// With neither target found, this reads 0 and setAlpha does nothing, so the tween can still run
// and complete.
float BelDoFade::alpha() {
    CheckReferences();
    return canvasGroup ? canvasGroup->alpha : targetGraphic ? targetGraphic->alpha() : 0;
}

void BelDoFade::setAlpha(float alpha) {
    CheckReferences();
    if (canvasGroup) canvasGroup->alpha = alpha;
    else if (targetGraphic) targetGraphic->setAlpha(alpha);
}

void GraphicColorTweener::TweenOn() {
    BelTweener::TweenOn();
    // SetOff kills the tween as well as setting the colour, so it has to come before playOn stores
    // the new one.
    if (onParameters.useStartValues) SetOff();
    playOn(tweenTo(target(), &Graphic::color, &Graphic::setColor, onParameters.endColor, onParameters.duration),
           onParameters);
}

void GraphicColorTweener::TweenOff() {
    BelTweener::TweenOff();
    playOff(tweenTo(target(), &Graphic::color, &Graphic::setColor, offParameters.endColor, offParameters.duration),
            offParameters);
}

void GraphicColorTweener::SetOn() {
    BelTweener::SetOn();
    target()->setColor(onParameters.endColor);
}

// The off look is the ON start colour, while TweenOff ends at the OFF end colour. Give both the
// same value if a jump and a tween should finish alike.
void GraphicColorTweener::SetOff() {
    BelTweener::SetOff();
    target()->setColor(onParameters.startColor);
}

void BelDoImageColor::CheckReferences() {
    if (!targetImage) targetImage = getComponent<Image>();
}

// Checking again here covers a call made before onCreate, or a handle emptied since.
Handle<Graphic> BelDoImageColor::target() {
    CheckReferences();
    return targetImage;
}

void BelDoGlyphColor::CheckReferences() {
    if (!targetGlyph) targetGlyph = getComponent<Label>();
}

Handle<Graphic> BelDoGlyphColor::target() {
    CheckReferences();
    return targetGlyph;
}

} // namespace tidelark
