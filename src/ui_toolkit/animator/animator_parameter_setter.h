// Lets templates wire events to an animator's parameters, and the components that drive its layers.
#pragma once

#include "engine/async/signal.h"
#include "ui_toolkit/animator/animator_parameter_base.h"

namespace tidelark {

class UIComponentDisabler;
class VisibilityManager;

class AnimatorParameterSetter : public AnimatorParameterBase {
public:
    /// The parameter of the three value operations.
    std::string parameterToSet;
    bool doNotDisableAnimator = false;
    /// These two are for the OffStateBehaviour.
    Handle<VisibilityManager> visibilityManager;
    Handle<UIComponentDisabler> uiComponentDisabler;

    /// With the parameter's name, as soon as the request is made.
    Signal<std::string> OnTriggerSet;
    Signal<std::string> OnBoolTrue;
    Signal<std::string> OnBoolFalse;

    void SetTrigger(const std::string& triggerName);
    void SetBool(const std::string& boolName, bool trueOrFalse);
    void SetBoolTrue(const std::string& boolName) { SetBool(boolName, true); }
    void SetBoolFalse(const std::string& boolName) { SetBool(boolName, false); }
    void ToggleBool(const std::string& boolName) { setBool(boolName, !getBool(boolName)); }

    /// An empty name is ignored.
    void SetParameterName(const std::string& parameterName);
    void SetIntValue(int value) { setInteger(parameterToSet, value); }
    void SetFloatValue(float value) { setFloat(parameterToSet, value); }
    void ChangeIntByValue(int changeAmount) { SetIntValue(getInteger(parameterToSet) + changeAmount); }

    void SetAnimator(Handle<Animator> anim) { animator = std::move(anim); }
    void RequestDisableAnimator();
    void OnDisableComponents() const;
    void OnEnableComponents() const;

    void onCreate() override;
};

/// Gives a setter the first animator on or below this node.
class AnimatorParameterSetterChildBinder : public Component {
public:
    Handle<AnimatorParameterSetter> animatorParameterSetter;

    void onCreate() override;
};

/// A layer counts only while an integer parameter has a certain value.
class AnimatorLayerWeightSetter : public AnimatorParameterBase {
public:
    std::string setLayerNamed;
    std::string watchIntNamed;
    int setWeightWhenIntIs = 0;

    void onCreate() override { onUpdate(); }
    void onUpdate() override;

private:
    std::optional<int> lastIntValue;
};

/// Layers that count only while this component is enabled.
class AnimatorLayerWeightToggle : public Component {
public:
    Handle<Animator> animator;
    std::vector<std::string> layerNames;

    void onEnable() override { setWeights(1); }
    void onDisable() override { setWeights(0); }

private:
    void setWeights(float weight) const;
};

/// Each time `oscillate` is switched on, writes the value that a sine wave has at that moment.
class OscillateAnimatorFloat : public AnimatorParameterBase {
public:
    bool oscillate = false;
    float minValue = 0;
    float maxValue = 1;
    float seconds = 1;
    std::string floatName;

    void onUpdate() override;

private:
    bool lastOscillate = false;
};

} // namespace tidelark
