// A player's profile: name, picture, level, trophies and tournament statistics.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <vector>

namespace tidelark {

class Label;
class BelSlider;
class ProfilePicController;
class TournamentAchievementItemController;
struct UserSummary;
struct SocialUserInfo;

class UIUserProfileModalController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(std::string userId) : userId(std::move(userId)) {}

        std::string userId;
        /// For the player's own profile: no reporting or blocking.
        bool disableMoreOptions = false;
        /// Opens on the tournament badges.
        bool goToViewBadges = false;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    /// The profile is shown without the way to change the name.
    Event<> onProfileNoNameEdit;

private:
    DESCRIBED;

    void fillProfile();

    Event<> onGoToTournamentHistory, onOtherUserProfile, onDontShowMoreOptions, onBadges, onNoBadges;
    Handle<Label> userNameField, levelField, trophyCount, currentXPField, maxXPField;
    Handle<Label> tournamentsWonField, singleRoundCompletedField, roundsCompletedField, tournamentsEnteredField,
        topTenField;
    Handle<ProfilePicController> profilePic;
    Handle<BelSlider> levelSlider;
    std::vector<Handle<TournamentAchievementItemController>> tournamentAchievementItems;

    Ref<SetupData> loadData;
    Ref<UserSummary> userSummary;
    Ref<SocialUserInfo> socialUserInfo;
};

} // namespace tidelark
