// Has a scene loaded, in place of all others, for as long as it is enabled.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class UISceneLoader : public Component {
public:
    std::string sceneName;

    void LoadScene();
    void UnloadScene();

    void onEnable() override { LoadScene(); }
    void onDisable() override { UnloadScene(); }
};

} // namespace tidelark
