// The missions tab of the season pass screen: a heading for each group of missions, with its countdown, and a row for
// each of its goals.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/store/season/ui_seasons_controller.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class Label;
class UserServiceApi;
struct User;

class MissionHeaderViewModel : public SimpleBaseModel {
public:
    MissionHeaderViewModel() : SimpleBaseModel("ui_missions_sectionHeader") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::string dividerName;
    std::optional<Instant> dividerExpirationTime;
};

class MissionSectionHeaderController : public Component {
public:
    void setData(const Ref<MissionHeaderViewModel>& model);

private:
    DESCRIBED;

    void updateTimer();

    Event<> onTimer, onNoTimer;
    Handle<Label> missionDividerLabel, missionDividerTimerDuration;
    std::optional<Instant> missionExpirationTime;
};

class UIMissionsController : public Component, public ILocalization {
public:
    void setActiveTab(UISeasonsController::SeasonsScreenTabs tab);
    void handleRewardClaimStart();
    void handleRewardClaimEnd();
    /// The rows hold their texts and numbers as written when the list was built.
    void localizeText() override;

    void onCreate() override;

private:
    DESCRIBED;

    void updateMissions(Ref<AchievementUserData> data, std::optional<std::vector<Ref<AchievementConfig>>> completed);
    void build(const Ref<AchievementUserData>& data, const std::vector<Ref<AchievementConfig>>& completedConfigs);

    Handle<BelGeneralScrollAdapter> missionsScrollView;
    Ref<User> user;
    UISeasonsController::SeasonsScreenTabs tabIdentity = UISeasonsController::SeasonsScreenTabs::MISSIONS;
    bool isTabActive = false;
    Ref<AchievementUserData> currentAchievementUserData;
    bool claimingRewards = false;
    std::optional<std::vector<Ref<AchievementConfig>>> lastCompletedConfigs;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
