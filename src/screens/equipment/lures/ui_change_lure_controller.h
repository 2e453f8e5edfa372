// The lure picker.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct Fish;

class UIChangeLureController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<Fish> fish;
        Callback<Task<>()> backAction;
        std::string location;
        bool noUnderwaterTransition = false;
    };

    static Handle<UIChangeLureController> Instance() { return findComponent<UIChangeLureController>(); }
    static void removeLock() { notBuilt("the lure picker"); }
};

} // namespace tidelark
