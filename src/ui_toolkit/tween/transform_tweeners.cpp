/*
 * Moves, turns and scales a node between an off look and an on look. TweenOn kills the old tween,
 * jumps to the ON start values if `useStartValues` is set, then builds a new tween and passes it
 * to playOn; TweenOff does the same without the jump. Where a component has a `mode`, it picks a
 * plain, punching or shaking tween. The node acted on is `targetTransform`, or the component's own
 * node when none is set.
 */
#include "ui_toolkit/tween/transform_tweeners.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace tidelark {

DESCRIBE_ENUM(BelTweenerModes, Normal, Punch, Shake);

DESCRIBE(TransformTweener, BelTweener) {
    FIELD(targetTransform);
}

DESCRIBE(BelDoMoveTransform::OnParameters, OnTweenTiming) {
    FIELDS(startPosition, endPosition, mode, vibrato, elasticity);
}
DESCRIBE(BelDoMoveTransform::OffParameters, TweenTiming) {
    FIELDS(endPosition, mode, vibrato, elasticity);
}
DESCRIBE(BelDoMoveTransform, TransformTweener) {
    FIELDS(onParameters, offParameters, isLocal);
}

DESCRIBE(BelDoRotate::OnParameters, OnTweenTiming) {
    FIELDS(startRotation, endRotation, mode, vibrato, elasticity);
}
DESCRIBE(BelDoRotate::OffParameters, TweenTiming) {
    FIELDS(endRotation, mode, vibrato, elasticity);
}
DESCRIBE(BelDoRotate, TransformTweener) {
    FIELDS(onParameters, offParameters);
}

DESCRIBE(BelDoRotateWorldSpace::OnParameters, OnTweenTiming) {
    FIELDS(startRotation, endRotation);
}
DESCRIBE(BelDoRotateWorldSpace::OffParameters, TweenTiming) {
    FIELD(endRotation);
}
DESCRIBE(BelDoRotateWorldSpace, TransformTweener) {
    FIELDS(onParameters, offParameters);
}

DESCRIBE(BelDoScale::OnParameters, OnTweenTiming) {
    FIELDS(startScale, endScale, mode, vibrato, elasticity);
}
DESCRIBE(BelDoScale::OffParameters, TweenTiming) {
    FIELDS(endScale, mode, vibrato, elasticity);
}
DESCRIBE(BelDoScale, TransformTweener) {
    FIELDS(onParameters, offParameters);
}

namespace {

// Punch and Shake are built from the same two numbers, so changing `mode` keeps the vibrato and
// elasticity already set.
Punch punchOf(const TweenMotion& motion) {
    return {motion.vibrato, motion.elasticity};
}

Shake shakeOf(const TweenMotion& motion) {
    return {motion.vibrato, motion.elasticity};
}

} // namespace

// Runs again at each use through target(), so a handle left empty falls back to the component's
// own node.
void TransformTweener::CheckReferences() {
    if (!targetTransform) targetTransform = node();
}

const Handle<Node>& TransformTweener::target() {
    CheckReferences();
    return targetTransform;
}

// Replaces the linear curve that TweenTiming starts with, in both directions. It shows only where
// `easeMethod` is Ease::Custom.
BelDoMoveTransform::BelDoMoveTransform() {
    onParameters.easeCurve = offParameters.easeCurve = Curve::easeInOut(0, 0, 1, 1);
}

void BelDoMoveTransform::TweenOn() {
    BelTweener::TweenOn();
    // SetOff kills the tween as well as placing the node, so it must run before playOn stores the
    // new one. When the flag is off, the node is left where it stands.
    if (onParameters.useStartValues) SetOff();
    playOn(move(onParameters, onParameters.endPosition, onParameters.duration), onParameters);
}

void BelDoMoveTransform::TweenOff() {
    BelTweener::TweenOff();
    playOff(move(offParameters, offParameters.endPosition, offParameters.duration), offParameters);
}

void BelDoMoveTransform::SetOn() {
    BelTweener::SetOn();
    place(onParameters.endPosition);
}

// Uses the ON start position, while TweenOff ends at the OFF end position. With a start x of 0 and
// an OFF end x of -50, SetOff leaves the node at 0 and TweenOff leaves it at -50.
void BelDoMoveTransform::SetOff() {
    BelTweener::SetOff();
    place(onParameters.startPosition);
}

// move makes the same choice by `isLocal`, so jumps and tweens work in the same space.
void BelDoMoveTransform::place(Vector3 position) {
    if (isLocal) target()->setLocalPosition(position);
    else target()->setPosition(position);
}

Tween BelDoMoveTransform::move(const TweenMotion& motion, Vector3 to, float seconds) {
    // World space is settled first, so `mode` counts only when `isLocal` is set. A Punch with
    // `isLocal` off becomes a plain tween to `to`.
    if (!isLocal) return tweenPosition(target(), to, seconds);
    if (motion.mode == BelTweenerModes::Punch) return punchPosition(target(), to, seconds, punchOf(motion));
    if (motion.mode == BelTweenerModes::Shake) return shakePosition(target(), to, seconds, shakeOf(motion));
    return tweenLocalPosition(target(), to, seconds);
}

void BelDoRotate::TweenOn() {
    BelTweener::TweenOn();
    if (onParameters.useStartValues) SetOff();
    playOn(turn(onParameters, onParameters.endRotation, onParameters.duration), onParameters);
}

void BelDoRotate::TweenOff() {
    BelTweener::TweenOff();
    playOff(turn(offParameters, offParameters.endRotation, offParameters.duration), offParameters);
}

void BelDoRotate::SetOn() {
    BelTweener::SetOn();
    target()->setEulerAngles(onParameters.endRotation);
}

// Restart begins from this rotation even when `useStartValues` is off, because it calls SetOff
// before TweenOn.
void BelDoRotate::SetOff() {
    BelTweener::SetOff();
    target()->setEulerAngles(onParameters.startRotation);
}

// `motion` is the ON or OFF parameter block itself, passed for its mode, vibrato and elasticity.
// Any mode other than Punch or Shake gives the plain turn.
Tween BelDoRotate::turn(const TweenMotion& motion, Vector3 to, float seconds) {
    if (motion.mode == BelTweenerModes::Punch) return punchRotation(target(), to, seconds, punchOf(motion));
    if (motion.mode == BelTweenerModes::Shake) return shakeRotation(target(), to, seconds, shakeOf(motion));
    return tweenEulerAngles(target(), to, seconds);
}

void BelDoRotateWorldSpace::TweenOn() {
    BelTweener::TweenOn();
    if (onParameters.useStartValues) SetOff();
    // The angles are turned into a rotation before the tween is made, unlike BelDoRotate, which
    // animates the angles themselves. No mode is read here.
    playOn(tweenRotation(target(), fromEuler(onParameters.endRotation), onParameters.duration), onParameters);
    // playOn has already applied `loopType`; this sets the loops again, so that each pass starts
    // over whatever `loopType` says. It has to follow playOn, which assigns `tween`.
    tween.loops(loops, LoopType::Restart);
}

void BelDoRotateWorldSpace::TweenOff() {
    BelTweener::TweenOff();
    playOff(tweenRotation(target(), fromEuler(offParameters.endRotation), offParameters.duration), offParameters);
}

void BelDoRotateWorldSpace::SetOn() {
    BelTweener::SetOn();
    target()->setEulerAngles(onParameters.endRotation);
}

void BelDoRotateWorldSpace::SetOff() {
    BelTweener::SetOff();
    target()->setEulerAngles(onParameters.startRotation);
}

void BelDoScale::TweenOn() {
    BelTweener::TweenOn();
    if (onParameters.useStartValues) SetOff();
    const bool punches = onParameters.mode == BelTweenerModes::Punch;
    // A punch is given the difference between the two scales, the other modes the end scale
    // itself. From 1 to 1.2, Punch gets 0.2 on each axis, while Normal and Shake get 1.2.
    const Vector3 amount = punches ? onParameters.endScale - onParameters.startScale : onParameters.endScale;
    playOn(scale(onParameters, amount, onParameters.duration), onParameters);
}

void BelDoScale::TweenOff() {
    BelTweener::TweenOff();
    playOff(scale(offParameters, offParameters.endScale, offParameters.duration), offParameters);
}

void BelDoScale::SetOn() {
    BelTweener::SetOn();
    target()->setLocalScale(onParameters.endScale);
}

// This is also where a show begins when `useStartValues` is set, so the start scale used for the
// punch difference is then the node's real scale.
void BelDoScale::SetOff() {
    BelTweener::SetOff();
    target()->setLocalScale(onParameters.startScale);
}

// `to` is an end scale for the plain tween, but a strength for a punch; TweenOn works out which to
// pass.
Tween BelDoScale::scale(const TweenMotion& motion, Vector3 to, float seconds) {
    if (motion.mode == BelTweenerModes::Punch) return punchScale(target(), to, seconds, punchOf(motion));
    if (motion.mode == BelTweenerModes::Shake) return shakeScale(target(), to, seconds, shakeOf(motion));
    return tweenScale(target(), to, seconds);
}

} // namespace tidelark
