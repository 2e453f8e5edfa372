// The client's own state that must survive a reinstall. Change it in place, then save the whole of it with
// UserServiceApi::updateClientSettings. Members that nothing reads are kept so that a save does not lose them.
#pragma once

#include "services/player/user_views.h"

namespace tidelark {

struct ClientSettings : IFriendServiceClientSettingData, IAnalyticsServiceClientSettingData {
    struct FTUESteps {
        std::optional<std::string> currentCastStep;
        std::optional<std::string> currentH2HStep;
        std::optional<std::string> currentUpgradeStep;
    };

    struct Analytics {
        bool sent_revenue_above_5_dollars = false;
        bool sent_revenue_up_to_5_dollars = false;
        bool enters_tournaments_menu = false;
        /// Reminders still to show.
        int h2h_boost_reminder_count = 3;
    };

    struct AdventureSeenStatus {
        bool isAdventureSeen = false;
        bool hasAdventureBeenOpened = false;
    };

    FTUESteps ftueSteps;
    bool dontShowRateUs = false;
    std::optional<Instant> rateUsCooldown;
    OrderedMap<std::string, Instant> alertsSeen;
    std::vector<std::string> achievementItemNotifsSeen;
    std::optional<std::vector<std::string>> notificationsDisabled;
    bool showOnlineStatus = true;
    bool showFriendsPushNotifications = true;
    bool showFriendsOnlinePushNotifications = true;
    bool showFriendsOnlineInGameNotifications = true;
    std::vector<std::string> seenFriends;
    std::vector<std::string> unseenReplays;
    OrderedSet<std::string> hiddenTournamentIds;
    std::optional<std::string> lastUserTimedGoalChallengeId;
    int lastUserTimedGoalEntryIndex = -1;
    std::vector<std::string> listOfCollectedGoals;
    std::optional<std::string> previousPrioritizedSpecialOfferId;
    std::optional<Instant> specialOfferPriorityResetCooldown;
    std::vector<std::string> lastSeenActiveMissionIds;
    bool vibrationOff = false;
    bool metricOn = false;
    bool newLuresLoc1Done = false;
    /// Fish ids of the lures, and ids of the rods, that the player has not looked at yet.
    OrderedSet<std::string> newLureInstances;
    OrderedSet<std::string> newRods;
    OrderedSet<std::string> tournamentBadgesSeen;
    OrderedSet<std::string> lureSchoolFeaturesShown;
    std::optional<std::string> lastTournamentInteracted;
    OrderedMap<std::string, AdventureSeenStatus> adventuresSeen;
    Analytics analytics;
    /// Absent until the player has chosen, as is `chatOnOff`.
    std::optional<bool> hdMode;
    bool lureMiniFtueComplete = false;
    OrderedMap<std::string, int> guidedSteps;
    std::optional<bool> chatOnOff;
};

} // namespace tidelark
