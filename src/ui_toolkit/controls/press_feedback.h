// What the toolkit's buttons, toggles and sliders share: they shrink under the finger, spring back and make a sound.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class AudioStateManager;
class Node;
class UIMaterialSwitcher;

struct ControlOptions {
    bool tweenOnPress = true;
    /// What shrinks; the control's own node when empty.
    Handle<Node> optionalTweenTarget;
    /// The disabled look.
    Handle<UIMaterialSwitcher> uiMaterialSwitcher;
    Handle<AudioStateManager> audioStateManager;
    /// Jumps to where the finger comes down.
    Handle<Node> pointerLocationVisual;

    void switchLook(bool switched) const;
};

class PressFeedback {
public:
    Vector3 pressedScale{0.95f, 0.95f, 1};
    float releaseTweenDuration = 0.5f;

    /// Ends the spring at once, so that a control hidden by its own click does not come back shrunk.
    void Cleanup() { pressTween.complete(); }

protected:
    void prepareFeedback(const Handle<Node>& control, ControlOptions& options);
    void showPress(const ControlOptions& options, const PointerEvent& event);
    void showRelease(const ControlOptions& options);
    void showExit(const ControlOptions& options);

private:
    void scaleAtOnce(const ControlOptions& options, Vector3 scale);

    Handle<Node> _control;
    Handle<Node> tweenTarget;
    Tween pressTween;
};

} // namespace tidelark
