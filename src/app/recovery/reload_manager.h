// Restarts the game inside its process.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class ReloadManager : public SceneObjectSingleton<ReloadManager> {
public:
    bool willReloadNextFrame() const { notBuilt("the soft restart"); }
};

} // namespace tidelark
