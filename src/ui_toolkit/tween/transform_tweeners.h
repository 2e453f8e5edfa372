// The tween components that move, turn and scale a node: their own, unless another is named.
#pragma once

#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

/// Go to the end value, punch towards it and spring back, or shake with it as the strength.
enum class BelTweenerModes { Normal, Punch, Shake };

struct TweenMotion {
    BelTweenerModes mode = BelTweenerModes::Normal;
    int vibrato = 0;
    /// For a shake, its randomness.
    float elasticity = 0;
};

class TransformTweener : public BelTweener {
public:
    Handle<Node> targetTransform;

    void CheckReferences() override;

protected:
    /// A manager may reach a component whose node has never been active.
    const Handle<Node>& target();
};

class BelDoMoveTransform : public TransformTweener {
public:
    struct OnParameters : OnTweenTiming, TweenMotion {
        Vector3 startPosition{0}, endPosition{0};
    } onParameters;
    struct OffParameters : TweenTiming, TweenMotion {
        Vector3 endPosition{0};
    } offParameters;
    /// Only a local move can punch or shake.
    bool isLocal = false;

    BelDoMoveTransform();

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

private:
    void place(Vector3 position);
    Tween move(const TweenMotion& motion, Vector3 to, float seconds);
};

/// By the plain difference of the world angles: from 0 to 360 is a full turn.
class BelDoRotate : public TransformTweener {
public:
    struct OnParameters : OnTweenTiming, TweenMotion {
        Vector3 startRotation{0}, endRotation{0};
    } onParameters;
    struct OffParameters : TweenTiming, TweenMotion {
        Vector3 endRotation{0};
    } offParameters;

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

private:
    Tween turn(const TweenMotion& motion, Vector3 to, float seconds);
};

/// The short way round. It goes on turning when it is disabled, and pauses and restarts without events.
class BelDoRotateWorldSpace : public TransformTweener {
public:
    struct OnParameters : OnTweenTiming {
        Vector3 startRotation{0}, endRotation{0};
    } onParameters;
    struct OffParameters : TweenTiming {
        Vector3 endRotation{0};
    } offParameters;

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    void Pause() override { tween.pause(); }
    void Resume() override { tween.play(); }
    void Restart() override { tween.restart(); }
    void onDisable() override {}
};

class BelDoScale : public TransformTweener {
public:
    struct OnParameters : OnTweenTiming, TweenMotion {
        Vector3 startScale{0}, endScale{1};
    } onParameters;
    struct OffParameters : TweenTiming, TweenMotion {
        OffParameters() : TweenTiming(0.5f, Ease::OutQuint) {}
        Vector3 endScale{0};
    } offParameters;

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;

private:
    Tween scale(const TweenMotion& motion, Vector3 to, float seconds);
};

} // namespace tidelark
