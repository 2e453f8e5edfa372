// How the player did in one finished tournament: the badge, its date, the place and the score.
#pragma once

#include "screens/common/widgets/tournament_badges.h"
#include "services/player/user_summary.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;
class WebImage;

class UITournamentSummaryController : public UISimpleSceneController {
public:
    using SetupData = TournamentBadgeSetupData;

    Task<> SetupAsync(Ref<ISetupData> setupData) override;

private:
    DESCRIBED;

    Event<> onTopBadge, onNewBadge, onDefaultBadge;
    Handle<WebImage> badgeImageBackground, badgeImage;
    Handle<Label> dateAwarded, rank, score;
    Ref<SetupData> loadData;
};

} // namespace tidelark
