// The main menu.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIMainMenuController : public UISimpleSceneController {
public:
    static Handle<UIMainMenuController> Instance() { return findComponent<UIMainMenuController>(); }
    void onLanguageChanged() { notBuilt("the main menu"); }
};

} // namespace tidelark
