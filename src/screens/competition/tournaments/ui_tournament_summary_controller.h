// How the player did in one finished tournament: the badge, its date, the place and the score.
#pragma once

#include "services/player/user_summary.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;
class WebImage;

class UITournamentSummaryController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UserSummary::TournamentBadge> badge;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData) override;

private:
    DESCRIBED;

    Event<> onTopBadge, onNewBadge, onDefaultBadge;
    Handle<WebImage> badgeImageBackground, badgeImage;
    Handle<Label> dateAwarded, rank, score;
    Ref<SetupData> loadData;
};

} // namespace tidelark
