#include "app/screens/back_closes.h"

#include "app/screens/ui_scene_base.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(BackCloses, Component) {}

void BackCloses::onEnable() {
    _screen = getComponentInParent<UISceneBase>();
    if (_screen) _screen->PushBackAction({this, [this] { node()->hide(); }});
}

void BackCloses::onDisable() {
    if (_screen) _screen->RemoveBackActions(this);
}

} // namespace tidelark
