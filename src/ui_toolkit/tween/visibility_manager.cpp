/*
 * Turns a count of visible things into the enabled state of canvases and cameras. Increments,
 * decrements and overrides meet in switchScreen(), which switches both lists and then raises the
 * matching event. Cameras follow at once, while switching canvases off is a delayed action keyed
 * by this component, so a later switch can cancel it. The animator behaviour enters one step lower
 * and so touches neither the count nor the events.
 */
#include "ui_toolkit/tween/visibility_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

/// Switches the screen off for as long as an animator state runs.
class VisibilityZeroBehaviour : public StateBehaviour {
public:
    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        visibilityManager = animator.getComponent<VisibilityManager>();
        // The handle is kept from entry to exit, and both ends skip a node that has no manager.
        if (visibilityManager) visibilityManager->setCamerasCanvasesAndComponentsEnabled(false);
    }
    void onStateExit(Animator&, const AnimatorStateInfo&) override {
        if (visibilityManager) visibilityManager->setCamerasCanvasesAndComponentsEnabled(true);
    }

private:
    Handle<VisibilityManager> visibilityManager;
};

DESCRIBE(VisibilityZeroBehaviour, StateBehaviour) {}

DESCRIBE(VisibilityManagerEvents) {
    FIELDS(onShow, onHidden);
}

DESCRIBE(VisibilityManager, Component) {
    FIELDS(disableCanvasesWhenOff, disableCamerasWhenOff, disableCanvasesDelayTime, events);
    METHODS(IncrementVisible, DecrementVisible, SwitchOn, SwitchOff, ResetVisibilityState);
    METHODS(setCamerasCanvasesAndComponentsEnabled, setCanvasGroupsVisiblity);
}

void VisibilityManager::IncrementVisible() {
    if (++visible >= 1 && !overrideOff) switchScreen(true);
}

void VisibilityManager::DecrementVisible() {
    // Held at zero, so a surplus decrement can't swallow the next increment. From 2 to 1 nothing
    // switches; from 1 to 0 the screen goes off, unless SwitchOn() holds it.
    visible = std::max(visible - 1, 0);
    if (visible == 0 && !overrideOn) switchScreen(false);
}

void VisibilityManager::SwitchOn() {
    overrideOn = true;
    switchScreen(true);
}

void VisibilityManager::SwitchOff() {
    overrideOff = true;
    switchScreen(false);
}

void VisibilityManager::ResetVisibilityState() {
    // Dropping both overrides hands control back to the count, which went on being kept while they
    // held. The matching event is raised even if the screen was already in that state.
    overrideOn = overrideOff = false;
    switchScreen(IsVisible());
}

void VisibilityManager::setCamerasCanvasesAndComponentsEnabled(bool enabled) {
    setCanvasesEnabled(enabled);
    setCamerasEnabled(enabled);
}

void VisibilityManager::setCanvasGroupsVisiblity(bool shown) {
    // Changes the alpha alone and at once: the canvases stay enabled, and one without a group gets
    // one.
    for (const auto& canvas : disableCanvasesWhenOff)
        if (canvas) canvas->node()->getOrAddComponent<CanvasGroup>()->alpha = shown ? 1 : 0;
}

void VisibilityManager::onDestroy() {
    // The delayed action captures this, so it must not outlive the component.
    DelayedActionDispatcher::cancel(this);
}

void VisibilityManager::switchScreen(bool on) {
    setCamerasCanvasesAndComponentsEnabled(on);
    if (on) events.onShow();
    else events.onHidden();
}

void VisibilityManager::setCanvasesEnabled(bool enabled) {
    if (!alive() || disableCanvasesWhenOff.empty()) return;
    // A pending switch-off is dropped first; otherwise a screen shown again within the delay would
    // lose its canvases when the old action fires.
    DelayedActionDispatcher::cancel(this);
    if (enabled) switchCanvasesNow(true);
    else DelayedActionDispatcher::start(this, [this] { switchCanvasesNow(false); }, disableCanvasesDelayTime);
}

void VisibilityManager::switchCanvasesNow(bool enabled) const {
    for (const auto& canvas : disableCanvasesWhenOff)
        if (canvas) canvas->setEnabled(enabled);
}

void VisibilityManager::setCamerasEnabled(bool enabled) const {
    if (!alive()) return;
    for (const auto& camera : disableCamerasWhenOff)
        if (camera) camera->setEnabled(enabled);
}

} // namespace tidelark
