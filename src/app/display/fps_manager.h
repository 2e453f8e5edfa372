// Measures the frame rate.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class FPSManager : public SceneObjectSingleton<FPSManager> {
public:
    void resetFPSCounters() { notBuilt("frame statistics"); }
};

} // namespace tidelark
