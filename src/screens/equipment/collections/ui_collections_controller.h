// The fish collection.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UICollectionsController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the collection screen"); }
};

} // namespace tidelark
