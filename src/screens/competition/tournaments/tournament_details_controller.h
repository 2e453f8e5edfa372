// The details of one tournament: its pictures, time, the leaderboard of the stage at the player's row, its fish and
// the way to its reward table. The hub holds one; `UITournamentDetailsController` shows it on its own.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/cancellation.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AnalyticsServiceApi;
class FishServiceApi;
class UserServiceApi;
class TournamentServiceApi;
class BelGeneralScrollAdapter;
class Label;
class TournamentListViewModel;
class WebImage;
struct TournamentConfig;
struct TournamentInfo;

class TournamentDetailsController : public Component {
public:
    Task<> init();
    void setTournament(const Ref<TournamentListViewModel>& model);
    void RefreshLeaderboardState();
    void onRewardsPressed();

    Ref<TournamentConfig> tournamentConfig() const;
    Ref<TournamentInfo> tournament() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    DESCRIBED;

    void refresh();
    Task<> setupLeaderboards();
    Task<> setupFish();
    void updateTimer();
    void cleanup();

    Event<> onLeaderboard, onNoLeaderboard;
    Handle<WebImage> backgroundImage, logoImage;
    Handle<BelGeneralScrollAdapter> leaderboardScrollAdapter, fishScrollAdapter, rewardsScrollAdapter;
    Handle<Label> endsInField;

    Ref<TournamentListViewModel> tournamentViewModel;
    std::optional<CancellationSource> cancellationTokenSource;
    bool initialized = false;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<FishServiceApi> fishService;
    Needs<TournamentServiceApi> tournamentService;
    Needs<UserServiceApi> userService;
};

class UITournamentDetailsController : public UISimpleSceneController {
public:
    Task<> ShowAsync() override;

private:
    DESCRIBED;

    Handle<TournamentDetailsController> tournamentDetailsView;
};

} // namespace tidelark
