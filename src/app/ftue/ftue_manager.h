// Runs the tutorial of a new player.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class FTUEManager : public SceneObjectSingleton<FTUEManager> {
public:
    bool isFTUEComplete() const { notBuilt("the tutorial's progress"); }
    void sendAnalyticsForFTUEStep(const std::string& step) { notBuilt("the tutorial's analytics"); }
};

} // namespace tidelark
