// Shows the error that ends in a soft restart.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class FatalMessageManager : public SceneObjectSingleton<FatalMessageManager> {
public:
    void showFatalDLCMessage(const Error& error) { notBuilt("fatal messages"); }
};

} // namespace tidelark
