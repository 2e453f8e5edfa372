// For scaffolding that a scene needs only when it is opened on its own.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class DestroyIfGameScene : public Component {
public:
    std::string destroyInScene = "GameScene";

    void onCreate() override;
};

} // namespace tidelark
