// The main menu's way into the season pass. Its look says whether there is no season, something new, something to
// claim or simply the season's progress; a press opens the pass on the tab where there is something to do.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "screens/store/season/season_header.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"

namespace tidelark {

class LureSchoolServiceApi;
class BelSlider;
class Label;
class UserServiceApi;
class WebImage;
struct User;

class SeasonsMainMenuWidgetController : public Component {
public:
    enum class SeasonPassWidgetState { None, New, HasRewardsToClaim, Season };
    struct SeasonPassWidgetStateEvents {
        Event<> onNoneState, onNewState, onRewardsToClaimState, onSeasonState, onLockedState;
    };

    void onWidgetPress();
    void onShowLureSchoolLockedSeasonsFeature();

    void onStart() override;

private:
    DESCRIBED;

    Task<> waitForFirstData();
    void onMissions(const UserAchievementDataUpdatedEvent& event);
    Task<> onSeason(UserRewardSeasonDataUpdatedEvent event);
    void onDataHandled(std::optional<Promise<>>& initial);
    void recount();
    Task<> loadHeaderImages();
    void updateState();
    void setState(SeasonPassWidgetState state);
    void refreshProgress();
    bool seasonRewardsToClaim() const;
    bool missionRewardsToClaim() const;
    bool hasSeenCurrentMissions() const;

    SeasonPassWidgetStateEvents seasonPassWidgetStateEvents;
    Handle<WebImage> headerBackgroundImage, backgroundHeaderLogoImage;
    Handle<BelSlider> seasonProgressBar;
    Handle<Label> seasonProgressField, currentSeasonRank;
    std::int32_t totalSeasonRewards = 0;
    std::int32_t totalMissionsDone = 0;
    int currentMissionTabToOpen = 0;
    Ref<User> user;
    Ref<AchievementUserData> currentAchievementUserData;
    Ref<RewardSeasonUserData> currentRewardSeasonUserData;
    SeasonHeaderShown shownHeader;
    bool initialUpdate = false;
    std::optional<Promise<>> initialAchievementUpdatePromise, initialRewardSeasonUpdatePromise,
        initialGlobalSettingsUpdatePromise;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
