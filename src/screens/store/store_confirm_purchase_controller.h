// The store's question before a purchase.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class StoreConfirmPurchaseController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the store"); }
};

} // namespace tidelark
