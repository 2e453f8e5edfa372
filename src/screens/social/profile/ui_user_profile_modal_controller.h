// A player's profile: name, picture, badges and the progress at each location.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIUserProfileModalController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(std::string userId) : userId(std::move(userId)) {}

        std::string userId;
        /// For the player's own profile: no reporting or blocking.
        bool disableMoreOptions = false;
        /// Opens on the tournament badges.
        bool goToViewBadges = false;
    };

    /// The profile is shown without the way to change the name.
    Event<> onProfileNoNameEdit;

    void onCreate() override { notBuilt("the profile screen"); }
};

} // namespace tidelark
