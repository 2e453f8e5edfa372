// Chooses between HD and performance mode.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class DisplayManager : public SceneObjectSingleton<DisplayManager> {
public:
    Promise<> CheckFrameRate() { notBuilt("the frame-rate check"); }
    bool isHDModeSet() const { notBuilt("display modes"); }
};

} // namespace tidelark
