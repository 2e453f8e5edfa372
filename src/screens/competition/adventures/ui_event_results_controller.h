// How an ended adventure turned out: its placement reward beside the group's final leaderboard, then the goal and
// tier rewards that were never collected. The adventure results at start-up open it, once per adventure.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AdventureServiceApi;
class RewardServiceApi;
class UserServiceApi;
class AdventuresLeaderboardListController;
class WebImage;
struct AdventureLeaderboardSetupData;
struct User;

class UIEventResultsController : public UISimpleSceneController {
public:
    struct StateEvents {
        /// While a claim runs.
        Event<> onBGOnly;
        Event<> onFinalResultsRewards;
        Event<> onUnclaimedRewards;
    };

    /// Needs an AdventureLeaderboardSetupData with its adventure.
    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    Task<> ShowAsync() override;
    void onContinueLeaderboard();
    void onContinueUnclaimed();

private:
    DESCRIBED;

    Task<> claimPlacement();
    Task<> claimUnclaimed();
    /// Settles when every picture has loaded or failed to.
    Task<> loadImages();

    Event<std::string> _eventTitle;
    StateEvents _stateEvents;
    // Each may be left out of the scene.
    Handle<WebImage> _logoImage, _leaderboardBannerImage, _unclaimedRewardsBannerImage;
    Handle<AdventuresLeaderboardListController> _adventuresLeaderboard;

    Ref<AdventureLeaderboardSetupData> adventureLeaderboardSetupData;
    Ref<User> user;
    /// As it was when the screen showed.
    bool hasUnclaimedRewards = false;
    /// A second tap on Continue while a claim runs does nothing.
    bool claiming = false;
    Needs<AdventureServiceApi> adventureService;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
