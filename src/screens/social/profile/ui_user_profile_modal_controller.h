// A player's profile: name, picture, level, trophies, tournament statistics and badges, and the logged-in player's
// own progress at every location, from which the player can travel there.
// Interface: the screens that name a player open the profile.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/player/user_summary.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

#include <vector>

namespace tidelark {

class AnalyticsServiceApi;
class AssetManager;
class BelGeneralScrollAdapter;
class BelSlider;
class FishServiceApi;
class FishingGameManager;
class GameAssetManager;
class GameDataServiceApi;
class Label;
class LocationProgressController;
class ProfilePicController;
class SocialUserServiceApi;
class TournamentAchievementItemController;
class TournamentAchievementRowViewModel;
class UserServiceApi;
struct GlobalGameData;
struct SocialUserInfo;
struct UserLocation;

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

    /// The badge history's tabs. Another category is ignored.
    void updateTournamentBadgeScrollViews(CategoryType type);
    void reportUser();
    void OnCollectionsButtonPress();
    Task<> onEditProfile();
    void OnSafeToSwapEnvironments(Ref<UserLocation> userLocation) { SwapEnvironments(std::move(userLocation)).done(); }
    void OnLocationButtonPressed(const Handle<LocationProgressController>& card);

    /// The profile is shown without the way to change the name.
    Event<> onProfileNoNameEdit;

    /// The daily badges, then the hourly ones: the first four.
    static std::vector<Ref<UserSummary::TournamentBadge>> latestBadges(const Ref<UserSummary>& summary);
    /// The badges of one category in rows of three, the last holding what remains.
    static std::vector<Ref<TournamentAchievementRowViewModel>> historyRows(const Ref<UserSummary>& summary,
                                                                           CategoryType type);

private:
    DESCRIBED;

    void fillProfile();
    Task<> fillLocationList();
    Task<> SwapEnvironments(Ref<UserLocation> userLocation);

    Event<> onGoToTournamentHistory, onOtherUserProfile, onDontShowMoreOptions, onBadges, onNoBadges,
        onTournamentHistory, onNoTournamentHistory;
    Handle<Label> userNameField, levelField, trophyCount, currentXPField, maxXPField;
    Handle<Label> tournamentsWonField, singleRoundCompletedField, roundsCompletedField, tournamentsEnteredField,
        topTenField;
    Handle<ProfilePicController> profilePic;
    Handle<BelSlider> levelSlider;
    std::vector<Handle<TournamentAchievementItemController>> tournamentAchievementItems;
    Handle<BelGeneralScrollAdapter> locationProgressScrollView, tournamentsScrollView;

    Ref<SetupData> loadData;
    Ref<UserSummary> userSummary;
    Ref<SocialUserInfo> socialUserInfo;
    Ref<GlobalGameData> globalGameData;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<AssetManager> assetManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameAssetManager> gameAssetManager;
    Needs<GameDataServiceApi> gameDataService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

/// The logged-in player's own latest badges of one tournament category.
class ProfileTournamentBadges : public Component {
public:
    void onStart() override { fill().done(); }

private:
    DESCRIBED;

    Task<> fill();

    CategoryType categoryType{};
    Handle<BelGeneralScrollAdapter> recentBadgesScrollAdapter;
    Event<> onRecentBadges, onRecentBadgesEmpty;
    Ref<UserSummary> userSummary;
    Needs<UserServiceApi> userService;
};

/// The collections of a profile, a list that nothing fills yet: its items carry nothing and its rows show nothing.
struct ProfileCollectionData {};

class ProfileCollectionItemController : public Component, public IOptimizedSceneNode<ProfileCollectionData> {
public:
    void setData(const ProfileCollectionData&) override {}
    void cleanup() override {}
};

class ProfileCollectionsList
    : public OptimizedSceneNodeDataSet<ProfileCollectionItemController, ProfileCollectionData> {};

} // namespace tidelark
