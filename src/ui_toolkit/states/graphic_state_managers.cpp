/*
 * Shows a state by writing its colours and materials, or its sprites, to the graphics it lists. In
 * both managers GoToState turns away an index below zero or the one last carried out, records the
 * new one, fires onStateEnter and then applies the items. Colour tweens belong to the manager,
 * which stops them on a change of state and when disabled.
 */
#include "ui_toolkit/states/graphic_state_managers.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(ColorStateManagerStateItem) {
    FIELDS(graphic, color, tweenDuration, tweenDelay, material);
}
DESCRIBE(ColorStateManagerState) {
    FIELDS(graphics, stateName, onStateEnter);
}
DESCRIBE(ImageStateManagerStateItem) {
    FIELDS(image, sprite);
}
DESCRIBE(ImageStateManagerState) {
    FIELDS(images, stateName, onStateEnter);
}

DESCRIBE(ColorStateManager, StateSwitcher) {
    FIELD(states);
    METHODS(SnapToState, TweenToState, SnapToNextState, SnapToPreviousState, TweenToNextState, TweenToPreviousState,
            TweenToRandomState);
}

DESCRIBE(ImageStateManager, StateSwitcher) {
    FIELD(states);
    METHOD(TweenToState);
}

void ColorStateManager::GoToState(int requestedIndex, bool instant) {
    if (requestedIndex < 0 || requestedIndex == previousIndex) return;
    killTweens(this);
    // An index past the end is recorded too: running tweens have been stopped, but no graphic
    // changes.
    activeState = previousIndex = requestedIndex;
    if (!isState(requestedIndex)) return;

    states[requestedIndex].onStateEnter();
    for (const auto& item : states[requestedIndex].graphics) {
        if (!item.graphic) continue;
        // The material changes at once, even when the colour waits for its delay.
        item.graphic->material = item.material;
        // Holds its own handle to the graphic, which may be gone by the time a tween calls it.
        const auto paint = [graphic = item.graphic](Color color) {
            if (graphic) graphic->setColor(color);
        };
        if (instant || item.tweenDuration <= 0) paint(item.color);
        else tweenValue(this, item.graphic->color(), item.color, item.tweenDuration, paint).delay(item.tweenDelay);
    }
}

// A frame later, so that a state which the screen asks for as it opens wins.
void ColorStateManager::onEnable() {
    // Without this the index last carried out would be turned away as already shown.
    previousIndex = -1;
    // activeState is read when the action runs. If another state was entered meanwhile, the call
    // finds it already carried out and leaves its tweens running.
    DelayedActionDispatcher::start(this, [this] { SnapToState(activeState); }, 1);
}

void ColorStateManager::onDisable() {
    DelayedActionDispatcher::cancel(this);
    killTweens(this);
}

void ImageStateManager::GoToState(int requestedIndex) {
    if (requestedIndex < 0 || requestedIndex == previousIndex) return;
    activeState = previousIndex = requestedIndex;
    if (!isState(requestedIndex)) return;

    states[requestedIndex].onStateEnter();
    for (const auto& [image, sprite] : states[requestedIndex].images)
        if (image) image->setSprite(sprite);
}

void ImageStateManager::onEnable() {
    previousIndex = -1;
    GoToState(activeState);
}

} // namespace tidelark
