// The final standings of a tournament, with its reward to collect or only to look at. It never claims by itself:
// whoever opened it reads `doCollectRewards` once it has been dismissed.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UserServiceApi;
class TournamentServiceApi;
class BelGeneralScrollAdapter;
class WebImage;
struct TournamentConfig;
struct TournamentRewardGrant;

class UITournamentCompleteController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<TournamentRewardGrant> rewardGrant;
        Ref<TournamentConfig> tournamentConfig;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    Task<> ShowAsync() override;
    void onClaimRewards();

    bool doCollectRewards = false;

private:
    DESCRIBED;

    Task<> fillLeaderboard();

    Handle<WebImage> backgroundImage, leaderboardImage;
    Handle<BelGeneralScrollAdapter> leaderboardScrollAdapter;
    Event<> OnCollect, OnContinue;

    Ref<SetupData> tournSetupData;
    Ref<TournamentConfig> tournamentConfig;
    Needs<TournamentServiceApi> tournamentService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
