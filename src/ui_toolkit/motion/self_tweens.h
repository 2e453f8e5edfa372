// Components that animate a transform or a camera by themselves, with no manager and no code to call them.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tidelark {

class Camera;

/// Moves and turns a node whenever it is enabled.
class TransformTweenOnEnable : public Component {
public:
    Handle<Node> tweenTarget;
    Vector3 position;
    Vector3 rotation;
    Curve positionCurve = Curve::easeInOut(0, 0, 1, 1);
    Curve rotationCurve = Curve::easeInOut(0, 0, 1, 1);
    float positionDuration = 2;
    float rotationDuration = 2;
    bool tweenPosition = true;
    bool tweenRotation = true;

    void TweenIt();

    void onEnable() override { TweenIt(); }
    void onDisable() override;

protected:
    virtual Tween startMove() = 0;
    virtual Tween startTurn() = 0;

    Tween posTween;
    Tween rotTween;
};

/// To a pose in the world. The first tween to end switches `chainTween` on, once in the component's life.
class TweenTransformOnEnable : public TransformTweenOnEnable {
public:
    Handle<Node> chainTween;

    void EnableChainTween();

    void onCreate() override;
    void onDisable() override;

private:
    Tween startMove() override;
    Tween startTurn() override;
};

/// Back and forth by `position`, and round and round by `rotation`, on top of whatever else moves the node.
class LoopTweenOnEnable : public TransformTweenOnEnable {
public:
    /// The turning only.
    void pause() { rotTween.pause(); }
    void resume() { rotTween.play(); }

private:
    Tween startMove() override;
    Tween startTurn() override;
};

/// Eases its node towards a world pose that an animation clip sets.
class TweenTransformOnUpdate : public Component {
public:
    Vector3 position;
    Vector3 rotation;
    Curve curve = Curve::easeInOut(0, 0, 1, 1);
    float duration = 2;

    void TweenIt();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override { killOwnTweens(); }

private:
    void killOwnTweens() const;

    Vector3 lastPosition;
    Vector3 lastRotation;
    Tween _move;
    Tween _turn;
};

class TweenCameraFOVOnEnable : public Component {
public:
    Handle<Camera> _camera;
    float fov = 60;
    float startDelay = 0;
    Curve animationCurve = Curve::easeInOut(0, 0, 1, 1);
    float duration = 2;

    void TweenIt(float newFov);

    void onEnable() override { TweenIt(fov); }
    void onDisable() override { fovTween.kill(); }

private:
    Tween fovTween;
};

} // namespace tidelark
