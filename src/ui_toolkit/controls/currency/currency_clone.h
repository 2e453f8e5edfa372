// One coin on its way to a counter. Enabling it starts the flight: a wait, then a curve from the origin to the
// destination, at whose end it reports and destroys itself.
#pragma once

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

class CurrencyClone : public Component {
public:
    Handle<RectTransform> destinationRect;
    /// Without one it starts at `originPos`, in the world.
    Handle<RectTransform> originRect;
    Vector2 originPos{};
    /// The first two are its own when empty.
    Handle<CanvasGroup> canvasGroup;
    Handle<RectTransform> movingRect, scaleRect;

    float maxStartDelay = 0.5f;
    float minDuration = 0.75f, maxDuration = 2;
    float delayBeforeFadeIn = 0, fadeInDuration = 0, fadeOutDuration = 0;
    float endScale = 1;
    Curve scaleCurve = Curve::linear(0, 1, 1, 0);
    float delayBeforeDestroy = 0;
    /// How far the middle of the path may lie from the straight line, along each axis.
    int strayFromPathDistance = 300;
    Event<> onCloneMoveBegin, onCloneMoveComplete;

    void UpdateDurationSettings(float runtimeStartDelay, float runtimeMinDuration, float runtimeMaxDuration);
    void GenerateRandomValues();
    /// Back to the origin, invisible, with a new path.
    void Initialize();
    void PlayTweens();
    void KillEmAll();
    void DestroySelf() { node()->destroy(); }

    void onEnable() override;
    void onDestroy() override { KillEmAll(); }

private:
    Tween fadeTo(float alpha, float seconds);
    void arrive();

    float moveDuration = 0;
    float randomStartDelay = 0;
    Vector3 strayFromPathWaypoint{0}, destinationPosition{0};
    Tween startDelayTween, positionTween, scaleTween, fadeInTween, fadeOutTween, destroyDelayTween;
};

} // namespace tidelark
