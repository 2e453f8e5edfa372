// The store.
#pragma once

#include "app/navigation/game_ui_utils.h"
#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIStoreSceneController : public UISimpleSceneController {
public:
    void gotoSection(StoreSection section) { notBuilt("the store"); }
};

} // namespace tidelark
