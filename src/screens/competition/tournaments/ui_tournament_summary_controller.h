// How the player did in one finished tournament.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"
#include "services/player/user_summary.h"

namespace tidelark {

class UITournamentSummaryController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UserSummary::TournamentBadge> badge;
    };

    void onCreate() override { notBuilt("the tournament summary"); }
};

} // namespace tidelark
