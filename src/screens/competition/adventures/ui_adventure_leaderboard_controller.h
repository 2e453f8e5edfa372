// The leaderboard of an adventure's group, under the adventure's banner and title, with the table of placement
// rewards a tap away.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AdventureServiceApi;
class AdventuresLeaderboardListController;
class Label;
class WebImage;
struct AdventureLeaderboardSetupData;

class UIAdventureLeaderboardController : public UISimpleSceneController {
public:
    static constexpr auto scene = "ui_modalMenu_events_leaderboard";

    /// Needs an AdventureLeaderboardSetupData with its adventure.
    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    void SetBanner(const std::string& bannerUrl);
    Task<> onRewardsPressed();

private:
    DESCRIBED;

    Handle<WebImage> _bannerImage;
    Handle<AdventuresLeaderboardListController> _adventuresLeaderboard;
    Handle<Label> eventTitle;
    Ref<AdventureLeaderboardSetupData> _adventureLeaderboardSetupData;
    Needs<AdventureServiceApi> adventureService;
};

} // namespace tidelark
