/*
 * Keeps a back action on the enclosing screen while enabled, and takes it off by owner when
 * disabled, so a panel closed otherwise leaves none behind.
 */
#include "ui_framework/screens/back_closes.h"

#include "engine/describe/describe.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

DESCRIBE(BackCloses, Component) {
    FIELD(onBack);
}

void BackCloses::onEnable() {
    _screen = getComponentInParent<UISceneBase>();
    if (_screen) _screen->PushBackAction({this, &BackCloses::back});
}

void BackCloses::onDisable() {
    if (_screen) _screen->RemoveBackActions(this);
}

void BackCloses::back() {
    // With nothing wired or listening to onBack, closing means hiding the node.
    if (!onBack.wires.empty() || onBack.listenerCount() > 0) onBack();
    else node()->hide();
}

} // namespace tidelark
