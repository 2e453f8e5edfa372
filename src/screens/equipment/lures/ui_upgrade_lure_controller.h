// The lure upgrade screen.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct User;

class UIUpgradeLureController : public UISimpleSceneController {
public:
    static Task<> checkForLevelUp(CancellationToken levelUpCt, Ref<User> user, bool isFtueComplete) {
        notBuilt("level-ups");
    }
};

} // namespace tidelark
