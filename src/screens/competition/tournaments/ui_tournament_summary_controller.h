// How the player did in one finished tournament.
#pragma once

#include "services/player/user_summary.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UITournamentSummaryController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UserSummary::TournamentBadge> badge;
    };

    void onCreate() override { notBuilt("the tournament summary"); }
};

} // namespace tidelark
