/*
 * These components start tweens from their own life cycle and keep the handles, so that a restart
 * or a shutdown can kill what still runs. TransformTweenOnEnable holds the shared sequence of
 * killing the old pair and starting a new one, and its subclasses supply the move and the turn.
 * TweenTransformOnUpdate instead watches its own fields and starts again when they change, while
 * TweenCameraFOVOnEnable drives a camera's field of view.
 */
#include "ui_toolkit/motion/self_tweens.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"

namespace tidelark {

DESCRIBE(TransformTweenOnEnable, Component) {
    FIELDS(tweenTarget, position, rotation, positionCurve, rotationCurve, positionDuration, rotationDuration,
           tweenPosition, tweenRotation);
    METHOD(TweenIt);
}

DESCRIBE(TweenTransformOnEnable, TransformTweenOnEnable) {
    FIELD(chainTween);
    METHOD(EnableChainTween);
}

DESCRIBE(LoopTweenOnEnable, TransformTweenOnEnable) {
    METHODS(pause, resume);
}

DESCRIBE(TweenTransformOnUpdate, Component) {
    FIELDS(position, rotation, curve, duration);
    METHOD(TweenIt);
}

DESCRIBE(TweenCameraFOVOnEnable, Component) {
    FIELDS(_camera, fov, startDelay, animationCurve, duration);
    METHOD(TweenIt);
}

void TransformTweenOnEnable::TweenIt() {
    if (!tweenTarget) return;
    // Named with its class to bypass the virtual call: the override in TweenTransformOnEnable
    // would also hide the chained node and let go of it before the first tween had begun.
    TransformTweenOnEnable::onDisable();
    if (tweenPosition) posTween = startMove();
    if (tweenRotation) rotTween = startTurn();
}

void TransformTweenOnEnable::onDisable() {
    posTween.kill();
    rotTween.kill();
}

Tween TweenTransformOnEnable::startMove() {
    // The namespace is needed because the bool member tweenPosition hides the function of that
    // name; startTurn() has the same clash.
    return tidelark::tweenPosition(tweenTarget, position, positionDuration)
        .ease(positionCurve)
        .onComplete(this, &TweenTransformOnEnable::EnableChainTween);
}

Tween TweenTransformOnEnable::startTurn() {
    return tidelark::tweenRotation(tweenTarget, fromEuler(rotation), rotationDuration)
        .ease(rotationCurve)
        .onComplete(this, &TweenTransformOnEnable::EnableChainTween);
}

void TweenTransformOnEnable::EnableChainTween() {
    // Runs at the end of the move and again at the end of the turn. It does nothing once
    // onDisable() has emptied the handle.
    if (chainTween) chainTween->show();
}

void TweenTransformOnEnable::onCreate() {
    if (chainTween) chainTween->hide();
}

void TweenTransformOnEnable::onDisable() {
    TransformTweenOnEnable::onDisable();
    // Emptying the member before hiding means that no later enable can show the chained node
    // again.
    if (const auto chained = std::exchange(chainTween, {})) chained->hide();
}

Tween LoopTweenOnEnable::startMove() {
    return tweenMoveBy(tweenTarget, position, positionDuration)
        .ease(positionCurve)
        .loops(Tween::forever, LoopType::Yoyo);
}

Tween LoopTweenOnEnable::startTurn() {
    // Linear, so that one lap runs into the next at a steady speed; rotationCurve has no effect
    // here.
    return tweenRotateBy(tweenTarget, rotation, rotationDuration).ease(Ease::Linear).loops(Tween::forever);
}

void TweenTransformOnUpdate::onCreate() {
    // Starting from the node's present pose lets the first onUpdate() tween only if the fields ask
    // for another one.
    lastPosition = node()->position();
    lastRotation = node()->localEulerAngles();
    onUpdate();
}

void TweenTransformOnUpdate::onUpdate() {
    // Compared with squared lengths, so it stands for a change of about 0.00001.
    constexpr float smallestChange = 1e-10f;
    if (lengthSquared(position - lastPosition) >= smallestChange ||
        lengthSquared(rotation - lastRotation) >= smallestChange)
        TweenIt();
}

void TweenTransformOnUpdate::TweenIt() {
    // Remembers the goal, not where the node is, so the following updates stay quiet until the
    // fields change again. Fields that change in every frame restart both tweens, at full
    // duration, in every frame.
    lastPosition = position;
    lastRotation = rotation;
    killOwnTweens();
    _move = tweenPosition(node(), position, duration).ease(curve);
    _turn = tweenRotation(node(), fromEuler(rotation), duration).ease(curve);
}

void TweenTransformOnUpdate::killOwnTweens() const {
    _move.kill();
    _turn.kill();
}

void TweenCameraFOVOnEnable::TweenIt(float newFov) {
    if (!_camera) return;
    // The old tween has to go first, or two would write the same field of view.
    fovTween.kill();
    fovTween = tweenField(_camera, _camera->fieldOfView, newFov, duration).ease(animationCurve).delay(startDelay);
}

} // namespace tidelark
