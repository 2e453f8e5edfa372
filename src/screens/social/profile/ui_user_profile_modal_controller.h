// A player's profile: name, picture, badges and the progress at each location.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIUserProfileModalController : public UISimpleSceneController {
public:
    /// The profile is shown without the way to change the name.
    Event<> onProfileNoNameEdit;

    void onCreate() override { notBuilt("the profile screen"); }
};

} // namespace tidelark
