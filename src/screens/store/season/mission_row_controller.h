// One goal of the missions tab: what to do, how far the player is, what it pays, and the ways to claim it or to go
// where it is done.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/callback.h"
#include "engine/scene/component.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/progression/achievements/achievement_user_data.h"
#include "services/progression/goals/fishing_action_types.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class RewardServiceApi;
class UserServiceApi;
class UISpriteManager;
class FishServiceApi;
class AchievementServiceApi;
class BelSlider;
class MissionItemViewModel;
class Image;
class Label;
class RewardItemController;

// setData has to come before the button handlers are of use: until then there is no mission to
// collect, and the go button has only the INVALID action type.
class MissionRowController : public Component {
public:
    enum class MissionState { InProgress, HasRewardsToClaim, CompleteAndCollected };
    struct Data {
        // The start callback runs before the claim is sent; the end callback runs after the
        // reveal, or after the error popup has been opened.
        Action<> onRewardClaimStart, onRewardClaimEnd;
        Ref<UserAchievement::Item> missionData;
    };
    // setData fires one of the two as its last step, after any state event, chosen by the model's
    // isWeekly.
    struct StateEvents {
        Event<> weeklyMission, dailyMission;
    };

    void setData(const Ref<MissionItemViewModel>& model);
    void collectMissionRewards();
    void HandleOnGoButtonClicked();

private:
    DESCRIBED;

    void setEntryState(MissionState state);
    void showProgress(bool complete);
    Task<> claim();
    Ref<AchievementConfig::Item> goal() const;

    Event<> isInProgressBar, isInProgressBarNoCTA, isClaimable, isClaimed;
    StateEvents stateEvents;
    Handle<Label> body;
    Handle<BelSlider> progressBar;
    Handle<Label> currentProgress, maximumProgress;
    Handle<Image> icon;
    std::vector<Handle<RewardItemController>> rewardItemList;
    FishingActionTypes fishingActionType = FishingActionTypes::INVALID;
    // Empty when the goal names no rarity; the go button then uses the selected lure.
    std::optional<RarityType> missionRarity;
    // Empty stands for the location the player has selected.
    std::string missionLocation;
    Ref<MissionItemViewModel> currentMissionsModel;
    // When null, goal() reads currentCompletedConfig instead, and there is nothing to collect.
    Ref<UserAchievement::Item> currentAchievementItem;
    Ref<AchievementConfig::Item> currentCompletedConfig;
    static constexpr const char* CLAIM_MISSION_LOCK = "CLAIM_MISSION_LOCK";
    // Replaced on each setData, never shared between two binds.
    Ref<MultiRewardClaimer::Options> multiReawrdClaimerOptions;
    Ref<Data> itemData;
    Needs<AchievementServiceApi> achievementService;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<UISpriteManager> uiSpriteManager;
    Needs<UserServiceApi> userService;
};

class MissionItemViewModel : public SimpleBaseModel {
public:
    MissionItemViewModel() : SimpleBaseModel("ui_seasonPass_missionItemRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    bool isPinBagRow = false;
    std::string forceDescription;
    int forceProgressAmount = 0;
    int forceMaxProgressAmount = 0;
    bool isWeekly = false;
    // Takes precedence over completedConfig when both are set.
    Ref<UserAchievement::Item> missionItem;
    Ref<AchievementConfig::Item> completedConfig;
    // May be null; a claim then runs without callbacks.
    Ref<MissionRowController::Data> rewardData;
};

} // namespace tidelark
