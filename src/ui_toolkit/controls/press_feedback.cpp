/*
 * Gives a control its press, release and exit feedback by scaling one target node. prepareFeedback
 * has to run first, since it settles that target and the control whose canvas places the pointer
 * visual. A press shrinks the target at once, a release tweens it back to 1 and an exit jumps
 * back. Each of these kills the running pressTween before it sets a scale, so an older tween
 * cannot write over the new one.
 */
#include "ui_toolkit/controls/press_feedback.h"

#include "engine/describe/describe.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "ui_toolkit/audio/audio_state_manager.h"
#include "ui_toolkit/controls/ui_material_switcher.h"

namespace tidelark {

DESCRIBE(ControlOptions) {
    FIELDS(audioStateManager, tweenOnPress, optionalTweenTarget, uiMaterialSwitcher, pointerLocationVisual);
}

void ControlOptions::switchLook(bool switched) const {
    if (uiMaterialSwitcher) uiMaterialSwitcher->SwitchMaterial(switched);
}

void PressFeedback::prepareFeedback(const Handle<Node>& control, ControlOptions& options) {
    _control = control;
    tweenTarget = options.optionalTweenTarget ? options.optionalTweenTarget : control;
    // Stored in the caller's options, so that a later switchLook on them finds the control's own
    // switcher.
    if (!options.uiMaterialSwitcher) options.uiMaterialSwitcher = control->getComponent<UIMaterialSwitcher>();
}

void PressFeedback::showPress(const ControlOptions& options, const PointerEvent& event) {
    scaleAtOnce(options, pressedScale);
    if (options.audioStateManager) options.audioStateManager->PlayPress();
    if (!options.pointerLocationVisual) return;

    const auto pointerLocationCanvas = _control->getComponentInParent<Canvas>();
    // Without a canvas or a hit there is no point, and the visual stays where it was.
    const auto point = pointerLocationCanvas ? pointerLocationCanvas->screenToWorld(event.position) : std::nullopt;
    if (point) options.pointerLocationVisual->setPosition(*point);
}

void PressFeedback::showRelease(const ControlOptions& options) {
    // Comes before the check, so a running tween stops even if tweenOnPress has since been turned
    // off.
    pressTween.kill();
    if (options.tweenOnPress && tweenTarget)
        pressTween = tweenScale(tweenTarget, 1, releaseTweenDuration).ease(Ease::OutQuint).unscaled();
}

void PressFeedback::showExit(const ControlOptions& options) {
    scaleAtOnce(options, Vector3(1));
}

void PressFeedback::scaleAtOnce(const ControlOptions& options, Vector3 scale) {
    pressTween.kill();
    if (options.tweenOnPress && tweenTarget) tweenTarget->setLocalScale(scale);
}

} // namespace tidelark
