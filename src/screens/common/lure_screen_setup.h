// What the lure picker opens with, which every screen that leads to it fills in for navigation().goToLureScreen.
#pragma once

#include "engine/async/callback.h"
#include "engine/async/promise.h"
#include "ui_framework/screens/ui_scene_base.h"

#include <string>

namespace tidelark {

struct Fish;

struct LureScreenSetupData : ISetupData {
    /// The one to centre, in place of the lure on the line.
    Ref<Fish> fish;
    /// Runs once the back key has dismissed the screen.
    Callback<Task<>()> backAction;
    /// Where goToLureScreen travels first; the fish's location when empty.
    std::string location;
    bool noUnderwaterTransition = false;
};

} // namespace tidelark
