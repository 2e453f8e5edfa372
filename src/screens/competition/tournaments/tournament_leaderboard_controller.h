// One row of a leaderboard: rank, name, picture, score, level and rod of a player, or dashes for a free place.
// Adventure leaderboards use it too.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;
class Label;
class ProfilePicController;
class RodSummaryButtonController;
class SocialUserServiceApi;
class TournamentLeaderboardViewModel;
class UserServiceApi;

class TournamentLeaderboardController : public Component {
public:
    void setData(const Ref<TournamentLeaderboardViewModel>& model);
    Task<> onViewProfile();

private:
    DESCRIBED;

    void updateUI();

    /// Set for odd or missing ranks, for rows other than the player's.
    Event<bool> onZebraStripe;
    Event<> onUserRow;
    Handle<ProfilePicController> userImage;
    Handle<Label> rankField, userNameField, scoreField, userLevelField;
    Handle<RodSummaryButtonController> rodSummaryButton;

    /// Answers for anyone else are late, and dropped.
    std::optional<std::string> _userId;
    Ref<TournamentLeaderboardViewModel> leaderboardItemData;
    Needs<FishServiceApi> fishService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
