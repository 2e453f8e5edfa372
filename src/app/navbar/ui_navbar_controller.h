// The navigation bar.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

// Finds the bar by a search on each call, so no pointer to it is kept here.
class UINavbarController : public UISimpleSceneController {
public:
    static Handle<UINavbarController> Instance() { return findComponent<UINavbarController>(); }
    void hideNavBar() { notBuilt("the navigation bar"); }
};

} // namespace tidelark
