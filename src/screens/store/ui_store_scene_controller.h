// The store.
#pragma once

#include "screens/common/game_ui_utils.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIStoreSceneController : public UISimpleSceneController {
public:
    void gotoSection(StoreSection section) { notBuilt("the store"); }
};

} // namespace tidelark
