/*
 * Names the fields of the client settings and their nested structs for the describe layer. A
 * member added to a struct in the header has to be added to its list here to be described.
 */
#include "services/player/client_settings.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ClientSettings::FTUESteps) {
    FIELDS(currentCastStep, currentH2HStep, currentUpgradeStep);
}

DESCRIBE(ClientSettings::Analytics) {
    FIELDS(sent_revenue_above_5_dollars, sent_revenue_up_to_5_dollars, enters_tournaments_menu,
           h2h_boost_reminder_count);
}

DESCRIBE(ClientSettings::AdventureSeenStatus) {
    FIELDS(isAdventureSeen, hasAdventureBeenOpened);
}

DESCRIBE(ClientSettings) {
    // The last five names, from isReturningUser on, are not declared in ClientSettings itself;
    // they come from its two base structs, so a change there can affect this list.
    FIELDS(ftueSteps, dontShowRateUs, rateUsCooldown, alertsSeen, achievementItemNotifsSeen, notificationsDisabled,
           showOnlineStatus, showFriendsPushNotifications, showFriendsOnlinePushNotifications,
           showFriendsOnlineInGameNotifications, seenFriends, unseenReplays, hiddenTournamentIds,
           lastUserTimedGoalChallengeId, lastUserTimedGoalEntryIndex, listOfCollectedGoals,
           previousPrioritizedSpecialOfferId, specialOfferPriorityResetCooldown, lastSeenActiveMissionIds, vibrationOff,
           metricOn, newLuresLoc1Done, newLureInstances, newRods, tournamentBadgesSeen, lureSchoolFeaturesShown,
           lastTournamentInteracted, adventuresSeen, analytics, hdMode, lureMiniFtueComplete, guidedSteps, chatOnOff,
           isReturningUser, oldFriendsList, newFriends, newFriendRequests, singleSendAnalyticsEvents);
}

} // namespace tidelark
