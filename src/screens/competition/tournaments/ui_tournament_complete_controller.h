// The final standings of a tournament.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct TournamentConfig;
struct TournamentRewardGrant;

class UITournamentCompleteController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<TournamentRewardGrant> rewardGrant;
        Ref<TournamentConfig> tournamentConfig;
    };

    void onCreate() override { notBuilt("a tournament's results"); }
};

} // namespace tidelark
