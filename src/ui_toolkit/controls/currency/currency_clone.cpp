/*
 * Runs one flight as a chain: enabling prepares the clone and books a delayed call, that call
 * prepares it anew and starts fade, path and scale together, and the end of the fade-out leads to
 * the completion event and then to destruction. The tween handles are the shared state, and both
 * preparing and destroying the clone kill them, so that no step of an earlier flight runs on.
 * Durations must be set before enabling, because the start delay is drawn there.
 */
#include "ui_toolkit/controls/currency/currency_clone.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"

namespace tidelark {

DESCRIBE(CurrencyClone, Component) {
    FIELDS(destinationRect, originRect, originPos, canvasGroup, movingRect, scaleRect);
    FIELDS(maxStartDelay, minDuration, maxDuration, delayBeforeFadeIn, fadeInDuration, fadeOutDuration);
    FIELDS(endScale, scaleCurve, delayBeforeDestroy, strayFromPathDistance, onCloneMoveBegin, onCloneMoveComplete);
    METHODS(GenerateRandomValues, Initialize, PlayTweens, KillEmAll, DestroySelf);
}

void CurrencyClone::UpdateDurationSettings(float runtimeStartDelay, float runtimeMinDuration,
                                           float runtimeMaxDuration) {
    maxStartDelay = runtimeStartDelay;
    minDuration = runtimeMinDuration;
    maxDuration = runtimeMaxDuration;
    GenerateRandomValues();
}

void CurrencyClone::GenerateRandomValues() {
    randomStartDelay = randomRange(0.0f, maxStartDelay);
    moveDuration = randomRange(minDuration, maxDuration);
}

void CurrencyClone::onEnable() {
    Initialize();
    startDelayTween = delayedCall(this, randomStartDelay, &CurrencyClone::PlayTweens);
    // Or hiding and showing the counter in mid-flight would start the flight again.
    disable();
}

void CurrencyClone::Initialize() {
    if (!canvasGroup) canvasGroup = node()->getOrAddComponent<CanvasGroup>();
    if (!movingRect) movingRect = node()->getOrAddComponent<RectTransform>();
    // The kill comes before alpha and position are reset, or a running tween could write over
    // them.
    KillEmAll();
    GenerateRandomValues();
    canvasGroup->alpha = 0;

    const auto mover = movingRect->node();
    // Local positions count in the parent's space, so world points are converted and flattened to
    // z 0.
    const auto inParent = [parent = mover->parent()](Vector3 world) {
        return Vector3(Vector2(parent ? parent->inverseTransformPoint(world) : world), 0);
    };
    if (originRect) originPos = originRect->worldCenter();
    const Vector3 initialPosition = inParent({originPos, 0});
    mover->setLocalPosition(initialPosition);
    mover->setEulerAngles(Vector3(0));

    destinationPosition = destinationRect ? inParent(destinationRect->worldCenter()) : Vector3(0);
    const auto stray = float(strayFromPathDistance);
    // The midpoint, shifted at random: from (0, 0) to (400, 200) with a stray of 300, x falls
    // between -100 and 500 and y between -200 and 400.
    strayFromPathWaypoint = (initialPosition + destinationPosition) * 0.5f +
                            Vector3{randomRange(-stray, stray), randomRange(-stray, stray), 0};
}

void CurrencyClone::PlayTweens() {
    // Prepares again so that origin and destination are read where they are after the wait. This
    // also draws a new move duration and a new path.
    Initialize();
    onCloneMoveBegin();
    fadeInTween = fadeTo(1, fadeInDuration).delay(delayBeforeFadeIn);
    positionTween = tweenLocalPath(movingRect->node(), {strayFromPathWaypoint, destinationPosition}, moveDuration);
    if (scaleRect) scaleTween = tweenScale(scaleRect->node(), endScale, moveDuration).ease(scaleCurve);
    // The delay makes the fade-out end together with the move: 1.2 seconds of travel and 0.2 of
    // fading give a delay of 1. Its completion stands for the arrival.
    fadeOutTween =
        fadeTo(0, fadeOutDuration).delay(moveDuration - fadeOutDuration).onComplete(this, &CurrencyClone::arrive);
}

void CurrencyClone::KillEmAll() {
    for (const Tween& tween :
         {startDelayTween, positionTween, scaleTween, fadeInTween, fadeOutTween, destroyDelayTween})
        tween.kill();
}

Tween CurrencyClone::fadeTo(float alpha, float seconds) {
    return tweenField(canvasGroup, canvasGroup->alpha, alpha, seconds);
}

void CurrencyClone::arrive() {
    onCloneMoveComplete();
    if (delayBeforeDestroy <= 0) DestroySelf();
    else destroyDelayTween = realDelayedCall(this, delayBeforeDestroy, &CurrencyClone::DestroySelf);
}

} // namespace tidelark
