// A button that springs when it is let go, and a lock that lets a button be pressed only once.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace tidelark {

class PressEffectButton : public Button {
public:
    Event<> onDown;
    /// When the spring has settled, or at once with `isImmediate` or without animation.
    Event<> onRelease;
    Signal<Handle<PressEffectButton>> onPress;
    bool animationEnabled = true;
    bool isImmediate = false;

    void processButtonPress();

    void onCreate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    Tween currentTween;
    Vector3 defaultScale{1};
};

/// A press switches its node's button off, until the screen switches it on again.
class LockButtonOnPress : public Component {
public:
    void setButtonEnabled(bool enabled) const;

    void onCreate() override;

private:
    Handle<Button> button;
};

} // namespace tidelark
