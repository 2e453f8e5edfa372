/*
 * While the component is enabled, it keeps a back action on the enclosing screen; pressing back
 * fires onBack, or hides the node when nothing is attached to that event.
 */
#include "app/screens/back_closes.h"

#include "app/screens/ui_scene_base.h"
#include "engine/describe/describe.h"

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
    if (!onBack.wires.empty() || onBack.listenerCount() > 0) onBack();
    else node()->hide();
}

} // namespace tidelark
