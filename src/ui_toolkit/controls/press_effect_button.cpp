/*
 * A primary click on an interactable button raises onPress, starts the spring and then raises
 * onClick, while onRelease comes at once or when the spring ends. The lock listens to onPress and
 * onClick and switches the button off at whichever comes first.
 */
#include "ui_toolkit/controls/press_effect_button.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic.h"

namespace tidelark {

DESCRIBE(PressEffectButton, Button) {
    FIELDS(onDown, onRelease, animationEnabled, isImmediate);
    METHOD(processButtonPress);
}

DESCRIBE(LockButtonOnPress, Component) {
    METHOD(setButtonEnabled);
}

void PressEffectButton::onCreate() {
    Button::onCreate();
    // Taken once at creation: each pointer press resets the node to this scale, and each spring
    // ends at it.
    defaultScale = node()->localScale();
}

void PressEffectButton::onPointerDown(const PointerEvent& event) {
    node()->setLocalScale(defaultScale);
    if (event.button != PointerButton::Primary) return;
    if (isInteractable()) onDown();
    Button::onPointerDown(event);
}

// The click comes second, so that a lock which the press sets does not swallow it.
void PressEffectButton::onPointerClick(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !isInteractable()) return;
    processButtonPress();
    onClick();
}

void PressEffectButton::processButtonPress() {
    onPress(this);
    currentTween.kill();
    if (animationEnabled) {
        const auto scaled = tinted ? tinted->node() : node();
        scaled->setLocalScale(defaultScale * 0.95f);
        const Tween spring = tweenScale(scaled, defaultScale, 0.25f).ease(Ease::InOutCubic);
        // This spring is not stored in `currentTween`, so the kill at the next press leaves it and
        // its onRelease alone.
        if (!isImmediate) return (void)spring.onComplete(this, [this] { onRelease(); });
        currentTween = spring;
    }
    onRelease();
}

void LockButtonOnPress::onCreate() {
    button = getComponent<Button>();
    const Action<> lock{this, [this] { setButtonEnabled(false); }};
    button->onClick.connect(lock);
    // onPress also comes when processButtonPress is called directly, without a click. On a click
    // the lock runs twice, and the second run sets the same state again.
    if (const auto pressEffectButton = as<PressEffectButton>(button)) pressEffectButton->onPress.connect(this, lock);
}

void LockButtonOnPress::setButtonEnabled(bool enabled) const {
    // Both switches move together, so unlocking has to set both back as well.
    button->setEnabled(enabled);
    button->setInteractable(enabled);
}

} // namespace tidelark
