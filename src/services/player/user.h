// The client's mirror of the player's state. It comes whole at login and is then kept current by sideband deltas.
// A delta may replace any member but the wallet, so read through the User again rather than keeping a member.
#pragma once

#include "services/player/user_views.h"
#include "services/player/wallet.h"

namespace tidelark {

// Declared and not defined: the User holds these through Ref, so a file that looks inside one
// includes its header itself.
struct AchievementUserData;
struct AdventureUserData;
struct ClientSettings;
struct FishCollection;
struct FishUserData;
struct GiftUserData;
struct H2HUserData;
struct Inventory;
struct LevelUpReward;
struct LureSchoolUserData;
struct MatchUserData;
struct MysteryBoxUserData;
struct PrizeWheelUserData;
struct PromoCodeUserData;
struct Rewards;
struct RewardSeasonUserData;
struct Store;
struct TargetedAdsConsentState;
struct TournamentUserData;
struct WatchAndEarnUserData;

// Described by name in user.cpp, where the list must be kept in step.
enum class UserPermission {
    SUPERUSER,
    UNLIMITED_LEAGUES,
    NFL_ENABLED,
    NBA_ENABLED,
    MLB_ENABLED,
    NHL_ENABLED,
    LOL_ENABLED,
    SOCR_ENABLED
};

/// How often a message of the day or an offer has been shown.
struct MessagingUserState {
    std::string id;
    std::optional<Instant> nextDisplayTime;
    int timesSeen = 0;
};

// The base interfaces are narrow views on the fields below. Their getters and setters work on the
// same members, so a change made through one view shows to everyone who holds this User.
struct User : IAnalyticsBelUser,
              IUserHasUsername,
              IUserHasProfilePicURL,
              IUserHasUserMessageData,
              IUserHasFriendChallengeStats,
              IUserHasReferralUserData {
    std::string id;
    // Replaced at login by the name in the social profile, as is the picture below by the
    // profile's image.
    std::string username;
    std::string profilePicURL;
    std::optional<Instant> dateJoined;
    std::optional<Instant> lastLoggedIn;
    // The object stays while a wallet delta overwrites its contents, so a Ref taken earlier shows
    // the new balance.
    Ref<Wallet> wallet;
    std::optional<Instant> suspendedDT;
    std::string activeSessionId;
    // Names of the finished tutorial stages; FtueService adds to them from deltas.
    OrderedSet<std::string> ftueStages;
    Ref<ClientSettings> clientSettings;
    OrderedSet<UserPermission> permissions;
    /// By message id.
    OrderedMap<std::string, Ref<MessagingUserState>> messagingUserStates;
    Ref<PromoCodeUserData> promoCodes;
    Ref<ReferralUserData> referralUserData;
    Ref<Rewards> rewards;
    Ref<MysteryBoxUserData> mysteryBoxUserData;
    Ref<GiftUserData> giftUserData;
    Ref<TournamentUserData> tournamentUserData;
    // Swapped for a new object when a delta carries a level; UserLevelUpdatedEvent follows.
    Ref<UserLevel> level;
    Ref<Inventory> inventory;
    // May be null. The player's choice counts as known when `allow` in it has a value.
    Ref<TargetedAdsConsentState> targetedAdsConsentState;
    Ref<UserMessageData> userMessageData;
    // May be null, and purchases in a delta are then dropped.
    Ref<Store> store;
    Ref<FriendChallengeUserData> friendChallenge;
    Ref<AchievementUserData> achievements;
    Ref<AdventureUserData> adventures;
    // May be null; the player then has no season pass.
    Ref<RewardSeasonUserData> rewardSeason;
    // Null means the player is in no experiment cohort.
    Ref<ExperimentUserData> experimentUserData;
    Ref<FishCollection> fishCollection;
    Ref<WatchAndEarnUserData> watchAndEarnUserData;
    Ref<MatchUserData> matchUserData;
    Ref<H2HUserData> h2hUserData;
    Ref<PrizeWheelUserData> prizeWheelUserData;
    Ref<FishUserData> fishUserData;
    Ref<LureSchoolUserData> lureSchool;

    // The rest is the client's own.
    bool isNewUser = false;
    /// The player follows the head-to-head variant of the tutorial.
    bool isH2hFtue = false;
    /// Received and not yet shown.
    std::vector<Ref<LevelUpReward>> levelUpRewards;
    // Worked out at login: true when the player is in cohort "on" of experiment movingSweetSpot_1.
    bool isMovingSweetSpotEnabled = false;

    std::string getId() const override { return id; }
    std::string getSessionId() const override { return activeSessionId; }
    // Hands out the member itself, which may be null, and not a copy.
    Ref<ExperimentUserData> getExperimentUserData() const override { return experimentUserData; }
    std::optional<Instant> getDateJoined() const override { return dateJoined; }
    std::optional<Instant> getLastLoggedIn() const override { return lastLoggedIn; }
    bool getIsNewUser() const override { return isNewUser; }
    std::string getUsername() const override { return username; }
    void setUsername(std::string name) override { username = std::move(name); }
    std::string getProfilePicURL() const override { return profilePicURL; }
    void setProfilePicURL(std::string url) override { profilePicURL = std::move(url); }
    Ref<UserMessageData> getUserMessageData() const override { return userMessageData; }
    // Replaces the whole object; a Ref taken before keeps pointing at the old one.
    void setUserMessageData(Ref<UserMessageData> data) override { userMessageData = std::move(data); }
    Ref<FriendChallengeUserData> getFriendChallenge() const override { return friendChallenge; }
    void setFriendChallenge(Ref<FriendChallengeUserData> data) override { friendChallenge = std::move(data); }
    Ref<ReferralUserData> getReferralUserData() const override { return referralUserData; }
    void setReferralUserData(Ref<ReferralUserData> data) override { referralUserData = std::move(data); }
};

} // namespace tidelark
