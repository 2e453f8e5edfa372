// Components that turn the distance between two nodes into a look.
#pragma once

#include "engine/scene/node.h"
#include "ui_toolkit/animator/animator_parameter_base.h"

namespace tidelark {

class CanvasGroup;
class EnableDisableMessenger;

/// Wakes something up as its target comes near.
class TransformProximityAction : public AnimatorParameterBase {
public:
    enum class AnimatorOptions { None, SetBool, SetTrigger, SetFloat, SetBoth };

    Handle<Node> targetTransform;
    float actionThreshold = 20;
    /// The trigger is set each time the target comes within the threshold.
    AnimatorOptions actionOptions = AnimatorOptions::None;
    std::string animatorFloatName;
    std::string animatorBoolName;
    std::string animatorTriggerName;
    /// Its node is on within the threshold.
    Handle<EnableDisableMessenger> enableDisableMessenger;
    Handle<CanvasGroup> canvasGroup;
    float blocksRaycastsThreshold = 0.2f;

    /// Whether the target is within the threshold, and how near: 1 on the spot, 0 at the threshold.
    bool boolValue = false;
    float floatValue = 0;

    void onCreate() override { apply(measure()); }
    void onUpdate() override;

private:
    float measure() const;
    void apply(float distance);
    void driveAnimator();

    float lastDistance = 0;
    float lastFloatValue = 0;
    bool lastBoolValue = false;
};

/// Marks the centre for every TransformProximityScale in the open scenes.
class TransformProximityScaleTarget : public Component {};

/// Shrinks and fades a node as it leaves the centre, as the items of a carousel do.
class TransformProximityScale : public Component {
public:
    Handle<Node> scaleTarget;
    float scaleThresholdDistance = 20;
    float scaleAtThreshold = 0.8f;
    Handle<CanvasGroup> canvasGroup;
    float minimumAlpha = 0;
    bool setBlocksRaycasts = false;
    float blocksRaycastsDistance = 0.2f;

    void onStart() override;
    void onUpdate() override;

private:
    Handle<Node> proximityTarget;
    float lastDistance = -1;
};

} // namespace tidelark
