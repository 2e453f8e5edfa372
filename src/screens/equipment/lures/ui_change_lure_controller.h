// The lure picker.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIChangeLureController : public UISimpleSceneController {
public:
    static void removeLock() { notBuilt("the lure picker"); }
};

} // namespace tidelark
