// Components that keep their node turned towards something, or upright.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

class AlignToCamera : public Component {
public:
    Handle<Node> cameraTransform;
    /// Look the way the camera does, instead of at it.
    bool AlignToCam = true;

    void onLateUpdate() override;
};

class AlignToTarget : public Component {
public:
    Handle<Node> targetTransform;

    void onCreate() override { hasTargetTransform = bool(targetTransform); }
    void onLateUpdate() override;

private:
    bool hasTargetTransform = false;
};

/// Keeps `childRect` upright however `parentRect` turns.
class OpposeParentZRotation : public Component {
public:
    Handle<RectTransform> parentRect, childRect;

    void onStart() override;
    void onUpdate() override;

private:
    Vector3 followerRotation{};
    Vector3 previousParentRotation{};
};

/// Points its node's top at a target in the same parent, and can stretch the pointer to reach it.
class RectLookAtTarget : public Component {
public:
    Handle<RectTransform> targetRect, pointerRect;
    bool lookAt = true;
    bool stretch = false;
    /// How far short of the target the pointer ends.
    float padding = 0;

    void onCreate() override;
    void onLateUpdate() override;

private:
    bool hasTargetRect = false;
};

/// The same for a target anywhere on the canvas.
class RectLookAtWorldPosition : public Component {
public:
    Handle<RectTransform> targetRect, pointerRect;
    bool stretch = false;
    float padding = 0;
    /// Seconds between updates.
    float updateRate = 0.02f;
    Handle<Canvas> canvas;

    void UpdateNow();

    void onEnable() override;
    void onDisable() override { _repetition.kill(); }

private:
    Vector2 inPointerSpace(const RectTransform& rect) const;

    Tween _repetition;
};

} // namespace tidelark
